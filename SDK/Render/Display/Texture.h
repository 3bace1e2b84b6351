// The shared texture record, which the texture loader hands out and the render-state cache binds.
#pragma once

#include "SDK/Render/Display/Surface.h"

// It leaves the resource registry and the texture stages with its last reference.
struct sTexture : sRefCounted {
    explicit sTexture(sSurface& pixels);
    ~sTexture() override;

    Ref<sSurface> surface;
    bool in_use = false;
    u32 frame_stamp;       // the last frame in which it was bound
    i32 finest_level = 0;  // more detailed levels are not drawn
};

Ref<sTexture> texture_create(sSurface& surface);

// Marks the texture as in use and hands it to the device ahead of the first draw.
void texture_touch(sTexture& texture);
void texture_untouch(sTexture& texture);

// Hands every texture that is in use to the device.
void texture_preload_all();
