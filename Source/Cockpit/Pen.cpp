// Strokes and text on the page that `cockpit_text_placement` places, in the displays' font.
#include "Source/Cockpit/Pen.h"

#include "SDK/GEN/Maths/Scalar.h"
#include "SDK/Render/Display/RenderState.h"
#include "Source/Core/Folders.h"
#include "Source/Core/GameState.h"
#include "Source/View/GameDisplay.h"
#include "Source/View/PanelDrawing.h"

namespace {

constexpr float SHADOW_OPACITY = 0.7f;
constexpr Vec2 SHADOW_OFFSET = {1.0f, 1.0f};

Ref<sFont> font;

Colour shadow_of(Colour colour)
{
    return colour_with_alpha(COLOUR_BLACK, static_cast<u8>(colour_alpha(colour) * SHADOW_OPACITY));
}

sScreenVertex vertex_at(Vec2 point, Colour colour)
{
    return {point.x, point.y, 0.0f, 1.0f, colour, SPECULAR_NONE, {}};
}

void stroke(Vec2 from, Vec2 to, Colour colour)
{
    draw2d_poly(std::array{vertex_at(from, colour), vertex_at(to, colour)}, shader_blend_alpha_diff);
}

void print(Vec2 at, Colour colour, std::string_view words)
{
    font_draw_text(*font, round_to_int(at.x), round_to_int(at.y), colour, words);
}

}  // namespace

void sPen::line(Vec2 from, Vec2 to) const
{
    if (shadowed)
        stroke(from + SHADOW_OFFSET, to + SHADOW_OFFSET, shadow_of(colour));
    stroke(from, to, colour);
}

void sPen::path(std::initializer_list<Vec2> points, Vec2 origin) const
{
    for (const Vec2* point = points.begin() + 1; point < points.end(); ++point)
        line(origin + point[-1], origin + *point);
}

void sPen::box(Vec2 centre, Vec2 half) const
{
    path({-half, {half.x, -half.y}, half, {-half.x, half.y}, -half}, centre);
}

void sPen::diamond(Vec2 centre, float radius) const
{
    path({{0, -radius}, {radius, 0}, {0, radius}, {-radius, 0}, {0, -radius}}, centre);
}

void sPen::arc(Vec2 centre, float radius, float from, float to) const
{
    constexpr float SAG = 0.5f;  // of a side, inside the true curve
    const float side_angle = std::sqrt(8.0f * SAG / radius);
    const i32 sides = std::max(round_to_int((to - from) / side_angle), 1);
    const auto corner = [&](i32 index) { return centre + page_direction(from + (to - from) * index / sides) * radius; };
    for (i32 side = 0; side < sides; ++side)
        line(corner(side), corner(side + 1));
}

void sPen::ring(Vec2 centre, float radius) const
{
    arc(centre, radius, 0.0f, TWO_PI);
}

void sPen::fill(Vec2 top_left, Vec2 size) const
{
    sScreenVertex vertices[QUAD_VERTEX_COUNT];
    screen_quad_plain(vertices, colour, {top_left.x, top_left.y, size.x, size.y}, 0.0f, 1.0f);
    draw2d_poly_if_inside(vertices, shader_blend_alpha_diff);
}

void sPen::text(Vec2 at, std::string_view words, Align align) const
{
    const float width = text_width(words);
    at -= {align == Align::Left ? 0.0f : align == Align::Right ? width : width * 0.5f, line_height() * 0.5f};
    if (shadowed)
        print(at + SHADOW_OFFSET, shadow_of(colour), words);
    print(at, colour, words);
}

float sPen::text_width(std::string_view words) const
{
    font_set_scale(*font, text_scale, text_scale);
    return static_cast<float>(font_text_width(*font, words));
}

float sPen::line_height() const
{
    font_set_scale(*font, text_scale, text_scale);
    return static_cast<float>(font_get_height(*font));
}

Vec2 page_direction(float angle)
{
    return {std::sin(angle), -std::cos(angle)};
}

PageDrawing::PageDrawing(const Mat34& page_to_world)
{
    cockpit_text_placement = {main_camera, page_to_world};
    font_reset_draw_state();
}

PageDrawing::~PageDrawing()
{
    cockpit_text_placement = {};
    rstate_restore_defaults();
}

bool pen_load_font()
{
    font = hud_font_create(game_folders.language_data, "arialb0.fnc");
    return font != nullptr;
}

void pen_release_font()
{
    font = nullptr;
}
