// Recipes: the one syntax of all content sources (docs/content.md).
#include "UTILS/Forge/Recipe/Recipe.h"

#include <deque>
#include <filesystem>
#include <utility>

#include <fmt/core.h>

#include "Platform/Files.h"
#include "UTILS/Forge/Recipe/Expression.h"

namespace {

constexpr int MAX_NESTING = 100;

using Statements = std::vector<sStatement>;

struct sMacro {
    LexemeCursor parameters;
    LexemeCursor body;
};

struct sScope {
    sVariables variables;
    const Statements* children = nullptr;  // the block given to the macro that is running

    sScope inner() const { return {{&variables}, children}; }
};

// Runs a recipe straight from its lexemes: a loop or a macro reads its block again each time.
class Reader {
public:
    explicit Reader(const std::string& root) : root_(root) {}

    sRecipe read(const std::string& path, const RecipeFunctions& functions)
    {
        sScope scope = {{.functions = &functions}};
        run_file(path, path, scope, recipe_.statements);
        return std::move(recipe_);
    }

private:
    void run_file(const std::string& path, const std::string& where, sScope& scope, Statements& out)
    {
        const auto text = files_read_all(path);
        if (!text)
            throw RecipeError(where, "cannot read " + path);
        recipe_.sources.push_back(path);
        run_block(LexemeCursor(files_.emplace_back(lex_recipe(*text, path))), scope, out);
    }

    void run_block(LexemeCursor cursor, sScope& scope, Statements& out)
    {
        if (++nesting_ > MAX_NESTING)
            throw RecipeError(cursor.peek().where, "includes or macros nest without end");
        for (; !cursor.at_end(); cursor.next()) {
            if (!cursor.at_end_of_statement())
                run_statement(cursor, scope, out);
            if (!cursor.at_end_of_statement())
                cursor.refuse("the end of the line");
        }
        --nesting_;
    }

    void run_statement(LexemeCursor& cursor, sScope& scope, Statements& out)
    {
        if (cursor.accept_word("let"))
            run_let(cursor, scope);
        else if (cursor.accept_word("include"))
            run_include(cursor, scope, out);
        else if (cursor.accept_word("define"))
            run_define(cursor);
        else if (cursor.accept_word("for"))
            run_for(cursor, scope, out);
        else if (cursor.accept_word("if"))
            run_if(cursor, scope, out);
        else if (scope.children && cursor.accept_word("children"))
            out.insert(out.end(), scope.children->begin(), scope.children->end());
        else if (sStatement statement = read_statement(cursor, scope); macros_.contains(statement.keyword))
            run_macro(statement, scope, out);
        else
            out.push_back(std::move(statement));
    }

    static void run_let(LexemeCursor& cursor, sScope& scope)
    {
        const std::string& name = cursor.expect_word();
        cursor.expect("=");
        scope.variables.values.insert_or_assign(name, expression_read(cursor, scope.variables, Blanks::Ignored));
    }

    void run_include(LexemeCursor& cursor, sScope& scope, Statements& out)
    {
        const sValue name = expression_read_item(cursor, scope.variables);
        const std::filesystem::path including = name.where.substr(0, name.where.rfind(':'));
        const std::string beside = including.parent_path() / name.as_text();
        run_file(files_exist(beside) ? beside : root_ + '/' + name.as_text(), name.where, scope, out);
    }

    void run_define(LexemeCursor& cursor)
    {
        const std::string& name = cursor.expect_word();
        const LexemeCursor parameters = cursor;
        while (!cursor.at("{") && !cursor.at_end_of_statement())
            cursor.next();
        macros_.insert_or_assign(name, sMacro{parameters, cursor.take_block()});
    }

