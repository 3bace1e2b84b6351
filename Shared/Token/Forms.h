// What the readers and writers of the two forms share. Private to this folder.
#pragma once

#include "SDK/GEN/Base/Bytes.h"
#include "Shared/Token/TokenFile.h"

constexpr u32 TOKEN_HEADER_SIZE = 16;
constexpr size_t TOKEN_WINDOW_SIZE = 65536;  // the most that a reader borrows from its stream at once

// Each takes a stream that stands behind the header.
TokenFilePtr create_text_reader(sTokenSource source);
TokenFilePtr create_text_writer(sTokenSource source);
TokenFilePtr create_binary_reader(sTokenSource source);
TokenFilePtr create_binary_writer(sTokenSource source);

// Remembers a failure, so that a file with a hole in it never replaces a good one.
class TokenWriter : public sTokenFile {
public:
    using sTokenFile::sTokenFile;

protected:
    virtual bool has_open_block() const = 0;

    bool finish() final
    {
        if (first_error_ || has_open_block())
            return fail(first_error_.value_or(TOKEN_ERR_SYNTAX));
        return true;
    }

    bool refuse(ErrorCode code)
    {
        first_error_ = first_error_.value_or(code);
        return fail(code);
    }

    bool emit(std::span<const std::byte> bytes) { return stream_->write(bytes) || refuse(engine_last_error); }

private:
    std::optional<ErrorCode> first_error_;
};

// 16-bit characters are stored low byte first, in both forms.
std::string wide_to_bytes(std::u16string_view text);
std::u16string wide_from_bytes(std::string_view bytes);
