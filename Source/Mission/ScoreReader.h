// The score file is a flat run of strings and numbers in a text token file. Labels are found by skipping strings.
#pragma once

#include <optional>
#include <string>

#include "Platform/Text.h"
#include "Shared/Token/TokenFile.h"

class ScoreReader {
public:
    ScoreReader(sTokenFile& file, std::string_view path) : file_(file), path_(path) {}

    std::string_view path() const { return path_; }

    // The next value as a string, cut to the longest that the file may hold.
    std::optional<std::string> next();
    // A string that was read to look at, and belongs to what follows.
    void put_back(std::string text) { pending_ = std::move(text); }
    // Passes over strings up to this one, ignoring case. False at the end of the file.
    bool skip_to(std::string_view label);
    // Whether the next string is this label; if not, it stays to be read.
    bool take_label(std::string_view label);
    std::optional<int32_t> number();

private:
    sTokenFile& file_;
    std::string path_;
    std::optional<std::string> pending_;
};

// As the file has it, for a message: "<unknown>" for what could not be read.
inline std::string or_unknown(const std::optional<std::string>& text)
{
    return text.value_or("<unknown>");
}
