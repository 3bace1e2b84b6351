// Token files: nested blocks, each tagged with a keyword, stored as text or as binary (docs/formats/token-files.md).
// Loaders and savers work on both forms alike, and mostly through the helpers of Blocks.h.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "SDK/GEN/Streams/Stream.h"
#include "Shared/Token/Keywords.h"

constexpr ErrorCode TOKEN_ERR_NO_BLOCK = 0x2000f001;  // the clean end of the file
constexpr ErrorCode TOKEN_ERR_SYNTAX = 0x2000f002;    // also a damaged or truncated file
constexpr ErrorCode TOKEN_ERR_UNKNOWN_ID = 0x2000f003;
constexpr ErrorCode TOKEN_ERR_HEADER = 0x2000f004;
constexpr ErrorCode TOKEN_ERR_END_OF_BLOCK = 0x2000f005;  // the clean end of the current block
constexpr ErrorCode TOKEN_ERR_WRONG_FORM = 0x20005006;    // a raw block of the other form

constexpr u32 SFT_READ = 1;  // either form
constexpr u32 SFT_WRITE = 2;
constexpr u32 SFT_BINARY = 4;
constexpr u32 SFT_TEXT = 8;
constexpr u32 SFT_OWNS_STREAM = 0x10000;  // closing the token file closes its stream
constexpr u32 SFT_WRITE_BINARY = SFT_WRITE | SFT_BINARY;
constexpr u32 SFT_WRITE_TEXT = SFT_WRITE | SFT_TEXT;

constexpr Compression STOKEN_KIND_NONE = Compression::Stored;

constexpr size_t TOKEN_MAX_NAME = 32;      // characters of a block's name; more are cut off
constexpr size_t TOKEN_MAX_STRING = 1024;  // characters of a string that is written

struct sTokenHeader {
    char file_type;
    char file_type_ver;
    bool binary;
};

// A whole block as it was stored: the bytes of a binary one, or the lines of a text one.
using sTokenLine = std::string;
using sTokenValue = std::variant<std::vector<std::byte>, std::vector<sTokenLine>>;

struct sTokenSource {
    Ref<sStream> stream;
    bool owns_stream;
    sTokenHeader header;
    std::string_view path;
};

// A reader or a writer for all its life: the other half of the operations fails with ERR_BAD_ARGUMENT.
// A read that meets the end of its block leaves a number or a string as it was.
struct sTokenFile {
    explicit sTokenFile(sTokenSource source);
    virtual ~sTokenFile();

    // Enters the next block. A keyword that the table lacks is TK_UNKNOWN, and no failure.
    virtual bool read_blockid(TokenId& id);
    // Skips what is left of the current block, and leaves it.
    virtual bool read_end_block();
    // The block just entered, whole; it is left too.
    virtual std::optional<sTokenValue> read_raw_block();
    virtual bool read_word(std::string& word);  // binary files hold no words: there it succeeds and does nothing
    virtual bool read_uint(u32& value);
    virtual bool read_int(i32& value);
    virtual bool read_dword(u32& value);  // eight hexadecimal digits in text
    virtual bool read_float(float& value);
    virtual bool read_string(std::u16string& text);
    virtual bool read_string8(std::string& text);
    virtual bool read_bindata(std::span<std::byte> bytes);
    virtual bool read_token(TokenId& id);

    // After a write has failed, so does stoken_close.
    virtual bool write_blockid(TokenId id, std::string_view name = {});
    virtual bool write_end_block();
    virtual bool write_raw_block(const sTokenValue& block);
    virtual bool write_word(std::string_view word);  // one that begins with a line feed starts a new line
    virtual bool write_uint(u32 value);
    virtual bool write_int(i32 value);
    virtual bool write_dword(u32 value);
    virtual bool write_float(float value);
    virtual bool write_string(std::u16string_view text);
    virtual bool write_string8(std::string_view text);  // text cannot hold a double quote
    virtual bool write_bindata(std::span<const std::byte> bytes);
    virtual bool write_token(TokenId id);

    // Whether the read that has just failed met the clean end of its block or of the file, and no fault.
    bool at_end() const;
    // Of the block entered last; empty when it has none.
    std::string_view block_name() const { return block_name_; }
    // No count that the file gives can honestly be larger.
    virtual size_t bytes_left() const { return 0; }

    std::string_view path() const { return path_; }
    // 0 in a binary file.
    virtual u32 line() const { return 0; }
    // For a message about a failed read: "name, line 12" or "name, byte 340".
    virtual std::string where() const { return path_; }

protected:
    // Hands the stream what a writer still holds.
    virtual bool finish() { return true; }
    // A reader's constructor makes it the innermost one being read, until it is let go.
    void hold_as_reader();

    Ref<sStream> stream_;
    std::string block_name_;

private:
    friend const sTokenHeader& stoken_get_header(const sTokenFile& file);
    friend bool stoken_close(std::unique_ptr<sTokenFile> file);

    bool owns_stream_;
    sTokenHeader header_;
    std::string path_;
    sTokenFile* outer_reader_ = nullptr;
};

// Letting go of a reader closes it. Letting go of a writer without stoken_close leaves the old file as it was.
using TokenFilePtr = std::unique_ptr<sTokenFile>;

// On reading, a type or a version of 0 accepts any.
TokenFilePtr stoken_open(std::string_view path, u32 flags = SFT_READ, char file_type = 0, char file_type_ver = 0,
                         Compression compression = STOKEN_KIND_NONE);
// To be read, the stream must be a buffered one. `path` is only for messages.
TokenFilePtr stoken_open_stream(Ref<sStream> stream, u32 flags, char file_type = 0, char file_type_ver = 0,
                                std::string_view path = {});

const sTokenHeader& stoken_get_header(const sTokenFile& file);

// The file that is being read, the innermost of those open; null when none is. A report made meanwhile names it.
const sTokenFile* stoken_innermost_reader();

// Fails when any write did, or a block is still open; the old file then stays.
[[nodiscard]] bool stoken_close(TokenFilePtr file);

// The bytes of a complete text token file, both headers included, that holds this text from its second line on.
std::string stoken_wrap_text(std::string_view text, char file_type = 0, char file_type_ver = 0);
