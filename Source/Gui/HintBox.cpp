#include "Source/Gui/HintBox.h"

#include <array>
#include <string>

#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/Surface.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "SDK/Render/Draw2d/Font.h"
#include "SDK/Render/Draw2d/SegmentFont.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/GuiScale.h"
#include "Source/Gui/GuiStrings.h"
#include "Source/Gui/Mouse.h"
#include "Source/Gui/Region.h"

namespace {

constexpr i32 GAP = 2;  // between the pointer and the box
constexpr i32 BOTTOM_LIMIT = 460, RIGHT_LIMIT = 620, RIGHT_EDGE = 630;
constexpr i32 MARGIN_SIDES = 3, MARGIN_TOP = 3, MARGIN_BOTTOM = 2;
constexpr Colour FILL = COLOUR_BLACK, OUTLINE = COLOUR_WHITE;

struct sHintBox {
    float countdown = HINT_WAIT;
    bool shown;
    std::string text;
    sRect text_place;  // in layout units
};
sHintBox hint;

i32 cursor_height(const sRegion* hover)
{
    const sRegion* cursor = hover ? obj_as<sRegion>(hover->cursor, form_Region) : nullptr;
    return cursor && cursor->area.height > 0 ? cursor->area.height : HINT_CURSOR_HEIGHT;
}

// Beside the pointer, below it unless that would leave the screen.
sRect place_box(const sFont& font, const sRegion* hover)
{
    const i32 width = font_text_width(font, hint.text), height = font_get_height(font);
    const sGuiPoint pointer = gui_get_mouse_pos();
    sRect box = {pointer.x, pointer.y + cursor_height(hover) + GAP, width, height};
    if (box.y + height >= BOTTOM_LIMIT)
        box.y = pointer.y - height - GAP;
    if (box.x + width >= RIGHT_LIMIT)
        box.x = RIGHT_EDGE - width;
    return box;
}

void set_up(const sRegion* hover)
{
    hint.countdown = HINT_SHOWN;
    const char* text = hover && hover->tooltip >= 0 ? get_gui_string(hover->tooltip) : nullptr;
    const sFont* font = gui_font(HINT_FONT);
    if (!text || !*text || !font)
        return;
    hint.text = text;
    hint.text_place = place_box(*font, hover);
    hint.shown = true;
}

void draw_box()
{
    const sRect& t = hint.text_place;
    const sRect frame = gui_to_drawn(
        {t.x - MARGIN_SIDES, t.y - MARGIN_TOP, t.width + 2 * MARGIN_SIDES, t.height + MARGIN_TOP + MARGIN_BOTTOM});
    const i32 right = frame.x + frame.width, bottom = frame.y + frame.height;
    const std::array<sPoint, 5> outline = {
        {{frame.x, frame.y}, {right, frame.y}, {right, bottom}, {frame.x, bottom}, {frame.x, frame.y}}};
    const sSurface* target = render_target();
    render_begin_2d();
    draw2d_polygon(std::span(outline).first(4), target ? surface_pack_colour(*target, FILL) : 0);
    draw2d_polyline(outline, target ? surface_pack_colour(*target, OUTLINE) : ~0u);
    render_end_2d();
    const sRect place = gui_to_drawn(t);
    if (const sFont* font = gui_font(HINT_FONT)) {
        font_reset_draw_state();
        font_draw_text(*font, place.x, place.y, get_gui_colour(HINT_COLOUR), hint.text);
        render_restore_states();
    }
}

}  // namespace

void gui_overlay_reset(bool force)
{
    if (force || !hint.shown)
        hint = {};
}

void gui_draw_overlay(Handle hover, float elapsed)
{
    hint.countdown -= elapsed;
    if (hint.countdown > 0.0f) {
        if (hint.shown)
            draw_box();
        return;
    }
    hint.countdown = 0.0f;
    if (!hint.shown)
        set_up(obj_as<sRegion>(hover, form_Region));
}

bool gui_overlay_visible()
{
    return hint.shown && hint.countdown > 0.0f;
}
