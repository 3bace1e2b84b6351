// Token files: nested blocks, each tagged with a keyword, stored as text or as binary (docs/formats/token-files.md).
#include "Shared/Token/TokenFile.h"

#include "SDK/GEN/Streams/StreamHeader.h"
#include "Shared/Token/Forms.h"

namespace {

constexpr std::string_view MAGIC = "ROZU";
constexpr std::string_view PADDING = "______\r\n";
constexpr char FORMAT_VERSION = '0';
constexpr char FORM_TEXT = 't';
constexpr char FORM_BINARY = 'b';

std::string encode_header(const sTokenHeader& header)
{
    std::string bytes(MAGIC);
    bytes += {FORMAT_VERSION, header.file_type, header.file_type_ver, header.binary ? FORM_BINARY : FORM_TEXT};
    return bytes.append(PADDING);
}

std::optional<sTokenHeader> read_header(sStream& stream, char file_type, char file_type_ver)
{
    std::array<std::byte, TOKEN_HEADER_SIZE> bytes;
    if (!stream.read_exact(bytes))
        return std::nullopt;
    ByteReader reader(bytes);
    const std::string_view magic = text_of(reader.take(MAGIC.size()));
    const i8 version = reader.read<i8>();
    const char type = reader.read<char>(), type_ver = reader.read<char>(), form = reader.read<char>();
    if (magic != MAGIC || version > FORMAT_VERSION || (form != FORM_TEXT && form != FORM_BINARY)
        || (file_type && type != file_type) || (file_type_ver && type_ver != file_type_ver))
        return fail(TOKEN_ERR_HEADER);
    return sTokenHeader{type, type_ver, form == FORM_BINARY};
}

// The readers that are open, each linked to the one opened before it. Nothing to destroy at the thread's end, when a
// reader may still be open.
thread_local sTokenFile* innermost_reader = nullptr;

}  // namespace

sTokenFile::~sTokenFile()
{
    for (sTokenFile** link = &innermost_reader; *link; link = &(*link)->outer_reader_) {
        if (*link == this) {
            *link = outer_reader_;
            break;
        }
    }
}

void sTokenFile::hold_as_reader()
{
    outer_reader_ = innermost_reader;
    innermost_reader = this;
}

const sTokenFile* stoken_innermost_reader()
{
    return innermost_reader;
}

bool sTokenFile::at_end() const
{
    return engine_last_error == TOKEN_ERR_END_OF_BLOCK || engine_last_error == TOKEN_ERR_NO_BLOCK;
}

TokenFilePtr stoken_open(std::string_view path, u32 flags, char file_type, char file_type_ver, Compression compression)
{
    Ref<sStream> stream = stream_open(path, flags & SFT_READ ? STREAM_READ_DATA : STREAM_WRITE_DATA, compression);
    if (!stream)
        return nullptr;
    return stoken_open_stream(std::move(stream), flags | SFT_OWNS_STREAM, file_type, file_type_ver, path);
}

TokenFilePtr stoken_open_stream(Ref<sStream> stream, u32 flags, char file_type, char file_type_ver,
                                std::string_view path)
{
    const bool owns_stream = flags & SFT_OWNS_STREAM;
    if (flags & SFT_READ) {
        const std::optional<sTokenHeader> header = read_header(*stream, file_type, file_type_ver);
        if (!header)
            return fail_file(engine_last_error, path);
        return (header->binary ? create_binary_reader : create_text_reader)({stream, owns_stream, *header, path});
    }
    const sTokenHeader header = {file_type, file_type_ver, (flags & SFT_BINARY) != 0};
    if (!stream->write(bytes_of(encode_header(header))))
        return nullptr;
    return (header.binary ? create_binary_writer : create_text_writer)({stream, owns_stream, header, path});
}

const sTokenHeader& stoken_get_header(const sTokenFile& file)
{
    return file.header_;
}

bool stoken_close(TokenFilePtr file)
{
    return file && file->finish() && (!file->owns_stream_ || file->stream_->close());
}

std::string stoken_wrap_text(std::string_view text, char file_type, char file_type_ver)
{
    std::string bytes(text_of(stream_header_encode({})));
    return bytes.append(encode_header({file_type, file_type_ver, false})).append(text);
}

std::string wide_to_bytes(std::u16string_view text)
{
    ByteWriter writer;
    for (const char16_t character : text)
        writer.write<u16>(character);
    return std::string(text_of(writer.bytes()));
}

std::u16string wide_from_bytes(std::string_view bytes)
{
    std::u16string text;
    for (ByteReader reader(bytes_of(bytes)); reader.remaining() >= sizeof(u16);)
        text += reader.read<u16>();
    return text;
}
