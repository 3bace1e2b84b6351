// Streams: how the engine reads and writes files. A data file begins with a stream header that says how it is
// compressed; neither the header nor the compression shows in the data, or in positions.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Files.h"
#include "SDK/GEN/Memman/RefCounted.h"

constexpr ErrorCode FILE_ERR_REFUSED = 0x20004001;      // by the operating system
constexpr ErrorCode FILE_ERR_UNSUPPORTED = 0x20004002;  // by this kind of stream or filter
constexpr ErrorCode FILE_ERR_CLOSE = 0x20004003;
constexpr ErrorCode FILE_ERR_BAD_PATH = 0x20004004;
constexpr ErrorCode FILE_ERR_WRITE = 0x20004006;
constexpr ErrorCode FILE_ERR_RANGE = 0x20004007;  // a position outside the data, or data that ends too soon
constexpr ErrorCode FILE_ERR_HEADER = 0x20004008;

// The open mode. Without a creation bit, reading opens an existing file and writing replaces it.
constexpr u32 STREAM_READ = 0x00010000;
constexpr u32 STREAM_WRITE = 0x00020000;
constexpr u32 STREAM_OPEN_EXISTING = 0x00100000;
constexpr u32 STREAM_CREATE_NEW = 0x00200000;
constexpr u32 STREAM_CREATE_ALWAYS = 0x00400000;
constexpr u32 STREAM_HAS_HEADER = 0x40000000;
constexpr u32 STREAM_READ_DATA = STREAM_READ | STREAM_HAS_HEADER;
constexpr u32 STREAM_WRITE_DATA = STREAM_WRITE | STREAM_HAS_HEADER;

// A buffer is given as a size in bytes, or as one of these. Neither is larger than the file that is read.
constexpr i32 STREAM_BUFFER_NONE = 0;
constexpr i32 STREAM_BUFFER_LARGE = -1;
constexpr i32 STREAM_BUFFER_SMALL = -2;

enum class Compression : u8 {
    Stored = '@',
    Huffman = 'B',  // the engine only reads it
    Deflate = 'F',
};

enum class SeekFrom { Start, End, Current };

struct sStreamInfo {
    sFileStatus status;
    Compression compression;
};

// What a kind of stream cannot do fails with ERR_BAD_ARGUMENT.
struct sStream : sRefCounted {
    // The bytes read: fewer only at the end of the data.
    virtual std::optional<size_t> read(std::span<std::byte> bytes);
    // Consumes up to `most` bytes and lends them until the next call; none at the end. For buffered streams.
    virtual std::optional<std::span<const std::byte>> fill(size_t most);
    // All or nothing.
    virtual bool write(std::span<const std::byte> bytes);
    // The new position. Compressed data can only be rewound, or passed over forwards.
    virtual std::optional<u32> seek(i64 offset, SeekFrom origin = SeekFrom::Start) = 0;
    virtual u32 tell() const = 0;
    virtual u32 length() const = 0;
    // From now on the data is this part of the file.
    virtual bool set_range(u32 offset, u32 length);
    virtual std::optional<sStreamInfo> get_info();
    virtual bool set_info(const sFileStatus& status);
    virtual bool flush() { return true; }
    // A written file takes its name only when this succeeds: one that is released without it leaves the old file.
    [[nodiscard]] virtual bool close() { return true; }

    // Fails with FILE_ERR_RANGE when the data ends first.
    bool read_exact(std::span<std::byte> bytes);
    bool skip(u32 count) { return seek(count, SeekFrom::Current).has_value(); }

protected:
    // Where a seek leads, if that is inside the data.
    std::optional<u32> seek_target(i64 offset, SeekFrom origin) const;
};

// `compression` is for writing; a file that is read has its own. It takes both buffers to see through compression.
Ref<sStream> stream_open(std::string_view name, u32 mode, Compression compression = Compression::Stored,
                         i32 data_buffer = STREAM_BUFFER_LARGE, i32 file_buffer = STREAM_BUFFER_SMALL);

// All the data of a file, decoded.
std::optional<std::string> stream_read_file(std::string_view name, u32 mode = STREAM_READ_DATA);
[[nodiscard]] bool stream_write_file(std::string_view name, std::span<const std::byte> data,
                                     Compression compression = Compression::Stored);
[[nodiscard]] bool stream_copy_file(std::string_view from, std::string_view to, Compression compression);

// A big-endian word; all ones when it fails.
bool read_be_u32(sStream& stream, u32& value);

// The name inside the folder, which may be empty and need not end in a slash.
std::string path_join(std::string_view folder, std::string_view name);

// The counted start of the file layer: the memory manager and the resource registry. Streams need only a heap.
bool fileio_init();
void fileio_tidyup();
