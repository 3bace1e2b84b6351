// Reading the binary form. No length in it is trusted: each must fit what encloses it.

#include <fmt/core.h>

#include "Shared/Token/Forms.h"

namespace {

constexpr size_t BLOCK_HEAD_SIZE = 2 * sizeof(u32);  // the id and the length

class BinaryReader final : public sTokenFile {
public:
    explicit BinaryReader(sTokenSource source)
        : sTokenFile(std::move(source)), end_of_file_(offset_ + (stream_->length() - stream_->tell()))
    {
        hold_as_reader();
    }

    bool read_blockid(TokenId& id) override
    {
        const size_t room = in_block() ? left_in_block() : bytes_left();
        if (room == 0)
            return fail(in_block() ? TOKEN_ERR_END_OF_BLOCK : TOKEN_ERR_NO_BLOCK);
        if (room <= BLOCK_HEAD_SIZE)
            return fail_file(TOKEN_ERR_SYNTAX, path());
        u32 length;
        u8 name_length;
        if (!take(block_id_) || !take(length) || !take(name_length))
            return false;
        if (length > room - BLOCK_HEAD_SIZE || length <= name_length)
            return fail_file(TOKEN_ERR_SYNTAX, path());
        outer_ends_.push_back(std::exchange(end_of_block_, offset_ - sizeof name_length + length));
        if (!take_text(block_name_, name_length))
            return false;
        if (block_name_.size() > TOKEN_MAX_NAME)
            block_name_.resize(TOKEN_MAX_NAME);
        id = block_id_;
        return true;
    }

    bool read_end_block() override
    {
        if (!in_block())
            return fail_file(TOKEN_ERR_SYNTAX, path());
        if (!skip(left_in_block()))
            return false;
        end_of_block_ = outer_ends_.back();
        outer_ends_.pop_back();
        return true;
    }

    std::optional<sTokenValue> read_raw_block() override
    {
        ByteWriter head;
        head.write<TokenId>(block_id_);
        head.write<u32>(static_cast<u32>(sizeof(u8) + block_name_.size() + left_in_block()));
        head.write<u8>(static_cast<u8>(block_name_.size()));
        head.append(bytes_of(block_name_));
        std::vector<std::byte> block(head.bytes().begin(), head.bytes().end());
        block.resize(head.size() + left_in_block());
        if (!stoken_read_exact(std::span(block).subspan(head.size())) || !read_end_block())
            return std::nullopt;
        return block;
    }

    bool read_word(std::string&) override { return true; }
    bool read_uint(u32& value) override { return read_number(value); }
    bool read_int(i32& value) override { return read_number(value); }
    bool read_dword(u32& value) override { return read_number(value); }
    bool read_float(float& value) override { return read_number(value); }
    bool read_token(TokenId& id) override { return read_number(id); }
    bool read_string8(std::string& text) override { return read_counted_text(text, sizeof(char)); }

    bool read_string(std::u16string& text) override
    {
        std::string bytes;
        if (!read_counted_text(bytes, sizeof(char16_t)))
            return false;
        text = wide_from_bytes(bytes);
        return true;
    }

    bool read_bindata(std::span<std::byte> bytes) override
    {
        return bytes.size() <= left_in_block() ? stoken_read_exact(bytes) : fail(TOKEN_ERR_END_OF_BLOCK);
    }

    size_t bytes_left() const override { return end_of_file_ - offset_; }
    std::string where() const override { return fmt::format("{}, byte {}", path(), offset_); }

private:
    bool in_block() const { return !outer_ends_.empty(); }
    size_t left_in_block() const { return end_of_block_ > offset_ ? end_of_block_ - offset_ : 0; }

    void consume(size_t count)
    {
        window_ = window_.subspan(count);
        offset_ += count;
    }

    bool stoken_read_exact(std::span<std::byte> bytes)
    {
        while (!bytes.empty()) {
            if (window_.empty() && !refill())
                return false;
            const size_t count = std::min(bytes.size(), window_.size());
            std::copy_n(window_.begin(), count, bytes.begin());
            bytes = bytes.subspan(count);
            consume(count);
        }
        return true;
    }

    bool refill()
    {
        const auto piece = stream_->fill(TOKEN_WINDOW_SIZE);
        if (!piece)
            return false;
        window_ = *piece;
        return !window_.empty() || fail_file(TOKEN_ERR_SYNTAX, path());
    }

    bool skip(size_t count)
    {
        const size_t in_window = std::min(count, window_.size());
        consume(in_window);
        if (count > in_window && !stream_->skip(static_cast<u32>(count - in_window)))
            return false;
        offset_ += count - in_window;
        return true;
    }

    template <class Number>
    bool take(Number& value)
    {
        if (window_.size() >= sizeof value) {
            value = load_number<Number>(window_.data());
            consume(sizeof value);
            return true;
        }
        std::array<std::byte, sizeof value> bytes;
        if (!stoken_read_exact(bytes))
            return false;
        value = load_number<Number>(bytes.data());
        return true;
    }

    bool take_text(std::string& text, size_t size)
    {
        text.resize(size);
        return stoken_read_exact(std::as_writable_bytes(std::span(text)));
    }

    template <class Number>
    bool read_number(Number& value)
    {
        return sizeof value <= left_in_block() ? take(value) : fail(TOKEN_ERR_END_OF_BLOCK);
    }

    bool read_counted_text(std::string& text, size_t character_size)
    {
        u16 count;
        if (left_in_block() < sizeof count)
            return fail(left_in_block() == 0 ? TOKEN_ERR_END_OF_BLOCK : TOKEN_ERR_SYNTAX);
        if (!take(count))
            return false;
        return count * character_size <= left_in_block() ? take_text(text, count * character_size)
                                                         : fail_file(TOKEN_ERR_SYNTAX, path());
    }

    std::span<const std::byte> window_;  // lent by the stream
    size_t offset_ = TOKEN_HEADER_SIZE;
    size_t end_of_file_;
    size_t end_of_block_ = 0;  // 0 outside every block, where no value can be read
    std::vector<size_t> outer_ends_;
    TokenId block_id_ = TK_UNKNOWN;
};

}  // namespace

TokenFilePtr create_binary_reader(sTokenSource source)
{
    return std::make_unique<BinaryReader>(std::move(source));
}