    void run_for(LexemeCursor& cursor, const sScope& scope, Statements& out)
    {
        const std::string& name = cursor.expect_word();
        if (!cursor.accept_word("in"))
            cursor.refuse("\"in\"");
        const sValue items = expression_read(cursor, scope.variables, Blanks::Ignored);
        const LexemeCursor body = cursor.take_block();
        for (const sValue& item : items.as_list()) {
            sScope inner = scope.inner();
            inner.variables.values[name] = item;
            run_block(body, inner, out);
        }
    }

    // A branch shares the scope around it, so that it can choose a variable's value.
    void run_if(LexemeCursor& cursor, sScope& scope, Statements& out)
    {
        bool taken = false;
        for (bool conditional = true;; conditional = cursor.accept_word("if")) {
            const bool holds = !conditional || expression_read_item(cursor, scope.variables).as<bool>();
            const LexemeCursor body = cursor.take_block();
            if (holds && !std::exchange(taken, true))
                run_block(body, scope, out);
            if (!conditional || !cursor.accept_word("else"))
                return;
        }
    }

    sStatement read_statement(LexemeCursor& cursor, const sScope& scope)
    {
        sStatement statement = {.where = cursor.peek().where};
        statement.keyword = cursor.expect_word();
        while (!cursor.at_end_of_statement() && !cursor.at("{")) {
            if (cursor.at("=", 1)) {
                const std::string& name = cursor.expect_word();
                cursor.next();
                statement.options[name] = expression_read(cursor, scope.variables, Blanks::Separate);
            } else {
                statement.arguments.push_back(expression_read(cursor, scope.variables, Blanks::Separate));
            }
        }
        if (cursor.at("{")) {
            sScope inner = scope.inner();
            run_block(cursor.take_block(), inner, statement.children);
        }
        return statement;
    }

    void run_macro(sStatement& call, const sScope& scope, Statements& out)
    {
        const sMacro macro = macros_.at(call.keyword);
        sScope inner = {{&scope.variables}, &call.children};
        bind_parameters(macro.parameters, call, inner.variables);
        run_block(macro.body, inner, out);
    }

    // Each takes the next argument, else the option of its name, else its default.
    static void bind_parameters(LexemeCursor cursor, sStatement& call, sVariables& variables)
    {
        size_t count = 0;
        for (bool listed = cursor.accept("("); listed && !cursor.accept(")"); cursor.accept(","), ++count) {
            const std::string& name = cursor.expect_word();
            if (cursor.accept("="))
                variables.values[name] = expression_read_item(cursor, variables);
            if (count < call.arguments.size())
                variables.values[name] = call.arguments[count];
            else if (call.has(name))
                variables.values[name] = call.options.extract(name).mapped();
            else if (!variables.values.contains(name))
                call.refuse(name + "= is missing");
        }
        if (count < call.arguments.size() || !call.options.empty())
            call.refuse("it is given more than it takes");
    }

    const std::string& root_;
    sRecipe recipe_;
    std::deque<std::vector<sLexeme>> files_;
    std::map<std::string, sMacro> macros_;
    int nesting_ = 0;
};

}  // namespace

void sStatement::refuse(std::string_view reason) const
{
    throw RecipeError(where, fmt::format("{}: {}", keyword, reason));
}

void sStatement::refuse_keyword() const
{
    refuse("this word means nothing here");
}

bool sStatement::flag(std::string_view word) const
{
    for (const sValue& value : arguments) {
        if (value.kind == sValue::Kind::BareWord && value.text == word)
            return value.was_read = true;
    }
    return false;
}

void sStatement::refuse_unread_values() const
{
    for (const sValue& value : arguments) {
        if (!value.was_read)
            refuse(fmt::format("\"{}\" has no effect", value.as_text()));
    }
    for (const auto& [name, value] : options) {
        if (!value.was_read)
            refuse(name + "= has no effect");
    }
    for (const sStatement& child : children)
        child.refuse_unread_values();
}

sRecipe recipe_read(const std::string& path, const std::string& root, const RecipeFunctions& functions)
{
    return Reader(root).read(path, functions);
}
