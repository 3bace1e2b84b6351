// Cuts the text form into tokens, straight out of the stream's buffer. Private to this folder.
#pragma once

#include "Shared/Token/Forms.h"

constexpr size_t TEXT_MAX_TOKEN = 1055;  // characters

enum class TextKind { Word, Number, Open, Close, LineBreak, End };

struct sTextToken {
    TextKind kind;
    std::string_view text;  // lent until the scanner is used again
    bool quoted = false;
};

// White space, with the line feed and every other control code.
constexpr bool is_space(char c)
{
    return static_cast<u8>(c) <= ' ' || c == '\x7F';
}

constexpr bool ends_word(char c)
{
    return is_space(c) || c == '(' || c == ')';
}

constexpr bool starts_number(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

class TextScanner {
public:
    explicit TextScanner(sStream& stream) : stream_(stream) {}

    // The end of the data ends a word, but is an error in a quoted string.
    std::optional<sTextToken> stoken_next_token();
    // Takes back the parenthesis that was delivered last.
    void unread_delimiter() { window_ = {window_.data() - 1, window_.size() + 1}; }

    // For a reader that can do without a token: what lies ahead in the buffer, from the next token's start.
    std::string_view look_ahead()
    {
        size_t spaces = 0;
        for (; spaces < window_.size() && is_space(window_[spaces]); ++spaces)
            line_ += window_[spaces] == '\n';
        window_.remove_prefix(spaces);
        return window_;
    }
    void consume(size_t count) { window_.remove_prefix(count); }

    u32 line() const { return line_; }
    size_t bytes_left() const { return window_.size() + (stream_.length() - stream_.tell()); }

private:
    bool refill();
    sTextToken take_delimiter(TextKind kind);
    template <class Ends>
    std::optional<std::string_view> take_until(Ends ends);
    std::optional<sTextToken> take_word();
    std::optional<sTextToken> take_quoted();

    sStream& stream_;
    std::string_view window_;
    std::string joined_;  // a token that two windows share
    u32 line_ = 2;        // the header is the first
};
