// Text made of straight strokes, which needs no file: for statistics, the editor and debugging.
#include "SDK/Render/Draw2d/SegmentFont.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Draw2d/Draw2d.h"

namespace {

constexpr i32 GRID = 8;
constexpr sSegment SEGMENTS[] = {
    {0, 0, 4, 0}, {4, 0, 8, 0}, {0, 0, 0, 4}, {0, 0, 4, 4}, {4, 0, 4, 4}, {8, 0, 4, 4},
    {8, 0, 8, 4}, {0, 4, 4, 4}, {4, 4, 8, 4}, {0, 4, 0, 8}, {4, 4, 0, 8}, {4, 4, 4, 8},
    {4, 4, 8, 8}, {8, 4, 8, 8}, {0, 8, 4, 8}, {4, 8, 8, 8}, {4, 2, 4, 3}, {4, 7, 4, 8},
};

// Bit k lights segment k.
constexpr u32 BOX = 0x0F66F;
// clang-format off
constexpr u32 FROM_SPACE[] = {
    0x00000, 0x20010, 0x00044, BOX,     0x0E997, BOX,     BOX,     0x00010,  //   ! " # $ % & '
    BOX,     BOX,     0x01DB8, 0x00990, 0x00400, 0x00180, 0x20000, 0x00420,  // ( ) * + , - . /
    0x0E667, 0x00810, 0x0C3C3, 0x0E1C3, 0x021C4, 0x0E187, 0x0E387, 0x02043,  // 0 to 7
    0x0E3C7, 0x0E1C7, 0x30000, BOX,     0x01020, 0x0C180, 0x00408, 0x00943,  // 8 9 : ; < = > ?
    0x0EAC3, 0x023C7, 0x0D2A7, 0x0C207, 0x0E247, 0x0C287, 0x00287, 0x0E307,  // @, A to G
    0x023C4, 0x0C813, 0x0E042, 0x012A4, 0x0C204, 0x0226C, 0x0324C, 0x0E247,  // H to O
    0x003C7, 0x0F247, 0x013C7, 0x0E187, 0x00813, 0x0E244, 0x03048, 0x03644,  // P to W
    0x01428, 0x00828, 0x0C423, 0x08812, 0x01008, 0x04811, BOX,     0x0C000,  // X Y Z [ \ ] ^ _
    0x00010,                                                                 // `
};
// clang-format on
constexpr u32 FROM_BRACE[] = {0x08892, 0x00810, 0x04911};

struct sSegmentFont {
    sSegmentFontMetrics metrics = {};
    ShaderHandle shader = NO_SHADER;
} font;

bool is_small(char character)
{
    return character >= 'a' && character <= 'z';
}

u32 mask_of(char character)
{
    if (is_small(character))
        return FROM_SPACE[character - 'a' + 'A' - ' '];
    if (character >= ' ' && character <= '`')
        return FROM_SPACE[character - ' '];
    return character >= '{' && character <= '}' ? FROM_BRACE[character - '{'] : BOX;
}

// A small letter is its capital at three quarters of the size, on the same baseline.
sPoint scaled(i32 grid_x, i32 grid_y, bool small)
{
    const i32 right = font.metrics.width - 1, bottom = font.metrics.height - 1;
    const sPoint full = {grid_x * right / GRID, grid_y * bottom / GRID};
    return small ? sPoint{3 * full.x / 4 + 3 * right / 8, 3 * full.y / 4 + bottom - 3 * bottom / 4} : full;
}

std::vector<sSegment> strokes_of(i32 x, i32 y, char character)
{
    std::vector<sSegment> strokes;
    for (size_t index = std::size(SEGMENTS); index-- > 0;) {
        if (!(mask_of(character) >> index & 1))
            continue;
        const sPoint from = scaled(SEGMENTS[index].x0, SEGMENTS[index].y0, is_small(character));
        const sPoint to = scaled(SEGMENTS[index].x1, SEGMENTS[index].y1, is_small(character));
        strokes.push_back({x + from.x, y + from.y, x + to.x, y + to.y});
    }
    return strokes;
}

i32 advance()
{
    return font.metrics.width + font.metrics.spacing;
}

[[gnu::format(printf, 1, 0)]] std::string formatted(const char* format, va_list arguments)
{
    va_list copy;
    va_copy(copy, arguments);
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, format, copy)), '\0');
    va_end(copy);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

}  // namespace

ShaderHandle draw2d_debug_font_init(i32 width, i32 height, i32 spacing)
{
    font = {{width, height, spacing}, shader_find("Diffuse")};
    return font.shader;
}

sSegmentFontMetrics draw2d_debug_font_metrics()
{
    return font.metrics;
}

void draw2d_text(i32 x, i32 y, Colour colour, std::string_view text)
{
    const u32 pixel = render_target() ? surface_pack_colour(*render_target(), colour) : 0;
    for (const char character : text) {
        draw2d_lines(strokes_of(x, y, character), pixel);
        x += advance();
    }
}

void draw2d_printf(i32 x, i32 y, Colour colour, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    draw2d_text(x, y, colour, formatted(format, arguments));
    va_end(arguments);
}

void draw2d_debug_glyph(i32 x, i32 y, char character, Colour colour)
{
    std::vector<sScreenVertex> vertices;
    const auto add = [&](i32 at_x, i32 at_y) {
        vertices.push_back({static_cast<float>(at_x), static_cast<float>(at_y), 0, 1, colour, SPECULAR_NONE, {}});
    };
    for (sSegment stroke : strokes_of(x, y, character)) {
        if (draw2d_clip_line(stroke)) {
            add(stroke.x0, stroke.y0);
            add(stroke.x1, stroke.y1);
        }
    }
    if (!vertices.empty())
        drawprim_draw(Primitive::Lines, vertices);
}

void draw2d_debug_printf(i32 x, i32 y, Colour colour, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    for (const char character : formatted(format, arguments)) {
        draw2d_debug_glyph(x, y, character, colour);
        x += advance();
    }
    va_end(arguments);
}

void draw2d_reset_states()
{
    for (const RenderState state :
         {RenderState::DepthMode, RenderState::DepthOffset, RenderState::FogMode, RenderState::Specular})
        rstate_set(state, 0);
    shader_apply(font.shader);
}

void render_restore_states()
{
    rstate_restore_defaults();
}
