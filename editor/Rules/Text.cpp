// How the editor's dialogs read numbers and names from what the user typed, and write them back.
#include "editor/Rules/Text.h"

#include <charconv>
#include <cstdio>

namespace {

// Leading blanks are skipped, as a scan would; a sign is taken.
std::optional<float> scan_float(std::string_view text, size_t& used)
{
    size_t start = text.find_first_not_of(" \t\n\r\f\v");
    if (start == std::string_view::npos)
        return std::nullopt;
    const char* first = text.data() + start;
    if (*first == '+')
        ++first;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc{})
        return std::nullopt;
    used = static_cast<size_t>(end - text.data());
    return value;
}

}  // namespace

std::optional<float> text_scan_strict(std::string_view text)
{
    size_t used = 0;
    const std::optional<float> value = scan_float(text, used);
    return value && used == text.size() ? value : std::nullopt;
}

std::optional<float> text_scan_lenient(std::string_view text)
{
    size_t used = 0;
    return scan_float(text, used);
}

std::optional<u32> text_scan_count(std::string_view text)
{
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return std::nullopt;
    u32 value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    return error == std::errc{} ? std::optional<u32>(value) : std::nullopt;
}

std::string text_clip_name(std::string_view text, size_t limit)
{
    return std::string(text.substr(0, limit));
}

std::string text_format_number(float value, int decimals, int width)
{
    char text[64];
    std::snprintf(text, sizeof text, "%*.*f", width, decimals, static_cast<double>(value));
    return text;
}
