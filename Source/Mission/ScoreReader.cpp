// The score file is a flat run of strings and numbers in a text token file.
#include "Source/Mission/ScoreReader.h"

#include <charconv>

#include "Platform/Text.h"
#include "Source/Mission/Objectives.h"

std::optional<std::string> ScoreReader::next()
{
    if (pending_)
        return std::exchange(pending_, std::nullopt);
    std::string text;
    if (!file_.read_string8(text))
        return std::nullopt;
    text.resize(std::min(text.size(), SCORE_TEXT_LENGTH));
    return text;
}

bool ScoreReader::skip_to(std::string_view label)
{
    for (std::optional<std::string> text = next(); text; text = next()) {
        if (equal_nocase(*text, label))
            return true;
    }
    return false;
}

bool ScoreReader::take_label(std::string_view label)
{
    std::optional<std::string> text = next();
    if (text && equal_nocase(*text, label))
        return true;
    if (text)
        put_back(std::move(*text));
    return false;
}

// A number that was looked at as a string is read from that string.
std::optional<int32_t> ScoreReader::number()
{
    if (pending_) {
        const std::string text = *std::exchange(pending_, std::nullopt);
        int32_t value;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
    }
    int32_t value;
    return file_.read_int(value) ? std::optional(value) : std::nullopt;
}
