// Pictures for a person to look at.
#pragma once

#include <span>
#include <string>

#include "Platform/Types.h"

// The pixels are 0xAARRGGBB, from the top row down; alpha is dropped.
void write_png(const std::string& path, i32 width, i32 height, std::span<const u32> pixels);
