// Streams: how the engine reads and writes files.
#include "SDK/GEN/Streams/Stream.h"

std::optional<size_t> sStream::read(std::span<std::byte>)
{
    return fail(ERR_BAD_ARGUMENT);
}

std::optional<std::span<const std::byte>> sStream::fill(size_t)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sStream::write(std::span<const std::byte>)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sStream::set_range(u32, u32)
{
    return fail(ERR_BAD_ARGUMENT);
}

std::optional<sStreamInfo> sStream::get_info()
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sStream::set_info(const sFileStatus&)
{
    return fail(ERR_BAD_ARGUMENT);
}

bool sStream::read_exact(std::span<std::byte> bytes)
{
    const std::optional<size_t> count = read(bytes);
    return count && (*count == bytes.size() || fail(FILE_ERR_RANGE));
}

std::optional<u32> sStream::seek_target(i64 offset, SeekFrom origin) const
{
    const i64 from = origin == SeekFrom::Start ? 0 : origin == SeekFrom::End ? length() : tell();
    if (offset < -from || offset > length() - from)
        return fail(FILE_ERR_RANGE);
    return static_cast<u32>(from + offset);
}
