// The campaign's text files: lines of at most 1023 characters without carriage returns, and words between blanks that
// may be quoted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Types.h"

constexpr char END_OF_FILE_MARK = 0x1a;  // a line that begins with it is skipped, as an old editor's end of file

// Takes the next line off the text: up to its newline, which goes too, without the carriage returns at its end, and
// cut to CAMP_LINE_LENGTH.
std::string_view camp_read_line(std::string_view& text);
// Every line of the text, as camp_read_line takes them.
std::vector<std::string_view> camp_split_lines(std::string_view text);
std::vector<std::string> camp_split_words(std::string_view line);
// In double quotes when it holds a blank; a name with a quote is refused before it gets here.
std::string camp_quote_word(std::string_view word);
// A decimal number with an optional sign, saturated to 32 bits; 0 when there is none.
i32 camp_saturated_int(std::string_view word);
