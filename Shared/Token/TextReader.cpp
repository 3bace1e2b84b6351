// Reading the text form.

#include <charconv>

#include <fmt/core.h>

#include "Shared/Token/TextScanner.h"

namespace {

constexpr size_t DWORD_DIGITS = 8;
constexpr size_t MAX_RAW_LINE = 1312;  // characters

template <class Number>
bool parse_hex(std::string_view digits, Number& value)
{
    constexpr int BASE = 16;
    Number parsed;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), parsed, BASE);
    if (error != std::errc() || end != digits.end())
        return fail(TOKEN_ERR_SYNTAX);
    value = parsed;
    return true;
}

// As much of the text as is a number.
template <class Number>
bool parse_prefix(std::string_view text, Number& value)
{
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return std::from_chars(text.begin(), text.end(), value).ec == std::errc() || fail(ERR_NO_RESULT);
}

// One that is too small or too large for a float becomes 0 or infinite.
bool parse_number(std::string_view text, float& value)
{
    if (parse_prefix(text, value))
        return true;
    double wide;
    if (!parse_prefix(text, wide))
        return false;
    value = static_cast<float>(wide);
    return true;
}

// It wraps, so that -1 is an unsigned number and 4294967295 a signed one.
template <std::integral Integer>
bool parse_number(std::string_view text, Integer& value)
{
    i64 wide;
    if (!parse_prefix(text, wide))
        return false;
    value = static_cast<Integer>(wide);
    return true;
}

void append_token(std::vector<sTokenLine>& lines, const sTextToken& token)
{
    const std::string text = token.quoted ? fmt::format("\"{}\"", token.text) : std::string(token.text);
    const bool breaks = token.kind == TextKind::LineBreak;
    if (!lines.back().empty() && (breaks || lines.back().size() + 1 + text.size() > MAX_RAW_LINE))
        lines.emplace_back();
    if (!breaks)
        lines.back().append(lines.back().empty() ? "" : " ").append(text);
}

class TextReader final : public sTokenFile {
public:
    explicit TextReader(sTokenSource source) : sTokenFile(std::move(source)), scanner_(*stream_) { hold_as_reader(); }

    bool read_blockid(TokenId& id) override
    {
        const std::optional<sTextToken> keyword = stoken_expect_token(TextKind::Word);
        if (!keyword)
            return false;
        keyword_ = keyword->text;
        if (!read_head())
            return false;
        // Its "(" has been counted as a stray one of the enclosing block.
        outer_depths_.push_back(depth_ - 1);
        depth_ = 1;
        id = stoken_name_to_id(keyword_);
        return true;
    }

    bool read_end_block() override
    {
        return leave_block([](const sTextToken&) {});
    }

    std::optional<sTokenValue> read_raw_block() override
    {
        std::vector<sTokenLine> lines = {keyword_};
        if (!block_name_.empty())
            append_token(lines, {TextKind::Word, block_name_, name_quoted_});
        append_token(lines, {TextKind::Open, "("});
        if (!leave_block([&](const sTextToken& token) { append_token(lines, token); }))
            return std::nullopt;
        return lines;
    }

    bool read_word(std::string& word) override
    {
        const std::optional<std::string_view> text = next_value(TextKind::Word);
        if (text)
            word = *text;
        return text.has_value();
    }

    bool read_uint(u32& value) override { return read_number(value); }
    bool read_int(i32& value) override { return read_number(value); }
    bool read_float(float& value) override { return read_number(value); }

    bool read_dword(u32& value) override
    {
        const std::optional<std::string_view> text = next_value();
        return text && (text->size() == DWORD_DIGITS ? parse_hex(*text, value) : fail_file(TOKEN_ERR_SYNTAX, path()));
    }

    bool read_string(std::u16string& text) override
    {
        const std::optional<std::string_view> bytes = next_value();
        if (bytes)
            text = wide_from_bytes(*bytes);
        return bytes.has_value();
    }

    bool read_string8(std::string& text) override
    {
        const std::optional<std::string_view> value = next_value();
        if (value)
            text = *value;
        return value.has_value();
    }

    bool read_bindata(std::span<std::byte> bytes) override
    {
        for (size_t filled = 0; filled < bytes.size();) {
            const std::optional<std::string_view> text = next_value();
            if (!text)
                return false;
            for (std::string_view digits = *text; digits.size() >= 2; digits.remove_prefix(2)) {
                u8 byte;
                if (filled == bytes.size() || !parse_hex(digits.substr(0, 2), byte))
                    return fail_file(TOKEN_ERR_SYNTAX, path());
                bytes[filled++] = std::byte{byte};
            }
        }
        return true;
    }

