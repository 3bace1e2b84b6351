// Lines, shapes and text on a cockpit panel, which follow it when the pilot's head moves.
#include "Source/View/PanelDrawing.h"

#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "Source/View/GameDisplay.h"
#include "Source/World/World.h"

namespace {

constexpr i32 MAX_CIRCLE_POINTS = 50;

bool project_through_view(sScreenVertex& vertex, const sCamera& view)
{
    const Vec3 point =
        mat34_to_local(view.placement, Vec3{vertex.x, vertex.y, vertex.z} * cockpit_text_placement.to_world);
    if (point.z <= 0.0f)
        return false;
    vertex.rhw = 1.0f / point.z;
    vertex.x = vertex.rhw * view.scale_x * point.x + view.centre_x;
    vertex.y = vertex.rhw * view.scale_y * point.y + view.centre_y;
    vertex.z = (1.0f - vertex.rhw * view.near) * view.depth_scale;
    return true;
}

bool project_inside_clip(std::span<sScreenVertex> vertices)
{
    const sClipRect clip = draw2d_get_clip();
    return panel_project(vertices) && std::ranges::all_of(vertices, [&](const sScreenVertex& vertex) {
               return vertex.x >= clip.left && vertex.x <= clip.right && vertex.y >= clip.top
                      && vertex.y <= clip.bottom;
           });
}

void draw_on_panel(Primitive primitive, std::span<const sScreenVertex> given, ShaderHandle shader)
{
    std::vector<sScreenVertex> vertices(given.begin(), given.end());
    if (!project_inside_clip(vertices))
        return;
    shader_apply(shader);
    drawprim_draw(primitive, vertices);
}

void hud_font_draw_text(const sFont& font, i32 x, i32 y, Colour colour, const sGlyph& glyph)
{
    for (const sGlyphPiece& piece : glyph.pieces) {
        const sPieceQuad quad = font_piece_quad(font, x, y, piece);
        sScreenVertex vertices[QUAD_VERTEX_COUNT];
        screen_quad_textured(vertices, colour, quad.box, quad.uv, 0.0f, 1.0f);
        if (!project_inside_clip(vertices))
            continue;
        font_apply_page(font, piece);
        drawprim_draw(Primitive::Triangles, vertices);
    }
}

}  // namespace

bool panel_project(std::span<sScreenVertex> vertices)
{
    const sPanelPlacement& panel = cockpit_text_placement;
    const sWorld* camera = world_object(panel.camera);
    const sCamera* view = render_camera();
    if (!camera || !view)
        return true;
    if (camera->matrix != panel.to_world)
        return std::ranges::all_of(vertices,
                                   [&](sScreenVertex& vertex) { return project_through_view(vertex, *view); });
    for (sScreenVertex& vertex : vertices) {
        vertex.x *= panel.scale.x;
        vertex.y *= panel.scale.y;
    }
    return true;
}

void draw2d_poly(std::span<const sScreenVertex> vertices, ShaderHandle shader)
{
    draw_on_panel(Primitive::Lines, vertices, shader);
}

void draw2d_poly_if_inside(std::span<const sScreenVertex> vertices, ShaderHandle shader)
{
    draw_on_panel(Primitive::Triangles, vertices, shader);
}

void draw2d_poly_if_inside_2(std::span<const sScreenVertex> vertices, ShaderHandle shader)
{
    draw_on_panel(Primitive::Points, vertices, shader);
}

// The points are spread evenly, a multiple of four of them, so that a large circle closes too.
void draw2d_circle(i32 x, i32 y, i32 radius, Colour colour)
{
    constexpr i32 QUARTERS = 4;
    const i32 sides = QUARTERS * std::clamp(radius, 1, MAX_CIRCLE_POINTS / QUARTERS);
    std::vector<sScreenVertex> outline;
    for (i32 corner = 0; corner <= sides; ++corner) {
        const float angle = TWO_PI * (corner % sides) / sides;
        outline.push_back(
            {x + radius * std::sin(angle), y - radius * std::cos(angle), 0.0f, 1.0f, colour, SPECULAR_NONE, {}});
    }
    draw_on_panel(Primitive::LineStrip, outline, shader_blend_alpha_diff);
}

Ref<sFont> hud_font_create(std::string_view directory, std::string_view name, u32 flags)
{
    Ref<sFont> font =
        flags & FONT_TEXTURES ? font_load(directory, name, 0, flags, 0, ALL_LEVELS, shader_font) : nullptr;
    if (font)
        font->draw_glyph = hud_font_draw_text;
    return font;
}
