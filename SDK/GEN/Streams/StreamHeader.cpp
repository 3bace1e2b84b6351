// The 16 bytes in front of every data file, which say how the rest is compressed (docs/formats/streams.md).
#include "SDK/GEN/Streams/StreamHeader.h"

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Streams/Huffman.h"

namespace {

constexpr std::string_view STORED_HEADER = "VARKOA@@@@@@@@@@";
constexpr std::string_view MAGIC = "VARKO";
constexpr std::string_view FILLER = "@@@@";
constexpr size_t VERSION_AT = 5, REVISION_AT = 6, KIND_AT = 7, LENGTH_AT = 8, FILLER_AT = 12;

// The most bytes that one stored byte can stand for.
constexpr u64 HUFFMAN_MAX_RATIO = 8;
constexpr u64 DEFLATE_MAX_RATIO = 1032;

}  // namespace

StreamHeaderBytes stream_header_encode(const sVarkoHeader& header)
{
    StreamHeaderBytes bytes;
    std::copy_n(bytes_of(STORED_HEADER).begin(), bytes.size(), bytes.begin());
    store_number<Compression>(&bytes[KIND_AT], header.compression);
    if (header.compression != Compression::Stored) {
        const u32 table = header.compression == Compression::Huffman ? HUFFMAN_TABLE_SIZE : 0;
        store_number<u32>(&bytes[LENGTH_AT], header.data_length + table);
    }
    return bytes;
}

bool stream_header_is_well_formed(std::span<const std::byte, STREAM_HEADER_SIZE> bytes)
{
    const std::string_view text = text_of(bytes);
    const bool has_length = load_number<Compression>(&bytes[KIND_AT]) != Compression::Stored;
    return text[VERSION_AT] >= 'A' && text[VERSION_AT] <= 'Z' && text[REVISION_AT] >= '@' && text[REVISION_AT] <= 'Z'
           && (has_length || text.substr(LENGTH_AT).starts_with(FILLER)) && text.substr(FILLER_AT) == FILLER;
}

std::optional<sVarkoHeader> stream_header_decode(std::span<const std::byte, STREAM_HEADER_SIZE> bytes,
                                                 u64 stored_length)
{
    if (!text_of(bytes).starts_with(MAGIC))
        return fail(FILE_ERR_HEADER);
    const auto compression = load_number<Compression>(&bytes[KIND_AT]);
    const u32 word = load_number<u32>(&bytes[LENGTH_AT]);
    switch (compression) {
    case Compression::Stored: return sVarkoHeader{};
    case Compression::Huffman:
        if (word >= HUFFMAN_TABLE_SIZE && word - HUFFMAN_TABLE_SIZE <= stored_length * HUFFMAN_MAX_RATIO)
            return sVarkoHeader{compression, word - HUFFMAN_TABLE_SIZE};
        break;
    case Compression::Deflate:
        if (word <= stored_length * DEFLATE_MAX_RATIO)
            return sVarkoHeader{compression, word};
        break;
    }
    return fail(FILE_ERR_HEADER);
}