    bool read_token(TokenId& id) override
    {
        const std::optional<std::string_view> text = next_value(TextKind::Word);
        if (text)
            id = stoken_name_to_id(*text);
        return text.has_value();
    }

    size_t bytes_left() const override { return scanner_.bytes_left(); }
    u32 line() const override { return scanner_.line(); }
    std::string where() const override { return fmt::format("{}, line {}", path(), line()); }

private:
    bool in_block() const { return !outer_depths_.empty(); }

    // The next token inside the current block, whose own ")" is kept for read_end_block. Parentheses are counted.
    std::optional<sTextToken> next_inside()
    {
        scanner_.look_ahead();
        std::optional<sTextToken> token = scanner_.stoken_next_token();
        while (token && token->kind == TextKind::LineBreak)
            token = scanner_.stoken_next_token();
        if (!token)
            return std::nullopt;
        if (token->kind == TextKind::End)
            return fail(in_block() ? TOKEN_ERR_SYNTAX : TOKEN_ERR_NO_BLOCK);
        if (token->kind == TextKind::Close && depth_ == 1 && in_block()) {
            scanner_.unread_delimiter();
            return fail(TOKEN_ERR_END_OF_BLOCK);
        }
        count_parenthesis(*token);
        return token;
    }

    void count_parenthesis(const sTextToken& token)
    {
        if (token.kind == TextKind::Open)
            ++depth_;
        else if (token.kind == TextKind::Close && depth_ > 0)
            --depth_;
    }

    std::optional<sTextToken> stoken_expect_token(TextKind kind)
    {
        const std::optional<sTextToken> token = next_inside();
        if (token && token->kind != kind)
            return fail_file(TOKEN_ERR_SYNTAX, path());
        return token;
    }

    // Stray parentheses between values are passed over.
    std::optional<std::string_view> next_value(std::optional<TextKind> kind = {})
    {
        std::optional<sTextToken> token = next_inside();
        while (token && (token->kind == TextKind::Open || token->kind == TextKind::Close))
            token = next_inside();
        if (!token)
            return std::nullopt;
        if (kind && token->kind != *kind)
            return fail_file(TOKEN_ERR_SYNTAX, path());
        return token->text;
    }

    // What follows the keyword: a name, if there is one, and "(".
    bool read_head()
    {
        block_name_.clear();
        std::optional<sTextToken> token = next_inside();
        if (token && token->kind == TextKind::Word) {
            block_name_ = token->text.substr(0, TOKEN_MAX_NAME);
            name_quoted_ = token->quoted;
            token = next_inside();
        }
        if (!token && !at_end())
            return false;
        return (token && token->kind == TextKind::Open) || fail_file(TOKEN_ERR_SYNTAX, path());
    }

    template <class See>
    bool leave_block(See see)
    {
        if (!in_block())
            return fail_file(TOKEN_ERR_SYNTAX, path());
        while (depth_ > 0) {
            const std::optional<sTextToken> token = scanner_.stoken_next_token();
            if (!token)
                return false;
            if (token->kind == TextKind::End)
                return fail_file(TOKEN_ERR_SYNTAX, path());
            count_parenthesis(*token);
            see(*token);
        }
        depth_ = outer_depths_.back();
        outer_depths_.pop_back();
        return true;
    }

    template <class Number>
    bool read_number(Number& value)
    {
        if (read_plain_number(value))
            return true;
        const std::optional<std::string_view> text = next_value(TextKind::Number);
        return text && parse_number(*text, value);
    }

    // Nearly every number is well formed and lies whole in the buffer, where one pass finds its value and its end.
    template <class Number>
    bool read_plain_number(Number& value)
    {
        const std::string_view ahead = scanner_.look_ahead().substr(0, TEXT_MAX_TOKEN);
        if (ahead.empty() || !starts_number(ahead.front()))
            return false;
        Number parsed;
        const auto [end, error] = std::from_chars(ahead.begin(), ahead.end(), parsed);
        if (error != std::errc() || end == ahead.end() || !ends_word(*end))
            return false;
        scanner_.consume(static_cast<size_t>(end - ahead.begin()));
        value = parsed;
        return true;
    }

    TextScanner scanner_;
    u32 depth_ = 0;  // of parentheses: 1 directly inside the current block
    std::vector<u32> outer_depths_;
    std::string keyword_;  // of the block entered last, as it was spelt
    bool name_quoted_ = false;
};

}  // namespace

TokenFilePtr create_text_reader(sTokenSource source)
{
    return std::make_unique<TextReader>(std::move(source));
}
