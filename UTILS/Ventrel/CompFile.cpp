// The converter's container: a data file held whole in memory, decoded on opening and encoded on closing.
#include "UTILS/Ventrel/CompFile.h"

#include <zlib.h>

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Streams/Filter.h"
#include "UTILS/Ventrel/HuffmanEncoder.h"

namespace {

using Bytes = std::vector<std::byte>;

std::optional<Bytes> zlib_compress(const Bytes& data)
{
    uLongf size = compressBound(data.size());
    Bytes body(size);
    const auto* input = reinterpret_cast<const Bytef*>(data.data());
    if (compress(reinterpret_cast<Bytef*>(body.data()), &size, input, data.size()) != Z_OK)
        return fail(ERR_FAILED);
    body.resize(size);
    return body;
}

std::optional<Bytes> encode(const Bytes& data, Compression compression)
{
    if (data.empty() || compression == Compression::Stored)
        return data;
    return compression == Compression::Huffman ? huff_compress(data) : zlib_compress(data);
}

// Through the engine's filter, up to the stated length, since what the engine deflates has no end of its own.
std::optional<Bytes> filter_whole(std::span<const std::byte> body, Compression compression, u32 length)
{
    Bytes data(length);
    sFilterStep step = {body, data};
    const std::unique_ptr<Filter> filter = filter_create(compression, FilterDirection::Decompress);
    if (!filter || (!data.empty() && filter->step(step) != FilterResult::OutputFull))
        return fail(FILE_ERR_RANGE);
    return data;
}

std::optional<Bytes> decode(std::span<const std::byte> body, const sVarkoHeader& header)
{
    switch (header.compression) {
    case Compression::Huffman: return huff_decompress(body, header.data_length);
    case Compression::Deflate: return filter_whole(body, Compression::Deflate, header.data_length);
    default: return Bytes(body.begin(), body.end());
    }
}

}  // namespace

std::optional<std::vector<std::byte>> huff_decompress(std::span<const std::byte> coded, u32 length)
{
    return filter_whole(coded, Compression::Huffman, length);
}

Ref<sCompFile> cfile_load(std::string_view path)
{
    const std::optional<std::string> stored = files_read_all(path);
    if (!stored)
        return fail(FILE_ERR_REFUSED);
    if (stored->size() < STREAM_HEADER_SIZE || stored->size() > UINT32_MAX)
        return fail(FILE_ERR_HEADER);
    const auto body = bytes_of(*stored).subspan(STREAM_HEADER_SIZE);
    const auto header = stream_header_decode(bytes_of(*stored).first<STREAM_HEADER_SIZE>(), body.size());
    std::optional<Bytes> data = header ? decode(body, *header) : std::nullopt;
    Ref<sCompFile> file = data ? make_ref<sCompFile>() : nullptr;
    if (file) {
        file->compression = header->compression;
        file->data = std::move(*data);
    }
    return file;
}

Ref<sCompFile> cfile_open(std::string_view path, CFileMode mode, Compression compression)
{
    if (mode == CFileMode::Read)
        return cfile_load(path);
    Ref<sCompFile> file = make_ref<sCompFile>();
    if (!file)
        return nullptr;
    file->compression = compression;
    file->output = files_open(path, FileMode::Replace);
    if (!file->output)
        return fail(FILE_ERR_REFUSED);
    return file;
}

std::span<const std::byte> cfile_read(sCompFile& file, size_t most)
{
    const auto piece = std::span(file.data).subspan(file.position, std::min(most, file.data.size() - file.position));
    file.position += static_cast<u32>(piece.size());
    return piece;
}

bool cfile_write(sCompFile& file, std::span<const std::byte> bytes)
{
    if (!file.output)
        return fail(ERR_BAD_ARGUMENT);
    if (bytes.size() > UINT32_MAX - file.position)
        return fail(FILE_ERR_RANGE);
    file.data.resize(std::max(file.data.size(), file.position + bytes.size()));
    std::copy(bytes.begin(), bytes.end(), file.data.begin() + file.position);
    file.position += static_cast<u32>(bytes.size());
    return true;
}

std::optional<u32> cfile_seek(sCompFile& file, i64 offset, SeekFrom origin)
{
    const std::optional<u32> target = file.seek_target(offset, origin);
    file.position = target.value_or(file.position);
    return target;
}

u32 cfile_tell(const sCompFile& file)
{
    return file.position;
}

bool cfile_close(sCompFile& file)
{
    const std::unique_ptr<File> output = std::move(file.output);
    if (!output)
        return true;
    const std::optional<Bytes> body = encode(file.data, file.compression);
    if (!body)
        return false;
    return (output->write(stream_header_encode({file.compression, file.length()})) && output->write(*body)
            && output->close())
           || fail(FILE_ERR_CLOSE);
}
