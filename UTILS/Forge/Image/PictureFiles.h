// A picture in the formats that other programs read.
#pragma once

#include <string>

#include "UTILS/Forge/Image/Image.h"

// 24 bits a pixel; alpha is dropped.
std::string bmp_encode(const Image& image);

std::string png_encode(const Image& image);
