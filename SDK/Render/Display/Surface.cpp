// Surfaces: the pixels of textures, pictures and render targets.
#include "SDK/Render/Display/Surface.h"

#include <bit>
#include <unordered_set>

#include "SDK/Render/Display/Device.h"

namespace {

constexpr u32 ROW_ALIGNMENT_BITS = 32;

std::unordered_set<sSurface*> live_surfaces;

// Fills in what the caller left open. Nothing when no such surface can be made.
std::optional<sSurfaceDesc> completed(sSurfaceDesc desc)
{
    if (!desc.format)
        desc.format = desc.flags & SURFACE_DEPTH_BUFFER ? &pixfmt_get(PixelId::Depth16) : display_pixel_format();
    if (!desc.format || desc.format->bits == 0)
        return fail(ERR_FAILED);
    if (std::min(desc.width, desc.height) < 1 || std::max(desc.width, desc.height) > SURFACE_MAX_SIZE)
        return fail(ERR_FAILED);
    const auto full_chain = static_cast<i32>(std::bit_width(static_cast<u32>(std::max(desc.width, desc.height))));
    desc.levels = desc.flags & SURFACE_MIPMAPPED ? std::clamp(desc.levels, 1, full_chain) : 1;
    desc.flags &= ~(SURFACE_PALETTED | SURFACE_DEPTH_BUFFER);
    if (desc.format->kind == PixelKind::Paletted)
        desc.flags |= SURFACE_PALETTED;
    if (desc.format->kind == PixelKind::Depth)
        desc.flags |= SURFACE_DEPTH_BUFFER;
    return desc;
}

// A depth buffer has no copy in memory.
sSurfaceLevel make_level(const sSurfaceDesc& desc, i32 number)
{
    sSurfaceLevel level = {level_size(desc.width, number), level_size(desc.height, number), 0, {}};
    if (desc.flags & SURFACE_DEPTH_BUFFER)
        return level;
    const u32 words = (level.width * desc.format->bits + ROW_ALIGNMENT_BITS - 1) / ROW_ALIGNMENT_BITS;
    level.pitch = static_cast<i32>(words * sizeof(u32));
    level.pixels.resize(static_cast<size_t>(level.pitch) * level.height);
    return level;
}

void make_levels(sSurface& surface, const sSurfaceDesc& desc)
{
    gpu_image_destroy(std::exchange(surface.image, nullptr));
    surface.newer = sSurface::Newer::Memory;
    surface.desc = desc;
    surface.palette = nullptr;
    surface.levels.clear();
    for (i32 number = 0; number < desc.levels; ++number)
        surface.levels.push_back(make_level(desc, number));
}

}  // namespace

sSurface::sSurface()
{
    live_surfaces.insert(this);
}

sSurface::~sSurface()
{
    if (desc.release)
        desc.release(*this, desc.user);
    gpu_image_destroy(image);
    live_surfaces.erase(this);
}

Ref<sSurface> display_create(const sSurfaceDesc& desc)
{
    const std::optional<sSurfaceDesc> complete = completed(desc);
    Ref<sSurface> surface = complete ? make_ref<sSurface>() : nullptr;
    if (!surface)
        return nullptr;
    make_levels(*surface, *complete);
    if (desc.restore && !desc.restore(*surface, desc.user)) {
        surface->desc.release = nullptr;
        return fail(ERR_SURFACE_REFUSED);
    }
    return surface;
}

bool surface_set_description(sSurface& surface, const sSurfaceDesc& desc)
{
    const std::optional<sSurfaceDesc> complete = completed(desc);
    if (!complete)
        return false;
    make_levels(surface, *complete);
    if (complete->restore)
        complete->restore(surface, complete->user);
    return true;
}

void surface_set_colour_key(sSurface& surface, u32 pixel)
{
    surface_evict(surface);  // the device's copy holds the key in its alpha
    surface.colour_key = pixel;
    surface.desc.flags |= SURFACE_COLOUR_KEY;
}

void surface_set_palette(sSurface& surface, sPalette* palette)
{
    surface.palette = palette;
    if (surface.desc.flags & SURFACE_PALETTED)
        surface_memory_changed(surface);
}

u32 surface_pack_colour(const sSurface& surface, Colour colour)
{
    return surface.desc.format->pack ? surface.desc.format->pack(colour) : 0;
}

std::optional<sSurfaceLock> surface_lock(sSurface& surface, i32 level, LockMode mode, std::optional<sRect> area)
{
    if (!surface_has_pixels(surface, level))
        return fail(ERR_FAILED);
    const sRect whole = surface.bounds(level);
    const sRect locked = area.value_or(whole);
    if (locked.empty() || rect_intersect(locked, whole) != locked)
        return fail(ERR_FAILED);
    if (mode != LockMode::Overwrite || locked != whole || level != 0)
        surface_fetch(surface);
    if (mode != LockMode::ReadOnly)
        surface_memory_changed(surface);
    sSurfaceLevel& pixels = surface.levels[level];
    u8* first = pixels.row(locked.y) + locked.x * surface.desc.format->bits / 8;
    return sSurfaceLock{first, pixels.pitch, locked.width, locked.height, mode};
}

void surface_unlock(sSurface& surface, sSurfaceLock& lock)
{
    if (lock.pixels && lock.mode != LockMode::ReadOnly)
        surface_memory_changed(surface);
    lock = {};
}

void surfaces_evict_all()
{
    for (sSurface* surface : live_surfaces)
        surface_evict(*surface);
}

void surfaces_palette_changed(const sPalette& palette)
{
    for (sSurface* surface : live_surfaces) {
        if (surface->palette.get() == &palette)
            surface_set_palette(*surface, surface->palette.get());
    }
}

size_t surfaces_total_bytes()
{
    size_t bytes = 0;
    for (const sSurface* surface : live_surfaces)
        bytes += surface_bytes(*surface);
    return bytes;
}

size_t surface_bytes(const sSurface& surface)
{
    size_t bytes = 0;
    for (const sSurfaceLevel& level : surface.levels)
        bytes += level.pixels.size();
    return bytes;
}
