// The editor's small pictures, which the plug-in shows on its toolbar and the game as the pointer: uncompressed
// bitmaps of 24 or 32 bits a pixel drawn on pure magenta, which is clear. Their edges are drawn soft, over the magenta,
// so a pixel's share of magenta becomes its transparency; the pictures use no purple of their own.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Types.h"

struct sBitmap {
    i32 width, height;
    std::vector<u32> rgba;  // 0xAABBGGRR, from the top row down
};

namespace bitmap_detail {

constexpr size_t FILE_HEADER = 14, INFO_HEADER_MIN = 40;
constexpr i32 LARGEST = 1024;  // pixels a side; the editor's pictures are far smaller

inline u32 read_u32(std::span<const u8> bytes, size_t at)
{
    return static_cast<u32>(bytes[at]) | static_cast<u32>(bytes[at + 1]) << 8 | static_cast<u32>(bytes[at + 2]) << 16
           | static_cast<u32>(bytes[at + 3]) << 24;
}

inline u16 read_u16(std::span<const u8> bytes, size_t at)
{
    return static_cast<u16>(bytes[at] | bytes[at + 1] << 8);
}

}  // namespace bitmap_detail

// The colour that was drawn over the magenta, with the share of it that covered the pixel as its alpha.
constexpr u32 bitmap_key_out(u8 red, u8 green, u8 blue)
{
    const int magenta = std::max(0, std::min<int>(red, blue) - green);
    if (magenta >= 255)
        return 0;
    const int alpha = 255 - magenta;
    const auto drawn = [&](int value, int key) { return static_cast<u32>((value * 255 - key * magenta) / alpha); };
    return static_cast<u32>(alpha) << 24 | drawn(blue, 255) << 16 | drawn(green, 0) << 8 | drawn(red, 255);
}

// Nothing for a file that is not such a picture or that is shorter than its header says.
inline std::optional<sBitmap> bitmap_decode(std::span<const u8> file)
{
    using namespace bitmap_detail;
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
        for (i32 x = 0; x < width; ++x, in += bytes_per_pixel)
            bitmap.rgba[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                bitmap_key_out(in[2], in[1], in[0]);
    }
    return bitmap;
}
