// The saves of a network campaign: small text files in the user's "save" folder, the name as it was typed on the
// first line, then the missions flown and the total score, each in decimal, with no line feed after the last.
#include <charconv>

#include <fmt/core.h>

#include "Platform/Files.h"
#include "Source/Screens/Network/NetScreens.h"

namespace {

constexpr std::string_view SAVE_FOLDER = "save", SAVE_EXTENSION = ".ncs";

std::string save_path(std::string_view name)
{
    return fmt::format("{}/{}{}", SAVE_FOLDER, name, SAVE_EXTENSION);
}

// The next line of the text, without its line feed; the text moves past it.
std::string_view take_line(std::string_view& text)
{
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

template <class Number>
std::optional<Number> read_number(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    Number value{};
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    return error == std::errc{} && end == line.data() + line.size() && !line.empty() ? std::optional(value)
                                                                                     : std::nullopt;
}

}  // namespace

// A name that begins with a dot would make a hidden file, which the list leaves out.
bool netcamp_save_name_ok(std::string_view name)
{
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string_view::npos;
}

std::optional<sNetCampProgress> netcamp_save_read(std::string_view name)
{
    if (!netcamp_save_name_ok(name))
        return std::nullopt;
    const std::optional<std::string> text = files_read_all(save_path(name));
    if (!text)
        return std::nullopt;
    std::string_view rest = *text;
    take_line(rest);  // the name as it was typed, blanks and all
    const std::optional<i32> flown = read_number<i32>(take_line(rest));
    const std::optional<i32> score = read_number<i32>(take_line(rest));
    if (!flown || *flown < 0 || !score || !rest.empty())
        return std::nullopt;
    return sNetCampProgress{static_cast<u32>(*flown), *score};
}

bool netcamp_save_write(std::string_view name, const sNetCampProgress& progress)
{
    const i32 flown = static_cast<i32>(std::min<u32>(progress.missions_flown, INT32_MAX));
    return netcamp_save_name_ok(name)
           && files_write_all(save_path(name), fmt::format("{}\n{}\n{}", name, flown, progress.total_score));
}

bool netcamp_save_delete(std::string_view name)
{
    return netcamp_save_name_ok(name) && files_delete(save_path(name));
}

std::vector<std::string> netcamp_save_names()
{
    std::vector<std::string> names;
    for (const std::string& file : files_list(SAVE_FOLDER, SAVE_EXTENSION)) {
        if (names.size() >= NETCAMP_MOST_SAVES)
            break;
        names.push_back(file.substr(0, file.size() - SAVE_EXTENSION.size()));
    }
    return names;
}
