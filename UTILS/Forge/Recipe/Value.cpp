// The values of a recipe.
#include "UTILS/Forge/Recipe/Value.h"

#include <climits>

#include <fmt/core.h>

void sValue::refuse(std::string_view expected) const
{
    throw RecipeError(where, fmt::format("expected {}, found \"{}\"", expected, as_text()));
}

// Where vectors are expected, a list of bare numbers is one vector.
std::vector<sValue> sValue::as_list(bool of_vectors) const
{
    if (kind != Kind::List || (of_vectors && !items.empty() && items[0].kind == Kind::Number))
        return {*this};
    return items;
}

double sValue::as_number() const
{
    if (kind != Kind::Number)
        refuse("a number");
    return number;
}

int sValue::as_whole_number(bool may_be_negative) const
{
    if (as_number() != std::trunc(number) || std::abs(number) > INT_MAX)
        refuse("a whole number");
    if (number < 0.0 && !may_be_negative)
        refuse("a number that is not negative");
    return static_cast<int>(number);
}

Colour sValue::as_colour() const
{
    if (kind != Kind::Rgb)
        refuse("a colour");
    return static_cast<Colour>(number);
}

float sValue::component(size_t index, size_t count) const
{
    if (kind == Kind::Number)
        return static_cast<float>(number);
    if (items.size() != count)
        refuse(fmt::format("{} numbers", count));
    return items[index].as<float>();
}

std::string sValue::as_text() const
{
    switch (kind) {
    case Kind::Number:
        return number == std::trunc(number) && std::abs(number) <= UINT_MAX
                   ? fmt::format("{}", static_cast<i64>(number))
                   : fmt::format("{}", static_cast<float>(number));
    case Kind::Rgb: return fmt::format("{:08x}", as_colour());
    case Kind::List: {
        std::string joined;
        for (const sValue& item : items)
            joined += (&item == items.data() ? "" : " ") + item.as_text();
        return joined;
    }
    default: return text;
    }
}
