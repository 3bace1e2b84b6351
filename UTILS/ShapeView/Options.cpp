// ShapeView's command line.
#include "UTILS/ShapeView/Options.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

std::vector<float> numbers_of(std::string text)
{
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number; stream >> number;)
        numbers.push_back(number);
    return numbers;
}

// "#RRGGBB".
bool is_rgb(const std::string& value)
{
    return value.size() == 7 && value[0] == '#' && std::all_of(value.begin() + 1, value.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

bool take_option(sViewOptions& options, const std::string& name, const std::string& value)
{
    const std::vector<float> numbers = numbers_of(value);
    const auto is = [&](std::string_view wanted, size_t count) { return name == wanted && numbers.size() == count; };
    if (name == "area")
        options.area = value;
    else if (name == "animation")
        options.animation = value;
    else if (is("time", 1))
        options.time = numbers[0];
    else if (is("level", 1))
        options.level = static_cast<u32>(round_to_int(numbers[0]));
    else if (is("fov", 1))
        options.field_of_view = numbers[0];
    else if (is("light", 1))
        options.light = numbers[0];
    else if (name == "background" && is_rgb(value))
        options.background = COLOUR_ALPHA_MASK | static_cast<Colour>(std::stoul(value.substr(1), nullptr, 16));
    else if (is("eye", 3) || is("look", 3))
        (name == "eye" ? options.eye : options.look) = Vec3{numbers[0], numbers[1], numbers[2]};
    else if (name != "hide")
        return false;
    for (size_t i = 0; name == "hide" && i < numbers.size(); ++i)
        options.hidden_parts |= 1u << static_cast<u32>(round_to_int(numbers[i])) % 32;
    return true;
}

}  // namespace

std::optional<sViewOptions> view_options_parse(std::span<char*> arguments)
{
    sViewOptions options;
    for (const std::string argument : arguments) {
        const size_t equals = argument.find('=');
        if (options.picture.empty())
            options.picture = argument;
        else if (equals == argument.npos)
            options.shapes.push_back(argument);
        else if (!take_option(options, argument.substr(0, equals), argument.substr(equals + 1)))
            return std::nullopt;
    }
    return options.picture.ends_with(".png") && !options.shapes.empty() ? std::optional(options) : std::nullopt;
}
