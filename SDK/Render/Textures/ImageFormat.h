// The numbers of the image file format (".ace"), for its readers and writers. See docs/formats/ace.md.
#pragma once

#include <algorithm>
#include <bit>

#include "Platform/Types.h"

constexpr u32 IMAGE_VERSION = 1;
constexpr size_t IMAGE_HEADER_SIZE = 152;
constexpr size_t IMAGE_HEADER_GAP = 96;  // unused bytes between the palette count and the alternative code
constexpr size_t IMAGE_PLANE_RECORD_SIZE = 16;
constexpr size_t IMAGE_PALETTE_RECORD_SIZE = 12;

constexpr u32 IMAGE_MAX_SIDE = 8192;
constexpr u32 IMAGE_MAX_PLANES = 5;
constexpr u32 IMAGE_MAX_PALETTE_BYTES = 1024;

constexpr u32 IMAGE_HAS_MIPS = 0x1;
constexpr u32 IMAGE_HINT_DYNAMIC = 0x2;
constexpr u32 IMAGE_HINT_STATIC = 0x4;
constexpr u32 IMAGE_HINT_OPAQUE = 0x8;
constexpr u32 IMAGE_RAW_LEVELS = 0x10;  // each level is one block of bytes, not rows of planes

// Files hold Indexed8, Height, MaskedIndexed8, Rgb, MaskedRgb, Rgba or a Dxt code.
enum class ImageCode : u32 {
    Indexed1 = 1,
    Indexed2,
    Indexed4,
    Indexed8,
    Height = 8,
    MaskedIndexed1,
    MaskedIndexed2,
    MaskedIndexed4,
    MaskedIndexed8,
    HeightWithoutBump,
    Rgb,
    Rgb16,
    MaskedRgb,
    Rgba,
    Dxt1,
    Dxt2,
    Dxt3,
    Dxt4,
    Dxt5,
};

enum class ImagePaletteKind : u32 { Rgb = 7, Rgba = 8 };

constexpr bool image_code_is_indexed(ImageCode code)
{
    return code == ImageCode::Indexed8 || code == ImageCode::MaskedIndexed8;
}

constexpr bool image_code_is_rgb(ImageCode code)
{
    return code == ImageCode::Rgb || code == ImageCode::MaskedRgb || code == ImageCode::Rgba;
}

constexpr bool image_code_is_dxt(ImageCode code)
{
    return code >= ImageCode::Dxt1 && code <= ImageCode::Dxt5;
}

// The length of a mip chain follows the width alone.
constexpr u32 image_chain_length(u32 width)
{
    return static_cast<u32>(std::bit_width(width));
}

// Rounds down, so a mask whose width is no multiple of 8 lacks its last bits.
constexpr size_t image_row_bytes(u32 width, u32 bits_per_pixel)
{
    return std::max<size_t>(1, size_t{width} * bits_per_pixel / 8);
}
