// Decoding block-compressed images, which the device cannot show as they are.
#pragma once

#include <array>

#include "SDK/GEN/Base/Colour.h"
#include "SDK/Render/Textures/ImageFormat.h"

constexpr u32 DXT_BLOCK_SIDE = 4;

constexpr size_t dxt_block_size(ImageCode code)
{
    return code == ImageCode::Dxt1 ? 8 : 16;
}

constexpr size_t dxt_blocks_across(u32 pixels)
{
    return std::max(1u, (pixels + DXT_BLOCK_SIDE - 1) / DXT_BLOCK_SIDE);
}

constexpr size_t dxt_level_size(ImageCode code, u32 width, u32 height)
{
    return dxt_blocks_across(width) * dxt_blocks_across(height) * dxt_block_size(code);
}

// One row of one block.
std::array<Colour, DXT_BLOCK_SIDE> dxt_decode_row(ImageCode code, const u8* block, u32 row);
