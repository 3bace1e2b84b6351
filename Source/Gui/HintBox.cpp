// The hint box: a region's hint, shown in a small box beside the pointer once the pointer has rested on the region for
// a moment, for a few seconds.
#include "Source/Gui/HintBox.h"

#include <array>
#include <string>

#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/Surface.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "SDK/Render/Draw2d/Font.h"
#include "SDK/Render/Draw2d/SegmentFont.h"
#include "Source/Core/GuiStrings.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/FrameTime.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/GuiScale.h"

namespace {

constexpr i32 GAP = 2;  // between the pointer and the box
constexpr i32 BOTTOM_LIMIT = 460, RIGHT_LIMIT = 620, RIGHT_EDGE = 630;
constexpr i32 MARGIN_SIDES = 3, MARGIN_TOP = 3, MARGIN_BOTTOM = 2;
constexpr float BOTTOM_MARGIN_SCALE = 2.0f;  // the bottom margin grows twice as fast as the rest when drawing scales
constexpr sRect MEASURE_BOX = {0, 0, GUI_LAYOUT_WIDTH, GUI_LAYOUT_HEIGHT};
constexpr Colour FILL = COLOUR_BLACK, OUTLINE = COLOUR_WHITE;

struct sHintPixels {
    u32 fill = 0, outline = ~0u;
};
sHintPixels pixels;

struct sHintBox {
    float countdown = HINT_WAIT;
    bool shown;
    std::string text;
    sRect text_place;  // in pixels of the picture
    std::array<sPoint, 5> outline;
};
sHintBox hint;

i32 times(i32 value, float scale)
{
    return static_cast<i32>(std::nearbyint(static_cast<float>(value) * scale));
}

// The text measured at the font's own size, whatever the drawing's scale.
sTextExtent measure(sFont& font, const sGuiFontEntry& entry)
{
    font_set_scale(font, entry.size, entry.size);
    return font_text_extent(font, hint.text, MEASURE_BOX);
}

i32 cursor_height(const sRegion& screen)
{
    const sRegion* cursor = obj_as<sRegion>(screen.cursor, form_Region);
    return cursor && cursor->area.height > 0 ? cursor->area.height : HINT_CURSOR_HEIGHT;
}

void set_outline(const sRect& text, i32 left, i32 top, i32 right, i32 bottom)
{
    const i32 x0 = text.x - left, y0 = text.y - top;
    const i32 x1 = text.x + text.width + right, y1 = text.y + text.height + bottom;
    hint.outline = {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}};
}

// Lays the box out in pixels of the picture, scaled from the layout over a flight.
void lay_out(const sRect& layout)
{
    if (!gui_draw_scaled()) {
        hint.text_place = layout;
        set_outline(layout, MARGIN_SIDES, MARGIN_TOP, MARGIN_SIDES, MARGIN_BOTTOM);
        return;
    }
    const float sx = gui_scale_x(), sy = gui_scale_y();
    hint.text_place = {times(layout.x, sx), times(layout.y, sy), times(layout.width, sx), times(layout.height, sy)};
    set_outline(hint.text_place, times(MARGIN_SIDES, sx), times(MARGIN_TOP, sy), times(MARGIN_SIDES, sx),
                times(MARGIN_BOTTOM, BOTTOM_MARGIN_SCALE * sy));
}

i32 hover_hint()
{
    const sRegion* hover = gui_get_hover_region();
    return hover ? hover->tooltip : -1;
}

void set_up()
{
    hint.countdown = HINT_SHOWN;
    const sGuiController* controller = gui_get_controller();
    const sRegion* screen = controller ? obj_as<sRegion>(controller->current_screen, form_Region) : nullptr;
    const i32 number = screen ? hover_hint() : -1;
    const char* text = number >= 0 ? get_gui_string(number) : nullptr;
    sFont* font = gui_font(HINT_FONT);
    const sGuiFontEntry* entry = gui_font_entry(HINT_FONT);
    if (!text || !*text || !font || !entry)
        return;
    hint.text = text;
    const sTextExtent size = measure(*font, *entry);
    lay_out(hint_place(gui_get_mouse_pos(), cursor_height(*screen), size.width, size.height));
    hint.shown = true;
}

void draw_box()
{
    render_begin_2d();
    draw2d_polygon(std::span(hint.outline).first(4), pixels.fill);
    draw2d_polyline(hint.outline, pixels.outline);
    render_end_2d();
    render_restore_states();
    if (const sFont* font = gui_font(HINT_FONT)) {
        font_reset_draw_state();
        const sRect& place = hint.text_place;
        font_draw_box(*font, {place.x, place.y, place.width + 2 * MARGIN_SIDES, place.height + font_get_height(*font)},
                      get_gui_colour(HINT_COLOUR), hint.text);
        render_restore_states();
    }
}

}  // namespace

sRect hint_place(sGuiPoint pointer, i32 cursor_height, i32 text_width, i32 text_height)
{
    sRect box = {pointer.x, pointer.y + cursor_height + GAP, text_width, text_height};
    if (box.y + text_height >= BOTTOM_LIMIT)
        box.y = pointer.y - text_height - GAP;
    if (box.x + text_width >= RIGHT_LIMIT)
        box.x = RIGHT_EDGE - text_width;
    return box;
}

void gui_query_display()
{
    if (const sSurface* target = render_target())
        pixels = {surface_pack_colour(*target, FILL), surface_pack_colour(*target, OUTLINE)};
}

void gui_overlay_reset(bool force)
{
    if (force || !hint.shown)
        hint = {};
}

void gui_draw_overlay()
{
    hint.countdown -= gui_frame_elapsed;
    if (hint.countdown > 0.0f) {
        if (hint.shown)
            draw_box();
        return;
    }
    hint.countdown = 0.0f;
    if (!hint.shown)
        set_up();
}

bool gui_overlay_visible()
{
    return hint.shown && hint.countdown > 0.0f;
}
