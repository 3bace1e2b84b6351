// The catalogue of pixel formats, and single colours to and from them.
#include "SDK/Render/Display/PixelFormat.h"

#include <bit>
#include <iterator>

namespace {

constexpr int CHANNEL_BITS = 8;

template <u32 MASK>
constexpr u32 narrow(u8 channel)
{
    if constexpr (MASK == 0)
        return 0;
    else
        return u32{channel} >> (CHANNEL_BITS - std::popcount(MASK)) << std::countr_zero(MASK);
}

// A channel that the format lacks is full. Five and six bits are filled up with their lowest bits.
template <u32 MASK>
constexpr u8 widen(u32 pixel)
{
    if constexpr (MASK == 0) {
        return 255;
    } else {
        const u32 x = (pixel & MASK) >> std::countr_zero(MASK);
        switch (std::popcount(MASK)) {
        case 1: return static_cast<u8>(x * 255);
        case 2: return static_cast<u8>(x * 85);
        case 3: return static_cast<u8>(x << 5 | x << 2 | (x & 3));
        case 4: return static_cast<u8>(x * 17);
        case 5: return static_cast<u8>(x << 3 | (x & 7));
        case 6: return static_cast<u8>(x << 2 | (x & 3));
        default: return static_cast<u8>(x);
        }
    }
}

template <u32 RED, u32 GREEN, u32 BLUE, u32 ALPHA = 0>
constexpr sPixelFormat direct(PixelId id, u32 bits)
{
    constexpr PixelKind kind = ALPHA == 0                  ? PixelKind::Opaque
                               : std::popcount(ALPHA) == 1 ? PixelKind::OneBitAlpha
                                                           : PixelKind::Alpha;
    const auto pack = [](Colour colour) {
        return narrow<RED>(colour_red(colour)) | narrow<GREEN>(colour_green(colour)) | narrow<BLUE>(colour_blue(colour))
               | narrow<ALPHA>(colour_alpha(colour));
    };
    const auto unpack = [](u32 pixel) {
        return colour_pack(widen<RED>(pixel), widen<GREEN>(pixel), widen<BLUE>(pixel), widen<ALPHA>(pixel));
    };
    return {id, kind, bits, RED, GREEN, BLUE, ALPHA, pack, unpack};
}

constexpr sPixelFormat other(PixelId id, PixelKind kind, u32 bits, u32 first_mask = 0, u32 second_mask = 0)
{
    return {id, kind, bits, first_mask, second_mask, 0, 0, nullptr, nullptr};
}

// In the order of the ids.
constexpr sPixelFormat CATALOGUE[] = {
    other(PixelId::Unknown, PixelKind::Other, 0),
    other(PixelId::Palette1, PixelKind::Paletted, 1),
    other(PixelId::Palette2, PixelKind::Paletted, 2),
    other(PixelId::Palette4, PixelKind::Paletted, 4),
    other(PixelId::Palette8, PixelKind::Paletted, 8),
    direct<0xE0, 0x1C, 0x03>(PixelId::R3G3B2, 8),
    direct<0x07, 0x38, 0xC0>(PixelId::B2G3R3, 8),
    direct<0x7C00, 0x03E0, 0x001F>(PixelId::X1R5G5B5, 16),
    direct<0x001F, 0x03E0, 0x7C00>(PixelId::X1B5G5R5, 16),
    direct<0xF800, 0x07E0, 0x001F>(PixelId::R5G6B5, 16),
    direct<0x001F, 0x07E0, 0xF800>(PixelId::B5G6R5, 16),
    direct<0x7C00, 0x03E0, 0x001F, 0x8000>(PixelId::A1R5G5B5, 16),
    direct<0x001F, 0x03E0, 0x7C00, 0x8000>(PixelId::A1B5G5R5, 16),
    direct<0x0F00, 0x00F0, 0x000F, 0xF000>(PixelId::A4R4G4B4, 16),
    direct<0x000F, 0x00F0, 0x0F00, 0xF000>(PixelId::A4B4G4R4, 16),
    direct<0xFF0000, 0x00FF00, 0x0000FF>(PixelId::R8G8B8, 24),
    direct<0x0000FF, 0x00FF00, 0xFF0000>(PixelId::B8G8R8, 24),
    direct<0xFF0000, 0x00FF00, 0x0000FF>(PixelId::X8R8G8B8, 32),
    direct<0x0000FF, 0x00FF00, 0xFF0000>(PixelId::X8B8G8R8, 32),
    direct<0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000>(PixelId::A8R8G8B8, 32),
    direct<0x0000FF, 0x00FF00, 0xFF0000, 0xFF000000>(PixelId::A8B8G8R8, 32),
    other(PixelId::Bump, PixelKind::Bump, 16, 0x00FF, 0xFF00),
    other(PixelId::Dxt1, PixelKind::Compressed, 0),
    other(PixelId::Dxt2, PixelKind::Compressed, 0),
    other(PixelId::Dxt3, PixelKind::Compressed, 0),
    other(PixelId::Dxt4, PixelKind::Compressed, 0),
    other(PixelId::Dxt5, PixelKind::Compressed, 0),
    other(PixelId::Depth16, PixelKind::Depth, 16),
    other(PixelId::Depth24, PixelKind::Depth, 24),
    other(PixelId::Depth32, PixelKind::Depth, 32),
};

}  // namespace

const sPixelFormat& pixfmt_get(PixelId id)
{
    const auto index = static_cast<size_t>(id);
    return CATALOGUE[index < std::size(CATALOGUE) ? index : 0];
}

const sPixelFormat* pixfmt_lookup(u32 bits, u32 red_mask, u32 green_mask, u32 blue_mask, u32 alpha_mask)
{
    for (const sPixelFormat& format : CATALOGUE) {
        if (format.pack && format.bits == bits && format.red_mask == red_mask && format.green_mask == green_mask
            && format.blue_mask == blue_mask && format.alpha_mask == alpha_mask)
            return &format;
    }
    return fail(ERR_UNKNOWN_PIXEL_FORMAT);
}

void pixel_write(u8* row, i32 x, u32 bits, u32 pixel)
{
    const size_t bit = static_cast<size_t>(x) * bits;
    u8* bytes = row + bit / 8;
    if (bits < 8) {
        const size_t shift = 8 - bits - bit % 8;
        const u32 mask = ((1u << bits) - 1) << shift;
        *bytes = static_cast<u8>((*bytes & ~mask) | (pixel << shift & mask));
        return;
    }
    for (u32 written = 0; written < bits; written += 8)
        *bytes++ = static_cast<u8>(pixel >> written);
}
