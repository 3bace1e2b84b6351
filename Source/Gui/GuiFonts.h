// The GUI's two bitmap fonts and the table of twenty entries ("gui_fnts.dat") that regions name by number, each with
// a colour and a size; and the colours that descriptions give by name.
#pragma once

#include <string_view>

#include "SDK/GEN/Base/Colour.h"
#include "SDK/Render/Draw2d/Font.h"

constexpr i32 GUI_FONT_COUNT = 20;
constexpr i32 GUI_DISABLED_FONT = 4;  // whose colour greys a disabled region's text

enum class GuiFontKind : i32 { Large, Small };

struct sGuiFontEntry {
    Colour colour;
    float size;  // the scale at which the font draws
    GuiFontKind kind;
};

bool gui_fonts_load();
bool gui_fonts_loaded();
void gui_free_fonts();

// The entry's colour; white for a number outside the table.
Colour get_gui_colour(i32 entry);
const sGuiFontEntry* gui_font_entry(i32 entry);
// The font of the entry, scaled to its size, or null when the fonts are not loaded.
sFont* gui_font(i32 entry);

// Case does not matter; an unknown name is white.
Colour parse_gui_colour(std::string_view name);
