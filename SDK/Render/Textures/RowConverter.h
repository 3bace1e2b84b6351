// Turning one row of an image file's planes into the pixels of a surface.
#pragma once

#include <array>
#include <optional>

#include "SDK/Render/Display/Palette.h"
#include "SDK/Render/Display/PixelFormat.h"
#include "SDK/Render/Textures/ImageFormat.h"

// A byte for each pixel; in a mask a bit, the highest first.
using Plane = std::array<u8, IMAGE_MAX_SIDE>;
using Planes = std::array<Plane, IMAGE_MAX_PLANES>;

constexpr size_t PLANE_INDEX = 0, PLANE_INDEX_MASK = 1;
constexpr size_t PLANE_RED = 0, PLANE_GREEN = 1, PLANE_BLUE = 2, PLANE_MASK = 3, PLANE_ALPHA = 4;

struct sRowConverter {
    ImageCode reads;  // the file's code, less the planes that the surface has no use for
    const sPixelFormat* format;
    std::array<Colour, PALETTE_MAX_ENTRIES> palette;
};

// Nothing, with ERR_TEXTURE_BAD_FORMAT, when the one cannot become the other. The caller fills in the palette.
std::optional<sRowConverter> pixconv_choose(ImageCode code, const sPixelFormat& format, u32 load_flags);

// The planes' pixels from `first` up to but not including `end`, to the start of the row.
void pixconv_row(const sRowConverter& converter, const Planes& planes, u8* row, i32 first, i32 end);

// A converted row of a bump map still holds heights where it needs their fall to the next row; the last has none.
void pixconv_finish_bump_row(u8* row, const u8* next_row, i32 width);
