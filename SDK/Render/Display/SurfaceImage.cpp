// Keeps a surface's memory and the device's copy of it in step, each being brought up to date only when it is needed.
#include "SDK/Render/Display/Device.h"

namespace {

using Newer = sSurface::Newer;

bool is_keyed(const sSurface& surface)
{
    return surface.desc.flags & SURFACE_COLOUR_KEY;
}

bool has_own_alpha(const sSurface& surface)
{
    return surface.desc.format->has_alpha();
}

ImageKind image_kind(const sSurface& surface)
{
    if (surface.desc.flags & SURFACE_DEPTH_BUFFER)
        return ImageKind::Depth;
    const bool alpha = has_own_alpha(surface) || is_keyed(surface) || surface.desc.flags & SURFACE_PALETTED;
    return alpha ? ImageKind::WithAlpha : ImageKind::Opaque;
}

// The two signed slopes become red and green, with 128 for none.
Colour bump_colour(u32 pixel)
{
    constexpr u8 SIGN = 0x80;
    return colour_pack(static_cast<u8>(pixel ^ SIGN), static_cast<u8>(pixel >> 8 ^ SIGN), 0);
}

// Pixels that equal the colour key come out with no alpha.
sBitmap level_colours(const sSurface& surface, i32 number)
{
    const sSurfaceLevel& level = surface.levels[number];
    const u32 bits = surface.desc.format->bits;
    const bool keyed = is_keyed(surface);
    sBitmap bitmap = {level.width, level.height, std::vector<Colour>(static_cast<size_t>(level.width) * level.height)};
    Colour* colour = bitmap.pixels.data();
    for (i32 y = 0; y < level.height; ++y) {
        const u8* row = level.row(y);
        for (i32 x = 0; x < level.width; ++x) {
            const u32 pixel = pixel_read(row, x, bits);
            const Colour value = surface_pixel_colour(surface, pixel);
            *colour++ = keyed && pixel == surface.colour_key ? value & COLOUR_RGB_MASK : value;
        }
    }
    return bitmap;
}

sBitmap read_image(sSurface& surface)
{
    sBitmap bitmap = {surface.desc.width, surface.desc.height, {}};
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    gpu_image_read(*surface.image, bitmap.pixels.data());
    return bitmap;
}

}  // namespace

Colour surface_pixel_colour(const sSurface& surface, u32 pixel)
{
    const sPixelFormat& format = *surface.desc.format;
    if (format.unpack)
        return format.unpack(pixel);
    if (format.kind == PixelKind::Bump)
        return bump_colour(pixel);
    return surface.palette ? surface.palette->entries[pixel % PALETTE_MAX_ENTRIES] : COLOUR_BLACK;
}

// Filtering blurs the edge of the key. Where alpha means nothing else, the edge is put back half-way.
Cutout surface_cutout(const sSurface& surface)
{
    if (!is_keyed(surface))
        return Cutout::None;
    return has_own_alpha(surface) ? Cutout::ZeroAlpha : Cutout::BelowHalfAlpha;
}

sGpuImage& surface_image(sSurface& surface)
{
    const sSurfaceDesc& desc = surface.desc;
    if (!surface.image)
        surface.image = gpu_image_create(image_kind(surface), desc.width, desc.height, desc.levels);
    if (surface.newer == Newer::Memory) {
        for (i32 level = 0; surface_has_pixels(surface, level); ++level)
            gpu_image_write(*surface.image, level, level_colours(surface, level).pixels.data());
        surface.newer = Newer::Neither;
    }
    return *surface.image;
}

sGpuImage& surface_target_image(sSurface& surface)
{
    sGpuImage& image = surface_image(surface);
    surface.newer = Newer::Device;
    return image;
}

void surface_fetch(sSurface& surface)
{
    if (surface.newer != Newer::Device)
        return;
    const sBitmap bitmap = read_image(surface);
    for (i32 y = 0; y < bitmap.height; ++y) {
        u8* row = surface.levels[0].row(y);
        for (i32 x = 0; x < bitmap.width; ++x)
            pixel_write(row, x, surface.desc.format->bits, surface_pack_colour(surface, bitmap.at(x, y)));
    }
    surface.newer = Newer::Neither;
}

void surface_memory_changed(sSurface& surface)
{
    surface.newer = Newer::Memory;
}

void surface_evict(sSurface& surface)
{
    surface_fetch(surface);
    gpu_image_destroy(std::exchange(surface.image, nullptr));
    surface.newer = Newer::Memory;
}

sBitmap surface_copy_to_bitmap(sSurface& surface, i32 level)
{
    if (!surface_has_pixels(surface, level))
        return {};
    return level == 0 && surface.newer == Newer::Device ? read_image(surface) : level_colours(surface, level);
}
