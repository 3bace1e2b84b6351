// Makes text token files from .tokens recipes.
#include "UTILS/Forge/Tokens/TokenMaker.h"

#include "Shared/Token/TokenFile.h"

namespace {

constexpr std::string_view BARE_VALUES = "values";  // the statement that is no block
constexpr std::string_view CHILD_COUNT = "count";
// A block of free notes, named by a word that the keyword table lacks, for readers that expect one.
constexpr std::string_view COMMENTS = "comments", COMMENTS_BLOCK = "Comments";

void write_value(const sValue& value, std::string& text)
{
    if (value.kind == sValue::Kind::List) {
        for (const sValue& item : value.items)
            write_value(item, text);
    } else {
        text += value.kind == sValue::Kind::Text ? '"' + value.text + "\" " : value.as_text() + ' ';
    }
}

void write_values(const sStatement& statement, std::string& text)
{
    for (const sValue& value : statement.arguments) {
        if (value.as<sValue>().kind == sValue::Kind::BareWord && value.text == CHILD_COUNT)
            text += std::to_string(statement.children.size()) + ' ';
        else
            write_value(value, text);
    }
}

void write_statement(const sStatement& statement, size_t depth, std::string& text)
{
    text.append(depth, '\t');
    if (statement.keyword == BARE_VALUES) {
        write_values(statement, text);
        text += '\n';
        return;
    }
    const bool notes = statement.keyword == COMMENTS;
    if (!notes && stoken_name_to_id(statement.keyword) == TK_UNKNOWN)
        statement.refuse("the keyword table lacks this word");

    text += (notes ? std::string(COMMENTS_BLOCK) : statement.keyword)
            + (statement.has("name") ? ' ' + statement.option<std::string>("name") : "") + " ( ";
    write_values(statement, text);
    if (!statement.children.empty()) {
        text += '\n';
        for (const sStatement& child : statement.children)
            write_statement(child, depth + 1, text);
        text.append(depth, '\t');
    }
    text += ")\n";
}

char header_character(const sStatement& file, std::string_view option)
{
    const auto text = file.option<std::string>(option, "");
    if (text.size() > 1)
        file.refuse("a type or a version is one character");
    return text.c_str()[0];
}

}  // namespace

std::string token_text(const Statements& blocks)
{
    std::string text;
    for (const sStatement& block : blocks)
        write_statement(block, 0, text);
    return text;
}

void make_token_files(sJob& job, const Statements& recipe)
{
    statements_each(recipe, "file", [&](const sStatement& file) {
        job_write(job, file.argument<std::string>(0),
                  stoken_wrap_text(token_text(file.children), header_character(file, "type"),
                                   header_character(file, "version")));
    });
}
