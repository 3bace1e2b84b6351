// Works out the values of a recipe: arithmetic, lists, variables and functions.
#pragma once

#include <map>

#include "UTILS/Forge/Recipe/Lexer.h"
#include "UTILS/Forge/Recipe/Value.h"

struct sVariables {
    const sVariables* outer = nullptr;
    std::map<std::string, sValue, std::less<>> values;
    const RecipeFunctions* functions = outer ? outer->functions : nullptr;

    const sValue* find(std::string_view name) const;
};

// Among a statement's arguments a blank ends a value, so that `move 1 -2` has two. Elsewhere blanks mean nothing.
enum class Blanks { Separate, Ignored };

// One value, or a list of them with commas between.
sValue expression_read(LexemeCursor& cursor, const sVariables& variables, Blanks blanks);

// One value: a comma ends it.
sValue expression_read_item(LexemeCursor& cursor, const sVariables& variables);
