// Drawing a region's text in its font, within its text area.
#include "SDK/Render/Draw2d/SegmentFont.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/GuiScale.h"
#include "Source/Gui/Region.h"

namespace {

struct sTextPlace {
    sRect box;  // where wrapped text goes
    i32 x, y;   // where a line goes
};

sTextPlace place_text(const sRegion& region, const sFont& font)
{
    const sRect area = gui_to_drawn(region.area);
    const sRect inside = gui_to_drawn(region.text_area);
    const sRect box = {area.x + inside.x, area.y + inside.y, inside.width, inside.height};
    if (region.text_position == TextPosition::Wrapped)
        return {box, box.x, box.y};
    const i32 width = font_text_width(font, region.text);
    const i32 height = font_get_height(font);
    i32 x = box.x;
    if (region.text_position == TextPosition::Centred)
        x += (box.width - width) / 2;
    else if (region.text_position == TextPosition::Right)
        x += box.width - width;
    const i32 y = box.y + (height > box.height ? 0 : (box.height - height) / 2);
    return {box, x, y};
}

}  // namespace

void region_draw_text(sRegion& region)
{
    sFont* font = region.text ? gui_font(region.font) : nullptr;
    if (!font)
        return;
    const sTextPlace place = place_text(region, *font);
    const Colour colour = region.is_disabled() ? region.disabled_font_colour : region.font_colour;
    font_reset_draw_state();
    if (region.text_position == TextPosition::Wrapped)
        font_draw_box(*font, place.box, colour, region.text);
    else
        font_draw_text(*font, place.x, place.y, colour, region.text);
    render_restore_states();
}
