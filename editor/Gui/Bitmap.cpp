#include "editor/Gui/Bitmap.h"

namespace {

constexpr size_t FILE_HEADER = 14, INFO_HEADER_MIN = 40;
constexpr i32 LARGEST = 1024;  // pixels a side; the editor's pictures are far smaller
constexpr u32 CLEAR = 0xFF00FF;

u32 read_u32(std::span<const u8> bytes, size_t at)
{
    return static_cast<u32>(bytes[at]) | static_cast<u32>(bytes[at + 1]) << 8 | static_cast<u32>(bytes[at + 2]) << 16
           | static_cast<u32>(bytes[at + 3]) << 24;
}

u16 read_u16(std::span<const u8> bytes, size_t at)
{
    return static_cast<u16>(bytes[at] | bytes[at + 1] << 8);
}

}  // namespace

std::optional<sBitmap> bitmap_decode(std::span<const u8> file)
{
    if (file.size() < FILE_HEADER + INFO_HEADER_MIN || file[0] != 'B' || file[1] != 'M')
        return std::nullopt;
    const u32 pixels_at = read_u32(file, 10);
    const i32 width = static_cast<i32>(read_u32(file, 18));
    const i32 stored_height = static_cast<i32>(read_u32(file, 22));
    const u16 bits = read_u16(file, 28);
    const u32 compression = read_u32(file, 30);
    const i32 height = stored_height < 0 ? -stored_height : stored_height;
    if (width <= 0 || height <= 0 || width > LARGEST || height > LARGEST || (bits != 24 && bits != 32)
        || compression != 0)
        return std::nullopt;
    const size_t bytes_per_pixel = bits / 8;
    const size_t row = (static_cast<size_t>(width) * bytes_per_pixel + 3) & ~size_t{3};
    if (pixels_at > file.size() || (file.size() - pixels_at) / row < static_cast<size_t>(height))
        return std::nullopt;
    sBitmap bitmap{width, height, std::vector<u32>(static_cast<size_t>(width) * static_cast<size_t>(height))};
    for (i32 y = 0; y < height; ++y) {
        // Rows are stored from the bottom up unless the height is negative.
        const size_t stored_row = static_cast<size_t>(stored_height < 0 ? y : height - 1 - y);
        const u8* in = file.data() + pixels_at + stored_row * row;
        for (i32 x = 0; x < width; ++x, in += bytes_per_pixel) {
            const u32 rgb = static_cast<u32>(in[2]) << 16 | static_cast<u32>(in[1]) << 8 | in[0];
            const u32 abgr = static_cast<u32>(in[0]) << 16 | static_cast<u32>(in[1]) << 8 | in[2];
            bitmap.rgba[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                rgb == CLEAR ? 0 : abgr | 0xFF000000u;
        }
    }
    return bitmap;
}
