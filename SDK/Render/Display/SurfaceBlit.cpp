// Fills and copies: queued on the device for a render target, and for a texture that takes what the device drew; done
// in memory for any other surface.
#include "SDK/Render/Display/Device.h"

namespace {

struct sBlit {
    sSurface& destination;
    i32 level;
    sRect to;
    sSurface& source;
    i32 source_level;
    sRect from;
    u32 flags;

    bool keyed() const { return flags & BLIT_COLOUR_KEY && source.desc.flags & SURFACE_COLOUR_KEY; }
};

bool drawn_by_device(const sSurface& surface, i32 level)
{
    return surface.desc.flags & SURFACE_RENDER_TARGET && level == 0 && surface.desc.format->pack && device_draws();
}

void fill_memory(sSurface& surface, i32 level, const sRect& area, u32 pixel)
{
    surface_fetch(surface);
    for (i32 y = area.y; y < area.y + area.height; ++y) {
        u8* row = surface.levels[level].row(y);
        for (i32 x = area.x; x < area.x + area.width; ++x)
            pixel_write(row, x, surface.desc.format->bits, pixel);
    }
    surface_memory_changed(surface);
}

// What the device drew, copied into a plain texture, stays on the device: so a picture can be drawn on the screen and
// taken from there into a texture without being read back.
bool copies_drawing_into_texture(const sBlit& blit)
{
    const sSurfaceDesc& texture = blit.destination.desc;
    return drawn_by_device(blit.source, blit.source_level) && texture.flags & SURFACE_TEXTURE && texture.levels == 1
           && texture.format->pack && !blit.keyed();
}

// The device cannot read the image that it draws to, and knows of a key only in pixels that came from memory.
bool device_can_do(const sBlit& blit)
{
    if (&blit.source == &blit.destination)
        return false;
    return (drawn_by_device(blit.destination, blit.level)
            && !(blit.keyed() && blit.source.desc.flags & SURFACE_RENDER_TARGET))
           || copies_drawing_into_texture(blit);
}

void blit_on_device(const sBlit& blit)
{
    sRect from = blit.from;
    if (blit.flags & BLIT_MIRROR_X)
        from = {from.x + from.width, from.y, -from.width, from.height};
    else if (blit.flags & BLIT_MIRROR_Y)
        from = {from.x, from.y + from.height, from.width, -from.height};
    const Cutout cutout = blit.keyed() ? surface_cutout(blit.source) : Cutout::None;
    const sGpuCopySource source = {&surface_image(blit.source), blit.source_level, from, cutout};
    gpu_copy(surface_target_image(blit.destination), blit.to, source);
}

// Which of `from` source pixels lies under the centre of one of `to` destination pixels.
i32 source_offset(i64 offset, i32 to, i32 from, bool mirrored)
{
    const auto nearest = static_cast<i32>((2 * offset + 1) * from / (2 * i64{to}));
    return mirrored ? from - 1 - nearest : nearest;
}

void blit_row(const sBlit& blit, const u8* source_row, u8* row, const sRect& visible)
{
    const sPixelFormat& source_format = *blit.source.desc.format;
    const sPixelFormat& format = *blit.destination.desc.format;
    for (i32 x = visible.x; x < visible.x + visible.width; ++x) {
        const i32 offset =
            source_offset(i64{x} - blit.to.x, blit.to.width, blit.from.width, blit.flags & BLIT_MIRROR_X);
        const u32 pixel = pixel_read(source_row, blit.from.x + offset, source_format.bits);
        if (blit.keyed() && pixel == blit.source.colour_key)
            continue;
        pixel_write(row, x, format.bits,
                    &format == &source_format ? pixel : format.pack(surface_pixel_colour(blit.source, pixel)));
    }
}

void blit_in_memory(const sBlit& blit, const sRect& visible)
{
    surface_fetch(blit.source);
    surface_fetch(blit.destination);
    const sSurfaceLevel* source = &blit.source.levels[blit.source_level];
    sSurfaceLevel before_overlap{};
    if (&blit.source == &blit.destination)
        source = &(before_overlap = *source);
    const bool mirrored = (blit.flags & (BLIT_MIRROR_X | BLIT_MIRROR_Y)) == BLIT_MIRROR_Y;
    for (i32 y = visible.y; y < visible.y + visible.height; ++y) {
        const i32 offset = source_offset(i64{y} - blit.to.y, blit.to.height, blit.from.height, mirrored);
        blit_row(blit, source->row(blit.from.y + offset), blit.destination.levels[blit.level].row(y), visible);
    }
    if (blit.destination.desc.flags & SURFACE_PALETTED && !blit.destination.palette)
        blit.destination.palette = blit.source.palette;
    surface_memory_changed(blit.destination);
}

}  // namespace

void surface_fill(sSurface& surface, u32 pixel)
{
    surface_fill_rect(surface, surface.bounds(), pixel);
}

void surface_fill_rect(sSurface& surface, const sRect& area, u32 pixel, i32 level)
{
    if (!surface_has_pixels(surface, level))
        return;
    const sRect visible = rect_intersect(area, surface.bounds(level));
    if (visible.empty())
        return;
    if (drawn_by_device(surface, level))
        gpu_fill(surface_target_image(surface), visible, surface_pixel_colour(surface, pixel));
    else
        fill_memory(surface, level, visible, pixel);
}

bool surface_blit(sSurface& destination, i32 level, const sRect& to, sSurface& source, i32 source_level,
                  std::optional<sRect> from, u32 flags)
{
    if (!surface_has_pixels(destination, level) || !surface_has_pixels(source, source_level))
        return fail(ERR_FAILED);
    if (destination.desc.format != source.desc.format && !destination.desc.format->pack)
        return fail(ERR_FAILED);
    const sRect part = from.value_or(source.bounds(source_level));
    if (part.empty())
        return true;
    if (rect_intersect(part, source.bounds(source_level)) != part)
        return fail(ERR_FAILED);

    const sRect area = {to.x, to.y, flags & BLIT_STRETCH_X ? to.width : part.width,
                        flags & BLIT_STRETCH_Y ? to.height : part.height};
    const sRect visible = rect_intersect(area, destination.bounds(level));
    if (visible.empty())
        return true;
    const sBlit blit = {destination, level, area, source, source_level, part, flags};
    device_can_do(blit) ? blit_on_device(blit) : blit_in_memory(blit, visible);
    return true;
}

bool surface_copy(sSurface& destination, i32 level, i32 x, i32 y, sSurface& source, i32 source_level,
                  std::optional<sRect> from, bool use_key)
{
    return surface_blit(destination, level, {x, y, 0, 0}, source, source_level, from, use_key ? BLIT_COLOUR_KEY : 0);
}
