// What the widgets' texts share: the region's font at its size (scaled over a flight), the report of a text that does
// not fit, and drawing one placed line or a text wrapped in the text area.
#include "Source/Gui/WidgetText.h"

#include "SDK/Render/Draw2d/SegmentFont.h"
#include "Source/Core/Reports.h"
#include "Source/Core/Settings.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/GuiScale.h"

namespace {

bool fits(const sFont& font, std::string_view text, i32 width)
{
    return font_fit_line(font, text, {0, 0, width, WIDGET_TEXT_UNBOUNDED}).length >= text.size();
}

// One pixel at a time, as far as the whole line's width.
void check_fit(sRegion& region, const sFont& font)
{
    const std::string_view text = region.text ? region.text : "";
    if (region.text_warned || text.empty() || text.find('\n') != text.npos || fits(font, text, region.text_area.width))
        return;
    i32 width = region.text_area.width;
    const i32 widest = std::max(width, font_text_width(font, text)) + 1;
    while (width < widest && !fits(font, text, width))
        ++width;
    app_error_box("Text string \"{}\" does not fit in text_area of region:{}\nRequired text_area width is {}", text,
                  region.name.view(), width);
    region.text_warned = true;
}

void scale_font(sFont& font, i32 entry)
{
    const sGuiFontEntry* sizes = gui_font_entry(entry);
    const float size = sizes ? sizes->size : 1.0f;
    font_set_scale(font, size * gui_scale_x(), size * gui_scale_y());
}

}  // namespace

sWidgetText widget_text(sRegion& region)
{
    sWidgetText text = {gui_font(region.font), region.area, region.text_area, region.text_position};
    if (text.font && game_settings.check_text_fit)
        check_fit(region, *text.font);
    if (text.font && gui_draw_scaled()) {
        scale_font(*text.font, region.font);
        text.area = gui_to_drawn(text.area);
        text.text_area = gui_to_drawn(text.text_area);
    }
    return text;
}

std::string_view widget_fitting_start(sRegion& region, std::string_view text)
{
    const sWidgetText drawn = widget_text(region);
    size_t length = text.size();
    while (drawn.font && length > 0 && !fits(*drawn.font, text.substr(0, length), drawn.text_area.width))
        --length;
    return text.substr(0, length);
}

sTextExtent widget_measure(const sWidgetText& text, std::string_view shown)
{
    return font_text_extent(*text.font, shown, {0, 0, WIDGET_TEXT_UNBOUNDED, WIDGET_TEXT_UNBOUNDED});
}

void widget_draw_box(const sWidgetText& text, const sRect& box, Colour colour, std::string_view shown)
{
    font_reset_draw_state();
    font_draw_box(*text.font, box, colour, shown);
    render_restore_states();
}

void widget_draw_wrapped(const sWidgetText& text, Colour colour, std::string_view shown)
{
    const sRect box = {text.area.x + text.text_area.x, text.area.y + text.text_area.y, text.text_area.width,
                       text.text_area.height};
    widget_draw_box(text, box, colour, shown);
}

void widget_draw_line(const sWidgetText& text, const sRect& box, Colour colour, std::string_view shown)
{
    font_reset_draw_state();
    font_draw_text(*text.font, box.x, box.y, colour, shown);
    render_restore_states();
}
