// Recipes: the one syntax of all content sources (docs/content.md). Reading one works out its includes, variables,
// loops and macros, so that a maker sees only a tree of statements with plain values.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "UTILS/Forge/Recipe/Value.h"

// keyword argument... option=value... { child... }
struct sStatement {
    std::string keyword;
    std::vector<sValue> arguments;
    std::map<std::string, sValue, std::less<>> options;
    std::vector<sStatement> children;
    std::string where;  // "file:line"

    [[noreturn]] void refuse(std::string_view reason) const;
    [[noreturn]] void refuse_keyword() const;  // for the last branch of a maker's choice

    // T is whatever sValue::as takes. A value that is missing and has no default ends the recipe.
    template <class T>
    T argument(size_t index) const
    {
        if (index >= arguments.size())
            refuse("an argument is missing");
        return arguments[index].as<T>();
    }

    template <class T>
    std::optional<T> find(std::string_view name) const
    {
        const auto found = options.find(name);
        if (found == options.end())
            return std::nullopt;
        return found->second.as<T>();
    }

    template <class T>
    T option(std::string_view name) const
    {
        if (!has(name))
            refuse(std::string(name) + "= is missing");
        return *find<T>(name);
    }

    template <class T>
    T option(std::string_view name, T otherwise) const
    {
        return find<T>(name).value_or(std::move(otherwise));
    }

    bool has(std::string_view name) const { return options.contains(name); }

    // Whether the bare word is among the arguments, as in `box smooth`.
    bool flag(std::string_view word) const;

    // An option or a flag that the maker never asked for is a slip of the pen.
    void refuse_unread_values() const;
};

// Makes each statement of a recipe that holds statements of one keyword only; any other ends the recipe.
template <class Make>
void statements_each(const std::vector<sStatement>& statements, std::string_view keyword, Make&& make)
{
    for (const sStatement& statement : statements) {
        if (statement.keyword != keyword)
            statement.refuse_keyword();
        make(statement);
    }
}

struct sRecipe {
    std::vector<sStatement> statements;
    std::vector<std::string> sources;  // the files that were read
};

// An include is looked for beside the including file and then in `root`. Throws RecipeError.
sRecipe recipe_read(const std::string& path, const std::string& root, const RecipeFunctions& functions = {});
