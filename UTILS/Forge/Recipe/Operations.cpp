// The operators and functions of recipes.
#include "UTILS/Forge/Recipe/Operations.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "SDK/GEN/Maths/Scalar.h"

namespace {

using Kind = sValue::Kind;
using Arguments = std::span<const sValue>;

const std::map<std::string_view, double (*)(double, double)> ARITHMETIC = {
    {"+", [](double a, double b) { return a + b; }},
    {"-", [](double a, double b) { return a - b; }},
    {"*", [](double a, double b) { return a * b; }},
    {"/", [](double a, double b) { return a / b; }},
    {"%", [](double a, double b) { return a - b * std::floor(a / b); }},
    {"<", [](double a, double b) -> double { return a < b; }},
    {">", [](double a, double b) -> double { return a > b; }},
    {"<=", [](double a, double b) -> double { return a <= b; }},
    {">=", [](double a, double b) -> double { return a >= b; }},
    {"&&", [](double a, double b) -> double { return a != 0.0 && b != 0.0; }},
    {"||", [](double a, double b) -> double { return a != 0.0 || b != 0.0; }},
    {"min", [](double a, double b) { return std::min(a, b); }},
    {"max", [](double a, double b) { return std::max(a, b); }},
    {"pow", [](double a, double b) { return std::pow(a, b); }},
    {"atan2", [](double a, double b) { return std::atan2(a, b) / RADIANS_PER_DEGREE<double>; }},
};

const std::map<std::string_view, double (*)(double)> NUMBER_FUNCTIONS = {
    {"sin", [](double x) { return std::sin(x * RADIANS_PER_DEGREE<double>); }},
    {"cos", [](double x) { return std::cos(x * RADIANS_PER_DEGREE<double>); }},
    {"tan", [](double x) { return std::tan(x * RADIANS_PER_DEGREE<double>); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"round", [](double x) { return std::nearbyint(x); }},
};

sValue range(int first, int last)
{
    sValue list = {.kind = Kind::List};
    for (int number = first; number <= last; ++number)
        list.items.push_back({.number = static_cast<double>(number)});
    return list;
}

sValue apply_to_items(std::string_view symbol, const sValue& left, const sValue& right, const std::string& where)
{
    if (left.kind == right.kind && left.items.size() != right.items.size())
        throw RecipeError(where, "the lists differ in length");
    sValue list = {.kind = Kind::List, .where = where};
    for (size_t i = 0; i < std::max(left.items.size(), right.items.size()); ++i) {
        list.items.push_back(operation_apply(symbol, left.kind == Kind::List ? left.items[i] : left,
                                             right.kind == Kind::List ? right.items[i] : right, where));
    }
    return list;
}

u8 to_channel(double value)
{
    return static_cast<u8>(std::clamp(std::nearbyint(value), 0.0, 255.0));
}

sValue colour_value(Colour colour)
{
    return {.kind = Kind::Rgb, .number = static_cast<double>(colour)};
}

sValue mix(Arguments given, const std::string& where)
{
    if (given[0].kind != Kind::Rgb) {
        const sValue span = operation_apply("-", given[1], given[0], where);
        return operation_apply("+", given[0], operation_apply("*", span, given[2], where), where);
    }
    const auto blend = [&](u8 (*channel)(Colour)) {
        return to_channel(
            std::lerp(channel(given[0].as_colour()), channel(given[1].as_colour()), given[2].as_number()));
    };
    return colour_value(colour_pack(blend(colour_red), blend(colour_green), blend(colour_blue), blend(colour_alpha)));
}

sValue shade(Colour colour, double factor)
{
    return colour_value(colour_pack(to_channel(colour_red(colour) * factor), to_channel(colour_green(colour) * factor),
                                    to_channel(colour_blue(colour) * factor), colour_alpha(colour)));
}

// From 0 up to 1, and always the same for the same arguments.
double hashed_fraction(Arguments given)
{
    u64 hash = 0;
    for (const sValue& value : given) {
        for (const char c : value.as_text() + ' ') {
            hash = (hash + static_cast<u8>(c)) * 0x9E3779B97F4A7C15;
            hash ^= hash >> 29;
        }
    }
    return std::ldexp(static_cast<double>(hash >> 32), -32);
}

}  // namespace

sValue operation_apply(std::string_view symbol, const sValue& left, const sValue& right, const std::string& where)
{
    if (symbol == "==" || symbol == "!=")
        return {.number = (left.as_text() == right.as_text()) == (symbol == "==") ? 1.0 : 0.0, .where = where};
    if (symbol == "..")
        return range(left.as<int>(), right.as<int>());
    if (left.kind == Kind::List || right.kind == Kind::List)
        return apply_to_items(symbol, left, right, where);

    const double result = ARITHMETIC.at(symbol)(left.as_number(), right.as_number());
    if (!std::isfinite(result))
        throw RecipeError(where, "the result is no number");
    return {.number = result, .where = where};
}

sValue function_apply(std::string_view name, Arguments given, const std::string& where)
{
    const auto is = [&](std::string_view wanted, size_t count) { return name == wanted && given.size() == count; };
    if (given.size() == 1 && NUMBER_FUNCTIONS.contains(name))
        return {.number = NUMBER_FUNCTIONS.at(name)(given[0].as_number())};
    if (given.size() == 2 && ARITHMETIC.contains(name))
        return operation_apply(name, given[0], given[1], where);
    if (is("length", 1))
        return {.number = static_cast<double>(given[0].as_list().size())};
    if (is("choose", 3))
        return given[given[0].as<bool>() ? 1 : 2];
    if (is("mix", 3))
        return mix(given, where);
    if (is("shade", 2))
        return shade(given[0].as_colour(), given[1].as_number());
    if (is("alpha", 2))
        return colour_value(colour_with_alpha(given[0].as_colour(), to_channel(given[1].as_number() * 255.0)));
    if (name == "random")
        return {.number = hashed_fraction(given)};
    throw RecipeError(where, fmt::format("there is no function {} of {} arguments", name, given.size()));
}
