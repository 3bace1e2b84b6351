// A picture in the formats that other programs read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "UTILS/Forge/Image/Image.h"

// 24 bits a pixel; alpha is dropped.
std::string bmp_encode(const Image& image);

std::string png_encode(const Image& image);

// Reads back what png_encode writes: 8-bit RGBA rows without filters. Anything else is no picture.
std::optional<Image> png_decode(std::string_view bytes);
