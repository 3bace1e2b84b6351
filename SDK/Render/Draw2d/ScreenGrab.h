// Saving what a surface shows as a 24-bit PCX file.
#pragma once

#include <optional>
#include <string_view>

#include "Platform/Rect.h"

struct sSurface;

// Without a surface, the frame. It must have 16 or 32 bits a pixel, and an odd width loses its last column.
bool screen_grab_pcx(std::string_view directory, std::string_view name, sSurface* surface = nullptr,
                     std::optional<sRect> area = {});
