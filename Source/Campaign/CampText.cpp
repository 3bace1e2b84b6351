// The campaign's text files: lines of at most 1023 characters without carriage returns, and words between blanks that
// may be quoted.
#include "Source/Campaign/CampText.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "Source/Campaign/Campaign.h"

std::string_view camp_read_line(std::string_view& text)
{
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    while (line.ends_with('\r'))
        line.remove_suffix(1);
    return line.substr(0, CAMP_LINE_LENGTH);
}

std::vector<std::string_view> camp_split_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty())
        lines.push_back(camp_read_line(text));
    return lines;
}

std::vector<std::string> camp_split_words(std::string_view line)
{
    std::vector<std::string> words;
    size_t at = 0;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (true) {
        while (at < line.size() && blank(line[at]))
            ++at;
        if (at >= line.size())
            break;
        if (line[at] == '"') {
            const size_t end = std::min(line.find('"', at + 1), line.size());
            words.emplace_back(line.substr(at + 1, end - at - 1));
            at = end + 1;
        } else {
            size_t end = at;
            while (end < line.size() && !blank(line[end]))
                ++end;
            words.emplace_back(line.substr(at, end - at));
            at = end;
        }
    }
    return words;
}

std::string camp_quote_word(std::string_view word)
{
    if (!word.empty() && word.find_first_of(" \t") == std::string_view::npos)
        return std::string(word);
    return "\"" + std::string(word) + "\"";
}

i32 camp_saturated_int(std::string_view word)
{
    const bool negative = word.starts_with('-');
    if (negative || word.starts_with('+'))
        word.remove_prefix(1);
    u64 value = 0;
    for (char c : word) {
        if (c < '0' || c > '9')
            break;
        value = std::min<u64>(value * 10 + static_cast<u64>(c - '0'), u64{1} << 32);
    }
    constexpr i64 LOW = std::numeric_limits<i32>::min(), HIGH = std::numeric_limits<i32>::max();
    return static_cast<i32>(std::clamp(negative ? -static_cast<i64>(value) : static_cast<i64>(value), LOW, HIGH));
}
