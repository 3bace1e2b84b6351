// Pictures laid over the screen: still ones in its corners, and sets that are shown one after the other.
#include "Source/View/Pictures.h"

#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Draw2d/Font.h"
#include "SDK/Render/Draw2d/SegmentFont.h"
#include "Source/View/GameDisplay.h"

namespace {

constexpr sUvBox WHOLE_TEXTURE = {0.0f, 0.0f, 1.0f, 1.0f};

sGuiQuad corner_picture, version_picture;

void draw_picture(ShaderHandle shader, sTexture& texture, sScreenBox box, sUvBox part)
{
    sScreenVertex vertices[QUAD_VERTEX_COUNT];
    screen_quad_textured(vertices, COLOUR_WHITE, box, part, 0.0f, 1.0f);
    font_reset_draw_state();
    shader_apply(shader, sTextureBinding{&texture, filter_linear, 0.0f});
    drawprim_draw(Primitive::Triangles, vertices);
    render_restore_states();
}

void draw_frame(const sImageSet& set, size_t entry, u32 frame, sScreenBox box)
{
    const u32 across = set.description->frames_across;
    const float side = 1.0f / across;
    const Vec2 corner = {frame % across * side, frame / across * side};
    draw_picture(set.shader, *set.textures[entry], box, {corner.x, corner.y, corner.x + side, corner.y + side});
}

}  // namespace

bool gui_quad_create(sGuiQuad& quad, std::string_view texture_name, Vec2 top_left, Vec2 bottom_right)
{
    quad = {texture_load("gui\\", texture_name, TextureType::Argb), top_left, bottom_right};
    return quad.texture != nullptr;
}

void gui_quad_draw(const sGuiQuad& quad)
{
    if (!quad.texture)
        return;
    const float scale = static_cast<float>(display_bounds().width) / FRONT_END_RESOLUTION.width;
    const Vec2 corner = quad.top_left * scale, size = (quad.bottom_right - quad.top_left) * scale;
    draw_picture(shader_blend_atex_diff, *quad.texture, {corner.x, corner.y, size.x, size.y}, WHOLE_TEXTURE);
}

void gui_texture_release(sGuiQuad& quad)
{
    quad.texture = nullptr;
}

void corner_pictures_load()
{
    gui_quad_create(corner_picture, "corner.ace", {10.0f, 342.0f}, {138.0f, 470.0f});
    gui_quad_create(version_picture, "version.ace", {502.0f, 438.0f}, {630.0f, 470.0f});
}

void corner_pictures_draw()
{
    gui_quad_draw(corner_picture);
    gui_quad_draw(version_picture);
}

void corner_pictures_release()
{
    gui_texture_release(corner_picture);
    gui_texture_release(version_picture);
}

std::optional<sImageSet> image_set_load(const sImageSetDescription& description, ShaderHandle shader)
{
    sImageSet set = {&description, shader, {}};
    for (const sImageSetEntry& entry : description.entries) {
        if (entry.frames.empty() || !set.textures.emplace_back(shader_load_texture(shader, 0, entry.texture_name)))
            return std::nullopt;
    }
    return set.textures.empty() ? std::nullopt : std::optional(std::move(set));
}

bool image_set_draw_at_time(const sImageSet& set, float time, std::optional<sScreenBox> box)
{
    const std::span<const sImageSetEntry> entries = set.description->entries;
    float frames_in = std::max(time / set.description->frame_length, 0.0f);
    size_t entry = 0;
    while (entry + 1 < entries.size() && frames_in >= entries[entry].frames.size())
        frames_in -= entries[entry++].frames.size();

    const std::span<const u32> frames = entries[entry].frames;
    const bool inside = frames_in < frames.size();
    if (box)
        draw_frame(set, entry, inside ? frames[static_cast<size_t>(frames_in)] : frames.back(), *box);
    return inside;
}

bool surface_blit_convert(sSurface& destination, sSurface& source, std::optional<sRect> area)
{
    const sRect common = area.value_or(rect_intersect(destination.bounds(), source.bounds()));
    return surface_copy(destination, 0, common.x, common.y, source, 0, common);
}
