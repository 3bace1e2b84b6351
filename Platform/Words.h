// Taking a line of text apart.
#pragma once

#include <algorithm>
#include <charconv>
#include <string_view>

constexpr std::string_view WHITE_SPACE = " \t\r\n\v\f";

constexpr std::string_view trim_front(std::string_view text)
{
    return text.substr(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
}

constexpr std::string_view trim(std::string_view text)
{
    return trim_front(text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1));
}

// Takes the text up to the first separator, and that one separator, off the front of `text`.
constexpr std::string_view take_until(std::string_view& text, std::string_view separators)
{
    const std::string_view taken = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

// The decimal number that the text begins with, whatever the locale; 0 when there is none.
template <class Number>
Number leading_number(std::string_view text)
{
    text = trim_front(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}
