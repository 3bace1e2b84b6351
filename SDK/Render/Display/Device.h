// What the display's sources share among themselves: the link between the engine's records and the graphics device.
#pragma once

#include "Platform/Gpu/Gpu.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Surface.h"

struct sTexture;

// False for the null device and for none: then surfaces exist only in memory.
inline bool device_draws()
{
    return display_get_info().device_class == DeviceClass::Hardware;
}

sDisplayInfo describe_device(DeviceClass device_class);

// The device's copy of a surface, brought up to date. Asking for it as a target makes it the newer one.
sGpuImage& surface_image(sSurface& surface);
sGpuImage& surface_target_image(sSurface& surface);
Cutout surface_cutout(const sSurface& surface);

// Brings the memory up to date. With `surface_memory_changed` after writing to it.
void surface_fetch(sSurface& surface);
void surface_memory_changed(sSurface& surface);

// Frees the device's copy and loses nothing.
void surface_evict(sSurface& surface);

inline bool surface_has_pixels(const sSurface& surface, i32 level)
{
    return level >= 0 && level < surface.desc.levels && !(surface.desc.flags & SURFACE_DEPTH_BUFFER);
}

Colour surface_pixel_colour(const sSurface& surface, u32 pixel);
size_t surface_bytes(const sSurface& surface);

void surfaces_evict_all();
void surfaces_palette_changed(const sPalette& palette);
size_t surfaces_total_bytes();

// Sets the defaults of a new mode. When it follows another, the defaults that were set in that one stay.
void rstate_init_device(bool reopen);
void rstate_unbind_textures();
void rstate_forget_texture(const sTexture& texture);

// Adds the flushed render states.
void rstate_describe(sGpuState& state);

// Adds the target and the viewport. False when primitives have nowhere to go.
bool frame_describe_target(sGpuState& state);
