// Recipes: worked out to plain statements, mistakes with their lines, and token text.
#include <gmock/gmock.h>

#include "UTILS/Forge/Tokens/TokenMaker.h"
#include "tests/Support/Sandbox.h"

namespace {

Statements read(std::string_view text)
{
    write_user_file("test.tokens", text);
    return recipe_read("test.tokens", "shared").statements;
}

// keyword[argument|argument|option=value]{children}
std::string outline(const Statements& statements)
{
    std::string text;
    for (const sStatement& statement : statements) {
        text += statement.keyword + '[';
        for (const sValue& value : statement.arguments)
            text += value.as_text() + '|';
        for (const auto& [name, value] : statement.options)
            text += name + '=' + value.as_text() + '|';
        text += ']' + (statement.children.empty() ? "" : '{' + outline(statement.children) + '}');
    }
    return text;
}

TEST(Recipe, IsWorkedOutToPlainStatements)
{
    write_user_file("shared/colours.inc", "let grey = #808080 // a comment\n");
    const std::pair<const char*, const char*> cases[] = {
        {"a 1 -2 1-2 (1 - 2) 2+3*4 1e-2 0x10", "a[1|-2|-1|-1|14|0.01|16|]"},
        {"let v = 1, 2,\n 3\na v*2 at=v[1],-v[2],0 tree.ace", "a[2 4 6|tree.ace|at=2 -3 0|]"},
        {"for i in 1..2 { a \"n{i}{j}\"; b }", "a[n1{j}|]b[]a[n2{j}|]b[]"},
        {"let n = 2\nfor i in 0..n-1 { a i }", "a[0|]a[1|]"},
        {"if 1 > 2 { a } else if x == x { b } else { c }", "b[]"},
        {"define m(x, y = x + 1) { a x y { children } }\nm 1 { b }\nm 1 y=5", "a[1|2|]{b[]}a[1|5|]"},
        {"include \"colours.inc\"\na shade(grey, 0.5) alpha(grey, 0) mix(#000000, grey, 0.25)",
         "a[ff404040|00808080|ff202020|]"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(outline(read(text)), expected) << text;
}

TEST(Recipe, AMistakeIsReportedWithItsLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\na {\nb", "test.tokens:2: this block is never closed"},
        {"\n\na 1+tree", "test.tokens:3: expected a number, found \"tree\""},
        {"define m { m }\nm", "nest without end"},
        {"define m(x) { a }\nm", "test.tokens:2: m: x= is missing"},
        {"point 1 sise=2", "test.tokens:1: point: sise= has no effect"},
        {"pint 1", "the keyword table lacks this word"},
    };
    for (const auto& [text, expected] : cases) {
        const auto make = [source = text] {
            const Statements statements = read(source);
            token_text(statements);
            statements.at(0).refuse_unread_values();
        };
        EXPECT_THAT(make, testing::ThrowsMessage<RecipeError>(testing::HasSubstr(expected))) << text;
    }
}

TEST(Recipe, BecomesTokenText)
{
    EXPECT_EQ(token_text(read("points count name=all { point 1,2.5,3 \"a b\"; colour #102030 }\nvalues 7")),
              "points all ( 2 \n\tpoint ( 1 2.5 3 \"a b\" )\n\tcolour ( ff102030 )\n)\n7 \n");
}

}  // namespace
