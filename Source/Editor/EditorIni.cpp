// "Editor.ini", the editor's settings: lines of "key=value" under "[section]" headings.
#include "Source/Editor/EditorIni.h"

#include <vector>

#include "Platform/Files.h"
#include "Platform/Text.h"
#include "Source/Core/Folders.h"

namespace {

std::string_view trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool same_name(std::string_view a, std::string_view b)
{
    return lower_case(trimmed(a)) == lower_case(trimmed(b));
}

std::vector<std::string_view> lines_of(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

// The heading's name, or nothing for a line that is no heading.
std::optional<std::string_view> heading(std::string_view line)
{
    line = trimmed(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return line.substr(1, line.size() - 2);
}

bool is_key_line(std::string_view line, std::string_view key)
{
    const size_t equals = line.find('=');
    return equals != std::string_view::npos && same_name(line.substr(0, equals), key);
}

}  // namespace

std::optional<std::string> editor_ini_get(std::string_view text, std::string_view section, std::string_view key)
{
    bool inside = false;
    for (std::string_view line : lines_of(text)) {
        if (const auto name = heading(line))
            inside = same_name(*name, section);
        else if (inside && is_key_line(line, key))
            return std::string(trimmed(line.substr(line.find('=') + 1)));
    }
    return std::nullopt;
}

std::string editor_ini_set(std::string_view text, std::string_view section, std::string_view key,
                           std::string_view value)
{
    const std::string entry = std::string(key) + "=" + std::string(value);
    std::vector<std::string> lines;
    bool inside = false, done = false;
    size_t section_end = std::string::npos;  // the line after the section's last non-empty one
    for (std::string_view line : lines_of(text)) {
        if (const auto name = heading(line)) {
            inside = !done && same_name(*name, section);
            if (inside)
                section_end = lines.size() + 1;
        } else if (inside && is_key_line(line, key)) {
            lines.push_back(entry);
            done = true;
            inside = false;
            continue;
        } else if (inside && !trimmed(line).empty()) {
            section_end = lines.size() + 1;
        }
        lines.emplace_back(line);
    }
    if (!done && section_end != std::string::npos)
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(section_end), entry);
    else if (!done) {
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(entry);
    }
    std::string result;
    for (const std::string& line : lines)
        result += line + "\n";
    return result;
}

std::optional<std::string> editor_ini_read(std::string_view section, std::string_view key)
{
    const std::optional<std::string> text = files_read_all(data_path(EDITOR_INI_NAME));
    return text ? editor_ini_get(*text, section, key) : std::nullopt;
}

bool editor_ini_write(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string text = files_read_all(data_path(EDITOR_INI_NAME)).value_or("");
    return files_write_all(data_path(EDITOR_INI_NAME), editor_ini_set(text, section, key, value));
}
