// Text made of straight strokes, which needs no file: for statistics, the editor and debugging.
#pragma once

#include <string_view>

#include "SDK/Render/Shaders/Shaders.h"

// In pixels.
struct sSegmentFontMetrics {
    i32 width, height, spacing;
};

// Answers the shader that the line lists are drawn with.
ShaderHandle draw2d_debug_font_init(i32 width, i32 height, i32 spacing);
sSegmentFontMetrics draw2d_debug_font_metrics();

// Plotted, so it needs no render states.
void draw2d_text(i32 x, i32 y, Colour colour, std::string_view text);
[[gnu::format(printf, 4, 5)]] void draw2d_printf(i32 x, i32 y, Colour colour, const char* format, ...);

// Drawn as line lists, between `draw2d_reset_states` and `render_restore_states`.
void draw2d_debug_glyph(i32 x, i32 y, char character, Colour colour);
[[gnu::format(printf, 4, 5)]] void draw2d_debug_printf(i32 x, i32 y, Colour colour, const char* format, ...);

void draw2d_reset_states();
void render_restore_states();
