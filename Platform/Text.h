// Comparing names without regard to letter case. Only ASCII letters fold, whatever the locale.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

constexpr char fold_case(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool equal_nocase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return fold_case(x) == fold_case(y); });
}

constexpr bool less_nocase(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return fold_case(x) < fold_case(y); });
}

constexpr bool starts_with_nocase(std::string_view text, std::string_view start)
{
    return equal_nocase(text.substr(0, start.size()), start);
}

constexpr bool ends_with_nocase(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && equal_nocase(text.substr(text.size() - end.size()), end);
}

inline std::string lower_case(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), fold_case);
    return lower;
}

// Of the ASCII letters, in any locale.
inline std::string upper_case(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return upper;
}
