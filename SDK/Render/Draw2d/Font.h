// Bitmap fonts: loading, measuring, wrapping and drawing. Positions are in pixels, and the pen is at the top of the
// line. Draw between `font_reset_draw_state` and `render_restore_states`.
#pragma once

#include <functional>
#include <string_view>

#include "SDK/Render/Draw2d/FontData.h"
#include "SDK/Render/Draw2d/ScreenQuad.h"
#include "SDK/Render/Shaders/Shaders.h"

// Load flags.
constexpr u32 FONT_BLITTED = 0x1;   // glyphs are copied with a colour key, in their pages' colours, not drawn as quads
constexpr u32 FONT_TEXTURES = 0x2;  // pages keep their alpha; otherwise they are in the display's format

struct sFont : sRefCounted {
    Ref<sFontData> data;
    const sFontSet* set = nullptr;

    // A kind of font replaces this to draw its glyphs in its own way.
    void (*draw_glyph)(const sFont& font, i32 x, i32 y, Colour colour, const sGlyph& glyph) = nullptr;

    Vec2 scale = {1, 1};
    i32 line_gap = 0;
    bool kerned = true;
    ShaderHandle shader = NO_SHADER;
    ShaderHandle filter = NO_SHADER;

    i32 tab_origin = 0;
    std::vector<i32> tab_stops;  // from the origin, in rising order
    i32 tab_width = 32;          // beyond the last stop
};

// The font class's start, `font_class_init`, is the engine's: the pages of a font are textures of its renderer.

// The shader and the filter are "BlendATexDiff" and "Linear" unless they are given.
Ref<sFont> font_load(std::string_view directory, std::string_view name, u32 set_index = 0, u32 flags = FONT_TEXTURES,
                     i32 first_level = 0, i32 level_count = ALL_LEVELS, ShaderHandle shader = NO_SHADER,
                     ShaderHandle filter = NO_SHADER);
Ref<sFont> font_load_simple(std::string_view name, u32 set_index = 0, u32 flags = FONT_TEXTURES, i32 first_level = 0,
                            i32 level_count = ALL_LEVELS, ShaderHandle shader = NO_SHADER,
                            ShaderHandle filter = NO_SHADER);

void font_set_scale(sFont& font, float x_scale, float y_scale);

i32 font_get_height(const sFont& font);
i32 font_advance(const sFont& font, char character);
i32 font_kerning(const sFont& font, char previous, char character);

// As far as the first newline.
i32 font_text_width(const sFont& font, std::string_view text);

struct sLineFit {
    size_t length;  // with the space or newline at which it breaks; 0 only for an empty text
    i32 width;      // without them
};
sLineFit font_fit_line(const sFont& font, std::string_view text, const sRect& box);

// The widest line, and the height of the lines that start inside the box.
struct sTextExtent {
    i32 width, height;
};
sTextExtent font_text_extent(const sFont& font, std::string_view text, const sRect& box);

// Turns off depth, fog and highlights.
void font_reset_draw_state();

void font_draw_text(const sFont& font, i32 x, i32 y, Colour colour, std::string_view text);

// These two wrap the text, and answer how many of its characters found room.
size_t font_draw_box(const sFont& font, const sRect& box, Colour colour, std::string_view text);
using GlyphVisitor = std::function<void(i32 x, i32 y, const sGlyph& glyph, size_t index_in_text)>;
size_t font_walk_box(const sFont& font, const sRect& box, std::string_view text, const GlyphVisitor& visit);

// What a `draw_glyph` is made of.
struct sPieceQuad {
    sScreenBox box;
    sUvBox uv;
};
sPieceQuad font_piece_quad(const sFont& font, i32 x, i32 y, const sGlyphPiece& piece);
void font_apply_page(const sFont& font, const sGlyphPiece& piece);
void font_draw_glyph_quads(const sFont& font, i32 x, i32 y, Colour colour, const sGlyph& glyph);
void font_draw_glyph_blits(const sFont& font, i32 x, i32 y, Colour colour, const sGlyph& glyph);
