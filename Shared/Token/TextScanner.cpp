// Cuts the text form into tokens, straight out of the stream's buffer.
#include "Shared/Token/TextScanner.h"

// At the end of the data it succeeds, and the window stays empty.
bool TextScanner::refill()
{
    const auto piece = stream_.fill(TOKEN_WINDOW_SIZE);
    window_ = piece ? text_of(*piece) : std::string_view();
    return piece.has_value();
}

sTextToken TextScanner::take_delimiter(TextKind kind)
{
    const sTextToken token = {kind, window_.substr(0, 1)};
    window_.remove_prefix(1);
    return token;
}

// Leaves the window at the character that ended the text, or empty at the end of the data.
template <class Ends>
std::optional<std::string_view> TextScanner::take_until(Ends ends)
{
    joined_.clear();
    for (;;) {
        const std::string_view piece(window_.begin(), std::find_if(window_.begin(), window_.end(), ends));
        window_.remove_prefix(piece.size());
        if (joined_.size() + piece.size() > TEXT_MAX_TOKEN)
            return fail(TOKEN_ERR_SYNTAX);
        if (!window_.empty())
            return joined_.empty() ? piece : std::string_view(joined_.append(piece));
        joined_ += piece;
        if (!refill())
            return std::nullopt;
        if (window_.empty())
            return joined_;
    }
}

std::optional<sTextToken> TextScanner::take_word()
{
    const std::optional<std::string_view> text = take_until([](char c) { return ends_word(c); });
    if (!text)
        return std::nullopt;
    return sTextToken{starts_number(text->front()) ? TextKind::Number : TextKind::Word, *text};
}

std::optional<sTextToken> TextScanner::take_quoted()
{
    window_.remove_prefix(1);
    const std::optional<std::string_view> text = take_until([](char c) { return c == '"'; });
    if (!text)
        return std::nullopt;
    if (window_.empty())
        return fail(TOKEN_ERR_SYNTAX);
    window_.remove_prefix(1);
    return sTextToken{TextKind::Word, *text, true};
}

std::optional<sTextToken> TextScanner::stoken_next_token()
{
    for (;; window_.remove_prefix(1)) {
        if (window_.empty() && !refill())
            return std::nullopt;
        if (window_.empty())
            return sTextToken{TextKind::End, {}};
        switch (window_.front()) {
        case '\n': ++line_; return take_delimiter(TextKind::LineBreak);
        case '(': return take_delimiter(TextKind::Open);
        case ')': return take_delimiter(TextKind::Close);
        case '"': return take_quoted();
        default:
            if (!is_space(window_.front()))
                return take_word();
        }
    }
}
