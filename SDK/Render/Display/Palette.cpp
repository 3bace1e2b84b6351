// The colours of paletted surfaces.
#include "SDK/Render/Display/Palette.h"

#include "SDK/Render/Display/Device.h"

Ref<sPalette> palette_create(std::span<const Colour> colours)
{
    constexpr size_t SIZES[] = {2, 4, 16, PALETTE_MAX_ENTRIES};
    if (std::ranges::count(SIZES, colours.size()) == 0)
        return fail(ERR_FAILED);
    Ref<sPalette> palette = make_ref<sPalette>();
    if (palette) {
        palette->size = colours.size();
        std::ranges::copy(colours, palette->entries.begin());
    }
    return palette;
}

bool palette_set_entries(sPalette& palette, size_t first, std::span<const Colour> colours)
{
    if (first > palette.size || colours.size() > palette.size - first)
        return fail(ERR_FAILED);
    std::ranges::copy(colours, palette.entries.begin() + first);
    surfaces_palette_changed(palette);
    return true;
}
