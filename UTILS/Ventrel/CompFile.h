// The converter's container: a data file held whole in memory, decoded on opening and encoded on closing. Unlike the
// engine's streams it seeks anywhere and writes every compression.
#pragma once

#include <vector>

#include "SDK/GEN/Streams/BufferedStream.h"

struct sCompFile;

// What the token files do through the stream: read lends the data in place, and close encodes and writes a file that
// was opened for writing.
std::span<const std::byte> cfile_read(sCompFile& file, size_t most);
bool cfile_write(sCompFile& file, std::span<const std::byte> bytes);
std::optional<u32> cfile_seek(sCompFile& file, i64 offset, SeekFrom origin);
u32 cfile_tell(const sCompFile& file);
bool cfile_close(sCompFile& file);

struct sCompFile final : sLendingStream {
    std::optional<std::span<const std::byte>> fill(size_t most) override { return cfile_read(*this, most); }
    bool write(std::span<const std::byte> bytes) override { return cfile_write(*this, bytes); }
    std::optional<u32> seek(i64 offset, SeekFrom origin) override { return cfile_seek(*this, offset, origin); }
    u32 tell() const override { return cfile_tell(*this); }
    u32 length() const override { return static_cast<u32>(data.size()); }
    bool close() override { return cfile_close(*this); }
    using sLendingStream::seek_target;

    std::unique_ptr<File> output;  // null when it is read
    Compression compression = Compression::Stored;
    std::vector<std::byte> data;
    u32 position = 0;
};

enum class CFileMode { Read = 1, Write = 2 };

// Reading loads and decodes the whole file at once (cfile_load); a file opened for writing is replaced when
// cfile_close succeeds.
Ref<sCompFile> cfile_open(std::string_view path, CFileMode mode, Compression compression = Compression::Stored);
Ref<sCompFile> cfile_load(std::string_view path);

// The table and the coded words of a whole file, decoded by the engine's Huffman filter. Empty, with FILE_ERR_RANGE,
// unless `length` bytes come out.
std::optional<std::vector<std::byte>> huff_decompress(std::span<const std::byte> coded, u32 length);
