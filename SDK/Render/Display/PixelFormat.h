// The catalogue of pixel formats, and single colours to and from them.
#pragma once

#include "SDK/GEN/Base/Colour.h"
#include "SDK/GEN/Base/Errors.h"

constexpr ErrorCode ERR_UNKNOWN_PIXEL_FORMAT = 0x2000600A;

// Channels are named from the highest bit down.
enum class PixelId : u16 {
    Unknown,
    Palette1,
    Palette2,
    Palette4,
    Palette8,
    R3G3B2,
    B2G3R3,
    X1R5G5B5,
    X1B5G5R5,
    R5G6B5,
    B5G6R5,
    A1R5G5B5,
    A1B5G5R5,
    A4R4G4B4,
    A4B4G4R4,
    R8G8B8,
    B8G8R8,
    X8R8G8B8,
    X8B8G8R8,
    A8R8G8B8,
    A8B8G8R8,
    Bump,
    Dxt1,
    Dxt2,
    Dxt3,
    Dxt4,
    Dxt5,
    Depth16,
    Depth24,
    Depth32,
};

enum class PixelKind : u16 { Other, Paletted, Opaque, OneBitAlpha, Alpha, Depth, Bump, Compressed };

// Only the catalogue holds these, so a format may be kept and compared by its address.
struct sPixelFormat {
    PixelId id;
    PixelKind kind;
    u32 bits;
    u32 red_mask, green_mask, blue_mask, alpha_mask;
    u32 (*pack)(Colour colour);  // both null unless the pixels are colours
    Colour (*unpack)(u32 pixel);

    bool has_alpha() const { return alpha_mask != 0; }
};

const sPixelFormat& pixfmt_get(PixelId id);

// The format whose pixels are colours of this layout. Null, with ERR_UNKNOWN_PIXEL_FORMAT, when there is none.
const sPixelFormat* pixfmt_lookup(u32 bits, u32 red_mask, u32 green_mask, u32 blue_mask, u32 alpha_mask);

// Pixel x of a row. Pixels of less than a byte start at its highest bit; those of more are little-endian.
inline u32 pixel_read(const u8* row, i32 x, u32 bits)
{
    const size_t bit = static_cast<size_t>(x) * bits;
    const u8* bytes = row + bit / 8;
    switch (bits) {
    case 32: return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | u32{bytes[3]} << 24;
    case 24: return bytes[0] | bytes[1] << 8 | bytes[2] << 16;
    case 16: return bytes[0] | bytes[1] << 8;
    default: return bytes[0] >> (8 - bits - bit % 8) & ((1u << bits) - 1);
    }
}

void pixel_write(u8* row, i32 x, u32 bits, u32 pixel);
