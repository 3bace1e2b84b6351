// The values of a recipe.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "SDK/GEN/Base/Colour.h"
#include "SDK/GEN/Maths/Vector.h"

// Ends the making of one recipe. Forge prints it as "file:line: reason".
struct RecipeError : std::runtime_error {
    RecipeError(const std::string& where, std::string_view reason) : runtime_error(where + ": " + std::string(reason))
    {
    }
};

template <class T>
constexpr bool is_vector = false;
template <class T>
constexpr bool is_vector<std::vector<T>> = true;

struct sValue {
    enum class Kind { Number, Rgb, BareWord, Text, List };

    Kind kind = Kind::Number;
    double number = 0.0;  // or the colour's word
    std::string text;
    std::vector<sValue> items;
    std::string where;
    mutable bool was_read = false;

    // T: float, double, int, size_t, bool, Colour, std::string, Vec2, Vec3, sValue, or a std::vector of one of those.
    // One number serves as a vector with all components equal, and one value as a list of one.
    template <class T>
    T as() const
    {
        was_read = true;
        if constexpr (is_vector<T>) {
            T values;
            for (const sValue& item :
                 as_list(std::is_class_v<typename T::value_type> && std::is_trivial_v<typename T::value_type>))
                values.push_back(item.as<typename T::value_type>());
            return values;
        } else if constexpr (std::is_same_v<T, Colour>) {
            return as_colour();
        } else if constexpr (std::is_same_v<T, bool>) {
            return as_number() != 0.0;
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(as_whole_number(std::is_signed_v<T>));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(as_number());
        } else if constexpr (std::is_same_v<T, Vec2>) {
            return {component(0, 2), component(1, 2)};
        } else if constexpr (std::is_same_v<T, Vec3>) {
            return {component(0, 3), component(1, 3), component(2, 3)};
        } else if constexpr (std::is_same_v<T, std::string>) {
            return as_text();
        } else {
            return *this;
        }
    }

    [[noreturn]] void refuse(std::string_view expected) const;

    std::vector<sValue> as_list(bool of_vectors = false) const;
    double as_number() const;
    int as_whole_number(bool may_be_negative) const;
    Colour as_colour() const;
    float component(size_t index, size_t count) const;
    std::string as_text() const;  // any value: a colour as AARRGGBB, a list with blanks between its items
};

// Functions that a maker offers to all recipes, beside those of the language.
struct sRecipeFunction {
    size_t argument_count;
    std::function<double(const std::vector<sValue>&)> apply;
};
using RecipeFunctions = std::map<std::string, sRecipeFunction, std::less<>>;
