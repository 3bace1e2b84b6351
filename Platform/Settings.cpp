// The installation's settings: lines of "Name = number" in settings.ini, in the user's folder.
#include "Platform/Settings.h"

#include <charconv>
#include <sstream>
#include <string>

#include "Platform/Files.h"
#include "Platform/Text.h"
#include "Platform/Words.h"

namespace {

constexpr std::string_view SETTINGS_FILE = "settings.ini";

std::istringstream settings_lines()
{
    return std::istringstream(files_read_all(SETTINGS_FILE).value_or(""));
}

// What follows the "=", if the line sets that name.
std::optional<std::string_view> value_in(std::string_view line, std::string_view name)
{
    const size_t equals = line.find('=');
    if (equals == line.npos || !equal_nocase(trim(line.substr(0, equals)), name))
        return std::nullopt;
    return trim(line.substr(equals + 1));
}

}  // namespace

std::optional<u32> settings_read(std::string_view name)
{
    std::istringstream lines = settings_lines();
    for (std::string line; std::getline(lines, line);) {
        const std::optional<std::string_view> text = value_in(line, name);
        u32 value;
        if (text && std::from_chars(text->data(), text->data() + text->size(), value).ec == std::errc())
            return value;
    }
    return std::nullopt;
}
