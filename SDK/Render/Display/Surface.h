// Surfaces: the pixels of textures, pictures and render targets. Each keeps its levels in memory, in its own format,
// and so outlives every change of display mode; the device's copy follows by itself.
//
// Fills and blits onto a render target are queued on the device, in order with everything else that is drawn, and are
// cheap enough to plot single pixels with; so is a blit of a render target into a texture of one level. Only a lock of
// a surface that the device wrote has to fetch the picture back.
#pragma once

#include <optional>
#include <vector>

#include "Platform/Rect.h"
#include "SDK/Render/Display/Palette.h"
#include "SDK/Render/Display/PixelFormat.h"

struct sGpuImage;
struct sSurface;

constexpr ErrorCode ERR_SURFACE_REFUSED = 0x2000600B;  // by its `restore` function

constexpr i32 SURFACE_MAX_SIZE = 8192;

// Other bits are hints about where to keep the surface, which this device does not need.
constexpr u32 SURFACE_COLOUR_KEY = 0x8;
constexpr u32 SURFACE_MIPMAPPED = 0x400;
constexpr u32 SURFACE_PALETTED = 0x10000;  // set by creation
constexpr u32 SURFACE_RENDER_TARGET = 0x80000;
constexpr u32 SURFACE_TEXTURE = 0x400000;
constexpr u32 SURFACE_DEPTH_BUFFER = 0x8000000;

struct sSurfaceDesc {
    u32 flags = 0;
    i32 width = 0, height = 0;
    const sPixelFormat* format = nullptr;                      // null for the display's; never a compressed one
    i32 levels = 1;                                            // counts only with SURFACE_MIPMAPPED
    bool (*restore)(sSurface& surface, void* user) = nullptr;  // fills the surface whenever it is made anew
    void (*release)(sSurface& surface, void* user) = nullptr;  // runs when a surface that was made goes
    void* user = nullptr;
};

struct sSurfaceLevel {
    i32 width, height;  // at least 1
    i32 pitch;          // bytes from row to row
    std::vector<u8> pixels;

    u8* row(i32 y) { return pixels.data() + static_cast<size_t>(y) * pitch; }
    const u8* row(i32 y) const { return pixels.data() + static_cast<size_t>(y) * pitch; }
};

struct sSurface : sRefCounted {
    sSurface();
    ~sSurface() override;

    sRect bounds(i32 level = 0) const { return {0, 0, levels[level].width, levels[level].height}; }

    sSurfaceDesc desc;  // its functions and their user may be changed at any time
    Ref<sPalette> palette;
    u32 colour_key = 0;    // a pixel in the surface's format
    i32 finest_level = 0;  // more detailed levels are not drawn

    // The display's own: pixels are reached through a lock.
    std::vector<sSurfaceLevel> levels;
    sGpuImage* image = nullptr;
    enum class Newer { Neither, Memory, Device } newer = Newer::Memory;
};

// All pixels start as 0.
Ref<sSurface> display_create(const sSurfaceDesc& desc);

// Makes the surface anew, without its palette, and has it restored. On failure it stays as it was.
bool surface_set_description(sSurface& surface, const sSurfaceDesc& desc);

void surface_set_colour_key(sSurface& surface, u32 pixel);
void surface_set_palette(sSurface& surface, sPalette* palette);

// 0 when the surface's pixels are not colours.
u32 surface_pack_colour(const sSurface& surface, Colour colour);

enum class LockMode { ReadWrite, ReadOnly, Overwrite };  // Overwrite promises to write every pixel of the area

struct sSurfaceLock {
    u8* pixels;  // the first of the locked area
    i32 pitch;
    i32 width, height;
    LockMode mode;

    template <class Pixel = u8>
    Pixel* row(i32 y) const
    {
        return reinterpret_cast<Pixel*>(pixels + static_cast<ptrdiff_t>(y) * pitch);
    }
};

// Without an area, the whole level. Fails for a level or an area that the surface does not have.
std::optional<sSurfaceLock> surface_lock(sSurface& surface, i32 level = 0, LockMode mode = LockMode::ReadWrite,
                                         std::optional<sRect> area = {});
void surface_unlock(sSurface& surface, sSurfaceLock& lock);

// The pixel is in the surface's format. Whatever lies outside the surface is left out.
void surface_fill(sSurface& surface, u32 pixel);
void surface_fill_rect(sSurface& surface, const sRect& area, u32 pixel, i32 level = 0);

constexpr u32 BLIT_COLOUR_KEY = 0x1;  // leaves out the pixels that equal the source's key
constexpr u32 BLIT_MIRROR_X = 0x4;
constexpr u32 BLIT_MIRROR_Y = 0x8;
constexpr u32 BLIT_STRETCH_X = 0x10;  // without these, the destination has the source's width or height
constexpr u32 BLIT_STRETCH_Y = 0x20;
constexpr u32 BLIT_STRETCH = BLIT_STRETCH_X | BLIT_STRETCH_Y;

// Both convert between formats and clip to the destination. They fail when `from` is not inside the source.
bool surface_blit(sSurface& destination, i32 level, const sRect& to, sSurface& source, i32 source_level,
                  std::optional<sRect> from = {}, u32 flags = 0);
bool surface_copy(sSurface& destination, i32 level, i32 x, i32 y, sSurface& source, i32 source_level,
                  std::optional<sRect> from = {}, bool use_key = false);

struct sBitmap {
    i32 width = 0, height = 0;
    std::vector<Colour> pixels;  // from the top row down

    Colour at(i32 x, i32 y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// What the device has drawn comes with 8 bits to a channel, whatever the surface's format. Empty for a wrong level.
sBitmap surface_copy_to_bitmap(sSurface& surface, i32 level = 0);
