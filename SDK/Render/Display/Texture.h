// The shared texture record, which the texture loader hands out and the render-state cache binds.
#pragma once

#include "SDK/GEN/Objects/List.h"
#include "SDK/Render/Display/Surface.h"

// It leaves the resource registry, the texture stages and the texture list with its last reference.
struct sTexture : sRefCounted {
    explicit sTexture(sSurface& pixels);
    ~sTexture() override;

    Ref<sSurface> surface;
    bool in_use = false;
    u32 frame_stamp;              // the last frame in which it was bound
    i32 finest_level = 0;         // more detailed levels are not drawn
    sListNode* listed = nullptr;  // its place in the texture list
};

// The list of every texture, which the engine's start makes (with the lists running) and its end destroys. A texture
// that outlives the list is simply no longer in it.
bool texture_class_init();
void texture_list_tidyup();
// Whether the list is there: without it no texture can be made.
bool texture_class_started();

// Null, and the surface untouched, while there is no texture list or it cannot grow.
Ref<sTexture> texture_create(sSurface& surface);

// Marks the texture as in use and hands it to the device ahead of the first draw.
void texture_touch(sTexture& texture);
void texture_untouch(sTexture& texture);

// Hands every texture that is in use to the device.
void texture_preload_all();

// How many textures there are now.
size_t texture_count();
