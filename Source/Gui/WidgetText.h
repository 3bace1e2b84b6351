// What the widgets' texts share: the region's font at its size (scaled over a flight), the report of a text that does
// not fit, and drawing one placed line or a text wrapped in the text area.
#pragma once

#include "SDK/Render/Draw2d/Font.h"
#include "Source/Gui/Region.h"

constexpr i32 WIDGET_TEXT_UNBOUNDED = 1 << 24;  // pixels: a height or width that no text fills

struct sWidgetText {
    sFont* font;      // null while the GUI's fonts are not loaded
    sRect area;       // as drawn
    sRect text_area;  // within the area, as drawn
    TextPosition position;
};

// Also reports, once a region, a text that does not fit on one line of the text area when the game checks for that.
sWidgetText widget_text(sRegion& region);

// The longest start of the text that fits on one line of the region's text area, as it is drawn: the whole text when it
// fits, or when the GUI's fonts are not loaded.
std::string_view widget_fitting_start(sRegion& region, std::string_view text);

// The width of the widest line and the height of all.
sTextExtent widget_measure(const sWidgetText& text, std::string_view shown);

// Wrapped in the text area, or in the box given.
void widget_draw_wrapped(const sWidgetText& text, Colour colour, std::string_view shown);
void widget_draw_box(const sWidgetText& text, const sRect& box, Colour colour, std::string_view shown);
// A line placed in its box, which it may overhang.
void widget_draw_line(const sWidgetText& text, const sRect& box, Colour colour, std::string_view shown);
