// Writing the binary form. A block's length stands in front of it, so an outermost block is put together in memory
// and written whole: the stream never has to seek, and may compress as it goes.

#include "Shared/Token/Forms.h"

namespace {

class BinaryWriter final : public TokenWriter {
public:
    using TokenWriter::TokenWriter;

    bool write_blockid(TokenId id, std::string_view name) override
    {
        name = name.substr(0, TOKEN_MAX_NAME);
        length_places_.push_back(pending_.size() + sizeof id);
        return put_number(id) && put_number<u32>(0) && put_number(static_cast<u8>(name.size())) && put(bytes_of(name));
    }

    bool write_end_block() override
    {
        if (!has_open_block())
            return refuse(TOKEN_ERR_SYNTAX);
        const size_t place = length_places_.back();
        length_places_.pop_back();
        store_number<u32>(&pending_[place], static_cast<u32>(pending_.size() - place - sizeof(u32)));
        return has_open_block() || emit(std::exchange(pending_, {}));
    }

    bool write_raw_block(const sTokenValue& block) override
    {
        const auto* bytes = std::get_if<std::vector<std::byte>>(&block);
        return bytes ? put(*bytes) : refuse(TOKEN_ERR_WRONG_FORM);
    }

    bool write_word(std::string_view) override { return true; }
    bool write_uint(u32 value) override { return put_number(value); }
    bool write_int(i32 value) override { return put_number(value); }
    bool write_dword(u32 value) override { return put_number(value); }
    bool write_float(float value) override { return put_number(value); }
    bool write_token(TokenId id) override { return put_number(id); }
    bool write_string(std::u16string_view text) override { return put_counted(text.size(), wide_to_bytes(text)); }
    bool write_string8(std::string_view text) override { return put_counted(text.size(), text); }
    bool write_bindata(std::span<const std::byte> bytes) override { return put(bytes); }

private:
    bool has_open_block() const override { return !length_places_.empty(); }

    bool put(std::span<const std::byte> bytes)
    {
        if (!has_open_block())
            return emit(bytes);
        const size_t place = pending_.size();
        pending_.resize(place + bytes.size());
        std::copy(bytes.begin(), bytes.end(), pending_.data() + place);
        return true;
    }

    template <class Number>
    bool put_number(Number value)
    {
        std::array<std::byte, sizeof value> bytes;
        store_number<Number>(bytes.data(), value);
        return put(bytes);
    }

    bool put_counted(size_t characters, std::string_view bytes)
    {
        if (characters > TOKEN_MAX_STRING)
            return refuse(ERR_NO_RESULT);
        return put_number(static_cast<u16>(characters)) && put(bytes_of(bytes));
    }

    std::vector<std::byte> pending_;
    std::vector<size_t> length_places_;  // in `pending_`, for each open block
};

}  // namespace

TokenFilePtr create_binary_writer(sTokenSource source)
{
    return std::make_unique<BinaryWriter>(std::move(source));
}
