// The colours of paletted surfaces.
#pragma once

#include <array>
#include <span>

#include "SDK/GEN/Base/Colour.h"
#include "SDK/GEN/Memman/RefCounted.h"

constexpr size_t PALETTE_MAX_ENTRIES = 256;

struct sPalette : sRefCounted {
    std::array<Colour, PALETTE_MAX_ENTRIES> entries{};  // changed by palette_set_entries only
    size_t size = 0;
};

// Of 2, 4, 16 or 256 colours.
Ref<sPalette> palette_create(std::span<const Colour> colours);

// Every surface that has the palette shows the change.
bool palette_set_entries(sPalette& palette, size_t first, std::span<const Colour> colours);
