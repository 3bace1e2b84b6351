// Writing the text form: each block on a line of its own, indented by its depth, with its values behind it.

#include <charconv>

#include <fmt/core.h>

#include "Shared/Token/TextScanner.h"
#include "Shared/Token/Values.h"

namespace {

std::string float_text(float value)
{
    return fmt::format("{:g}", double{value});
}

constexpr size_t MAX_COLUMN = 1024;
constexpr size_t MAX_INDENT = 256;

// A line feed alone is written bare: savers use one to break their lines.
bool needs_quotes(std::string_view text)
{
    return text.empty() || (text != "\n" && std::any_of(text.begin(), text.end(), ends_word));
}

bool is_plain_word(std::string_view text)
{
    return !starts_number(text.front()) && std::none_of(text.begin(), text.end(), ends_word);
}

class TextWriter final : public TokenWriter {
public:
    using TokenWriter::TokenWriter;

    bool write_blockid(TokenId id, std::string_view name) override
    {
        const std::string_view keyword = stoken_id_to_name(id);
        if (keyword.empty())
            return refuse(TOKEN_ERR_UNKNOWN_ID);
        if (!start_block_line() || !put(keyword) || (!name.empty() && !put_string(name, !is_plain_word(name))))
            return false;
        has_blocks_.push_back(false);
        return put(" (");
    }

    bool write_end_block() override
    {
        if (!has_open_block())
            return refuse(TOKEN_ERR_SYNTAX);
        const bool had_blocks = has_blocks_.back();
        has_blocks_.pop_back();
        return had_blocks ? new_line() && put(")") : put(" )");
    }

    bool write_raw_block(const sTokenValue& block) override
    {
        const auto* lines = std::get_if<std::vector<sTokenLine>>(&block);
        if (!lines)
            return refuse(TOKEN_ERR_WRONG_FORM);
        return std::all_of(lines->begin(), lines->end(),
                           [&](const sTokenLine& line) { return start_block_line() && put(line); });
    }

    bool write_word(std::string_view word) override
    {
        return word.starts_with('\n') ? new_line() && put(word.substr(1)) : put_value(word);
    }

    bool write_uint(u32 value) override { return put_value(std::to_string(value)); }
    bool write_int(i32 value) override { return put_value(std::to_string(value)); }
    bool write_dword(u32 value) override { return put_value(fmt::format("{:08x}", value)); }
    bool write_float(float value) override { return put_value(float_text(value)); }

    bool write_string(std::u16string_view text) override
    {
        const std::string bytes = wide_to_bytes(text);
        return bytes.size() <= TEXT_MAX_TOKEN ? put_string(bytes, true) : refuse(ERR_NO_RESULT);
    }

    bool write_string8(std::string_view text) override
    {
        return text.size() <= TOKEN_MAX_STRING ? put_string(text, needs_quotes(text)) : refuse(ERR_NO_RESULT);
    }

    bool write_bindata(std::span<const std::byte> bytes) override
    {
        return std::all_of(bytes.begin(), bytes.end(),
                           [&](std::byte byte) { return put_value(fmt::format("{:02x}", std::to_integer<u8>(byte))); });
    }

    bool write_token(TokenId id) override
    {
        const std::string_view keyword = stoken_id_to_name(id);
        return keyword.empty() ? refuse(TOKEN_ERR_UNKNOWN_ID) : put_value(keyword);
    }

private:
    bool has_open_block() const override { return !has_blocks_.empty(); }

    bool put(std::string_view text)
    {
        column_ += text.size();
        return emit(bytes_of(text));
    }

    bool new_line()
    {
        if (has_blocks_.size() > MAX_INDENT)
            return refuse(ERR_NO_RESULT);
        column_ = 0;
        return emit(bytes_of("\r\n")) && put(std::string(has_blocks_.size(), '\t'));
    }

    bool start_block_line()
    {
        if (has_open_block())
            has_blocks_.back() = true;
        return new_line();
    }

    bool put_value(std::string_view text)
    {
        return (column_ + 1 + text.size() < MAX_COLUMN || new_line()) && put(" ") && put(text);
    }

    bool put_string(std::string_view text, bool quoted)
    {
        if (text.find('"') != text.npos)
            return refuse(ERR_NO_RESULT);
        return quoted ? put_value(fmt::format("\"{}\"", text)) : put_value(text);
    }

    std::vector<bool> has_blocks_;  // for each open block
    size_t column_ = TOKEN_HEADER_SIZE;
};

}  // namespace

TokenFilePtr create_text_writer(sTokenSource source)
{
    return std::make_unique<TextWriter>(std::move(source));
}

float text_float_as_read(float value)
{
    const std::string text = float_text(value);
    float read = value;
    std::from_chars(text.data(), text.data() + text.size(), read);
    return read;
}
