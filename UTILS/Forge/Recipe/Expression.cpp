// Works out the values of a recipe: arithmetic, lists, variables and functions.
#include "UTILS/Forge/Recipe/Expression.h"

#include <algorithm>

#include "UTILS/Forge/Recipe/Operations.h"

namespace {

using Kind = sValue::Kind;

// Loosest first.
const std::vector<std::vector<std::string_view>> OPERATORS = {{"||"}, {"&&"},     {"==", "!=", "<", ">", "<=", ">="},
                                                              {".."}, {"+", "-"}, {"*", "/", "%"}};

class Evaluator {
public:
    Evaluator(LexemeCursor& cursor, const sVariables& variables, Blanks blanks)
        : cursor_(cursor), variables_(variables), blanks_(blanks)
    {
    }

    sValue read_list()
    {
        sValue first = read_item();
        if (!cursor_.at(","))
            return first;
        sValue list = {.kind = Kind::List, .items = {first}, .where = first.where};
        while (cursor_.accept(","))
            list.items.push_back(read_item());
        return list;
    }

    sValue read_item()
    {
        const std::string& where = cursor_.peek().where;
        sValue value = read_operations(0);
        value.where = where;
        value.was_read = false;
        return value;
    }

private:
    bool joins(std::string_view symbol) const
    {
        return cursor_.at(symbol) && (blanks_ == Blanks::Ignored || !cursor_.peek().follows_blank);
    }

    sValue read_operations(size_t level)
    {
        if (level == OPERATORS.size())
            return read_operand();
        sValue left = read_operations(level + 1);
        while (std::any_of(OPERATORS[level].begin(), OPERATORS[level].end(), [&](auto name) { return joins(name); })) {
            const sLexeme& symbol = cursor_.next();
            left = operation_apply(symbol.text, left, read_operations(level + 1), symbol.where);
        }
        return left;
    }

    sValue read_operand()
    {
        const std::string& where = cursor_.peek().where;
        if (cursor_.accept("-"))
            return operation_apply("-", {}, read_operand(), where);
        if (cursor_.accept("!"))
            return operation_apply("==", {}, read_operand(), where);

        sValue value = read_term();
        value.where = where;
        while (cursor_.at("[") && !cursor_.peek().follows_blank) {
            const std::vector<sValue> index = read_bracketed("[", "]"), items = value.as_list();
            if (index.size() != 1 || index[0].as<size_t>() >= items.size())
                throw RecipeError(where, "the list has no such item");
            value = items[index[0].as<size_t>()];
        }
        return value;
    }

    sValue read_term()
    {
        if (cursor_.at("["))
            return {.kind = Kind::List, .items = read_bracketed("[", "]")};
        if (cursor_.at("(")) {
            std::vector<sValue> items = read_bracketed("(", ")");
            return items.size() == 1 ? items[0] : sValue{.kind = Kind::List, .items = std::move(items)};
        }
        switch (cursor_.peek().kind) {
        case sLexeme::Kind::Number: return {.number = cursor_.next().number};
        case sLexeme::Kind::Rgb: return {.kind = Kind::Rgb, .number = cursor_.next().number};
        case sLexeme::Kind::Text: return {.kind = Kind::Text, .text = fill_in(cursor_.next())};
        case sLexeme::Kind::Word: return read_name();
        default: cursor_.refuse("a value");
        }
    }

    // A word that is no variable stands for itself.
    sValue read_name()
    {
        const sLexeme& name = cursor_.next();
        if (cursor_.at("(") && !cursor_.peek().follows_blank)
            return call(name, read_bracketed("(", ")"));
        const sValue* variable = variables_.find(name.text);
        return variable ? *variable : sValue{.kind = Kind::BareWord, .text = name.text};
    }

    sValue call(const sLexeme& name, const std::vector<sValue>& given) const
    {
        const auto offered = variables_.functions->find(name.text);
        if (offered != variables_.functions->end() && offered->second.argument_count == given.size())
            return {.number = offered->second.apply(given)};
        return function_apply(name.text, given, name.where);
    }

    std::vector<sValue> read_bracketed(std::string_view open, std::string_view close)
    {
        std::vector<sValue> items;
        cursor_.expect(open);
        while (!cursor_.accept(close)) {
            items.push_back(expression_read_item(cursor_, variables_));
            if (!cursor_.at(close))
                cursor_.expect(",");
        }
        return items;
    }

    // Replaces each {name} of a variable in a quoted text.
    std::string fill_in(const sLexeme& quoted) const
    {
        std::string text = quoted.text;
        for (size_t open = 0; (open = text.find('{', open)) != text.npos; ++open) {
            const size_t close = text.find('}', open);
            const sValue* value =
                close == text.npos ? nullptr : variables_.find(text.substr(open + 1, close - open - 1));
            if (value)
                text.replace(open, close - open + 1, value->as_text());
        }
        return text;
    }

    LexemeCursor& cursor_;
    const sVariables& variables_;
    Blanks blanks_;
};

}  // namespace

const sValue* sVariables::find(std::string_view name) const
{
    const auto found = values.find(name);
    if (found != values.end())
        return &found->second;
    return outer ? outer->find(name) : nullptr;
}

sValue expression_read(LexemeCursor& cursor, const sVariables& variables, Blanks blanks)
{
    return Evaluator(cursor, variables, blanks).read_list();
}

sValue expression_read_item(LexemeCursor& cursor, const sVariables& variables)
{
    return Evaluator(cursor, variables, Blanks::Ignored).read_item();
}
