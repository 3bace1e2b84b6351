// Opening streams, whole files, and the start and end of the file layer.

#include <algorithm>

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Base/Module.h"
#include "SDK/GEN/Streams/Filter.h"
#include "SDK/GEN/Streams/FilteredStream.h"
#include "SDK/GEN/Streams/Journal.h"
#include "SDK/GEN/Streams/Registry.h"

namespace {

constexpr size_t LARGE_BUFFER_SIZE = 65536;
constexpr size_t SMALL_BUFFER_SIZE = 16384;

size_t buffer_size(i32 wanted, const FileStream& file, u32 length)
{
    if (wanted != STREAM_BUFFER_LARGE && wanted != STREAM_BUFFER_SMALL)
        return static_cast<size_t>(std::max(wanted, 1));
    const size_t most = wanted == STREAM_BUFFER_LARGE ? LARGE_BUFFER_SIZE : SMALL_BUFFER_SIZE;
    return file.writable() ? most : std::clamp<size_t>(length, 1, most);
}

// Hands over the rest of the data, piece by piece.
template <class Take>
bool drain(sStream& stream, Take take)
{
    for (;;) {
        const auto piece = stream.fill(SIZE_MAX);
        if (!piece || piece->empty())
            return piece.has_value();
        if (!take(*piece))
            return false;
    }
}

void close_journal()
{
    if (replay_state() == ReplayState::Recording)
        replay_record_stop();
    else if (replay_state() == ReplayState::Playing)
        replay_play_stop();
}

constexpr sModuleStep STEPS[] = {
    {mem_init, mem_tidyup}, {filters_init, filters_tidyup}, {res_init, res_tidyup}, {nullptr, close_journal}};
constinit CountedModule file_layer(STEPS);

}  // namespace

Ref<sStream> stream_open(std::string_view name, u32 mode, Compression compression, i32 data_buffer, i32 file_buffer)
{
    const Ref<FileStream> file = FileStream::open(name, mode, compression);
    if (!file || (data_buffer == STREAM_BUFFER_NONE && file_buffer == STREAM_BUFFER_NONE))
        return file;

    const i32 wanted = file_buffer != STREAM_BUFFER_NONE ? file_buffer : data_buffer;
    Ref<BufferedStream> buffered = make_ref<BufferedStream>(file, buffer_size(wanted, *file, file->length()));
    if (!buffered || data_buffer == STREAM_BUFFER_NONE || file_buffer == STREAM_BUFFER_NONE
        || file->header().compression == Compression::Stored)
        return buffered;
    return filtered_stream_create(std::move(buffered), buffer_size(data_buffer, *file, file->header().data_length));
}

std::optional<std::string> stream_read_file(std::string_view name, u32 mode)
{
    const Ref<sStream> stream = stream_open(name, mode, Compression::Stored, STREAM_BUFFER_LARGE, STREAM_BUFFER_LARGE);
    std::string data;
    const auto append = [&](std::span<const std::byte> piece) {
        data += text_of(piece);
        return true;
    };
    if (!stream || !drain(*stream, append))
        return std::nullopt;
    return data;
}

bool stream_write_file(std::string_view name, std::span<const std::byte> data, Compression compression)
{
    const Ref<sStream> stream = stream_open(name, STREAM_WRITE_DATA, compression);
    return stream && stream->write(data) && stream->close();
}

bool stream_copy_file(std::string_view from, std::string_view to, Compression compression)
{
    const Ref<sStream> source = stream_open(from, STREAM_READ_DATA);
    const Ref<sStream> copy = source ? stream_open(to, STREAM_WRITE_DATA, compression) : nullptr;
    return copy && drain(*source, [&](std::span<const std::byte> piece) { return copy->write(piece); })
           && copy->close();
}

bool read_be_u32(sStream& stream, u32& value)
{
    std::array<std::byte, sizeof value> bytes;
    const bool read = stream.read_exact(bytes);
    value = read ? load_number<u32>(bytes.data(), std::endian::big) : UINT32_MAX;
    return read;
}

std::string path_join(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    if (!path.empty() && !path.ends_with('/') && !path.ends_with('\\'))
        path += '/';
    return path.append(name);
}

bool fileio_init()
{
    return file_layer.init();
}

void fileio_tidyup()
{
    file_layer.tidyup();
}
