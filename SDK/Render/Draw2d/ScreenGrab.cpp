// Saving what a surface shows as a 24-bit PCX file.
#include "SDK/Render/Draw2d/ScreenGrab.h"

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Streams/Stream.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Surface.h"

namespace {

constexpr u8 PCX_MARK = 10, PCX_VERSION = 5, PCX_RUN_LENGTH = 1, PCX_BITS = 8, PCX_PLANES = 3;
constexpr u16 PCX_IN_COLOUR = 1;
constexpr size_t PCX_PLANES_OFFSET = 65, PCX_HEADER_SIZE = 128;
constexpr u8 RUN_MARK = 0xC0;
constexpr size_t LONGEST_RUN = 63;

void write_header(ByteWriter& out, i32 width, i32 height)
{
    const auto pad_to = [&](size_t size) { out.append(std::vector<std::byte>(size - out.size())); };
    for (const u8 byte : {PCX_MARK, PCX_VERSION, PCX_RUN_LENGTH, PCX_BITS})
        out.write<u8>(byte);
    for (const i32 word : {0, 0, width - 1, height - 1, width, height})
        out.write<u16>(static_cast<u16>(word));
    pad_to(PCX_PLANES_OFFSET);
    out.write<u8>(PCX_PLANES);
    out.write<u16>(static_cast<u16>(width));
    out.write<u16>(PCX_IN_COLOUR);
    pad_to(PCX_HEADER_SIZE);
}

void write_run(ByteWriter& out, u8 byte, size_t count)
{
    if (count == 1 && byte < RUN_MARK)
        return out.write<u8>(byte);
    for (; count > 0; count -= std::min(count, LONGEST_RUN)) {
        out.write<u8>(static_cast<u8>(RUN_MARK + std::min(count, LONGEST_RUN)));
        out.write<u8>(byte);
    }
}

void write_line(ByteWriter& out, const u8* row, i32 width, const sPixelFormat& format)
{
    std::vector<u8> line;
    for (const auto channel : {colour_red, colour_green, colour_blue}) {
        for (i32 x = 0; x < width; ++x)
            line.push_back(channel(format.unpack(pixel_read(row, x, format.bits))));
    }
    for (auto run = line.begin(); run != line.end();) {
        const auto end = std::find_if(run, line.end(), [&](u8 byte) { return byte != *run; });
        write_run(out, *run, end - run);
        run = end;
    }
}

}  // namespace

bool screen_grab_pcx(std::string_view directory, std::string_view name, sSurface* surface, std::optional<sRect> area)
{
    surface = surface ? surface : display_back_buffer();
    const sPixelFormat* format = surface ? surface->desc.format : nullptr;
    if (!format || !format->unpack || (format->bits != 16 && format->bits != 32))
        return false;
    sRect grabbed = area.value_or(surface->bounds());
    grabbed.width &= ~1;
    auto lock = grabbed.empty() ? std::nullopt : surface_lock(*surface, 0, LockMode::ReadOnly, grabbed);
    if (!lock)
        return false;

    ByteWriter out;
    write_header(out, grabbed.width, grabbed.height);
    for (i32 y = 0; y < grabbed.height; ++y)
        write_line(out, lock->row(y), grabbed.width, *format);
    surface_unlock(*surface, *lock);
    const Ref<sStream> file = stream_open(path_join(directory, name), STREAM_WRITE);
    return file && file->write(out.bytes()) && file->close();
}
