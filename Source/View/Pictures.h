// Pictures laid over the screen: still ones in its corners, and sets that are shown one after the other.
#pragma once

#include <optional>
#include <vector>

#include "SDK/Render/Draw2d/ScreenQuad.h"
#include "SDK/Render/Shaders/Shaders.h"

struct sGuiQuad {
    Ref<sTexture> texture;
    Vec2 top_left{}, bottom_right{};  // on a screen 640 pixels wide
};

// From the folder "gui". A quad without its texture is not drawn.
bool gui_quad_create(sGuiQuad& quad, std::string_view texture_name, Vec2 top_left, Vec2 bottom_right);
void gui_quad_draw(const sGuiQuad& quad);
void gui_texture_release(sGuiQuad& quad);

// The demo's two.
void corner_pictures_load();
void corner_pictures_draw();
void corner_pictures_release();

struct sImageSetEntry {
    std::string_view texture_name;
    std::span<const u32> frames;  // each names a part of the texture
};

// It must outlive the sets that are loaded from it.
struct sImageSetDescription {
    std::span<const sImageSetEntry> entries;
    float frame_length;     // seconds
    u32 frames_across = 1;  // a texture is a square grid of frames, numbered row by row
};

struct sImageSet {
    const sImageSetDescription* description;
    ShaderHandle shader;
    std::vector<Ref<sTexture>> textures;
};

std::optional<sImageSet> image_set_load(const sImageSetDescription& description, ShaderHandle shader);

// Draws only when it is given a box. Past the end of the set it takes the last frame, and answers false.
bool image_set_draw_at_time(const sImageSet& set, float time, std::optional<sScreenBox> box);

// Between any two pixel formats. Without an area, as much as both surfaces have.
bool surface_blit_convert(sSurface& destination, sSurface& source, std::optional<sRect> area = {});
