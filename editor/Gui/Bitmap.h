// The editor's small pictures: uncompressed bitmaps of 24 or 32 bits a pixel, in which pure magenta is clear.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Platform/Types.h"

struct sBitmap {
    i32 width, height;
    std::vector<u32> rgba;  // 0xAABBGGRR, from the top row down
};

// Nothing for a file that is not such a picture or that is shorter than its header says.
std::optional<sBitmap> bitmap_decode(std::span<const u8> file);
