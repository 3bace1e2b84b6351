// `TextArea`: a text of many lines (briefings, debriefs, news), broken to fit its text area, shown as many lines as fit
// and scrolled line by line with arrows, as a list is.
#include "Source/Gui/TextArea.h"

#include "Source/Gui/FrameTime.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/GuiText.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/WidgetRead.h"
#include "Source/Gui/WidgetText.h"
#include "Source/World/Loading.h"
#include "Source/World/WorldSymbols.h"

namespace {

bool read_lines(sTextArea& area, sTokenFile& file)
{
    return read_value(file, area.visible_lines) && area.visible_lines >= 1
           && area.visible_lines <= TEXT_AREA_MOST_LINES;
}

bool read_area_item(sTextArea& area, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Up_Button: return widget_read_name(file, area.up_button);
    case KR_Dn_Button: return widget_read_name(file, area.down_button);
    case KR_Footie_Results: area.typewriter = true; return true;
    case KR_Num_Lines: return read_lines(area, file);
    default: return true;
    }
}

// A wrong form block is reported as a button's.
bool textarea_load(sTextArea& area, sTokenFile& file)
{
    area.visible_lines = 1;
    if (!read_form_blocks(area, file, "Button", [&](TokenId id) { return read_area_item(area, file, id); }))
        return report_failure("Error loading gui icon {}", area.name.view());
    return true;
}

// The offsets at which the lines begin, as the font breaks them in the text area.
void lay_out(sTextArea& area, std::string_view text)
{
    area.line_starts[0] = 0;
    area.line_starts_count = 1;
    const sFont* font = gui_font(area.font);
    if (!font)
        return;
    const sRect column = {0, 0, area.text_area.width, area.text_area.height};
    for (size_t offset = 0; area.line_starts_count < TEXT_AREA_MOST_LINES;) {
        const size_t fit = font_fit_line(*font, text.substr(offset), column).length;
        if (fit == 0)
            break;
        offset = std::min(offset + fit, text.size());
        area.line_starts[area.line_starts_count++] = static_cast<u32>(offset);
    }
    const i32 line_height = font_get_height(*font);
    area.visible_lines = line_height > 0 ? static_cast<u32>(std::max(area.text_area.height, 0) / line_height) : 1;
}

void textarea_set_text_method(sTextArea& area, const char* text)
{
    textarea_set_text(area, text);
}

bool textarea_init(sTextArea& area)
{
    const bool done = form_send(area, form_Region, MSG_WIDGET_INIT);
    listbox_set_arrow(area.up_button, false);
    listbox_set_arrow(area.down_button, false);
    return done;
}

void textarea_destroy(sTextArea& area)
{
    region_destroy(area);
    gui_text_free(area.up_button);
    gui_text_free(area.down_button);
}

sRect placed(const sWidgetText& text, sTextExtent extent)
{
    const sRect& inner = text.text_area;
    i32 x = text.area.x + inner.x;
    if (text.position == TextPosition::Centred)
        x += (inner.width - extent.width) / 2;
    else if (text.position == TextPosition::Right)
        x = text.area.x + text.area.width - extent.width;
    const i32 y = text.area.y + inner.y + (extent.height <= inner.height ? (inner.height - extent.height) / 2 : 0);
    return {x, y, extent.width, extent.height};
}

void textarea_draw_text(sTextArea& area)
{
    const std::string_view shown = textarea_shown_text(area);
    const sWidgetText text = widget_text(area);
    if (!text.font || !area.text)
        return;
    const Colour colour = area.is_disabled() ? area.disabled_font_colour : area.font_colour;
    if (text.position != TextPosition::Wrapped)
        return widget_draw_line(text, placed(text, widget_measure(text, shown)), colour, shown);
    const i32 height = font_get_height(*text.font) * static_cast<i32>(area.visible_lines);
    const sRect box = {text.area.x + text.text_area.x, text.area.y + text.text_area.y, text.text_area.width, height};
    widget_draw_box(text, box, colour, shown);
}

}  // namespace

void textarea_set_text(sTextArea& area, const char* text)
{
    form_send(area, form_Region, MSG_SET_TEXT, text);
    if (area.text) {
        area.text_length = static_cast<u32>(std::char_traits<char>::length(area.text));
        lay_out(area, area.text);
    } else {
        area.text_length = area.line_starts_count = 0;
    }
    area.flags |= REGION_SHOWN;
    area.revealed = area.first_line = 0;
    area.reveal_timer = 0.0f;
    listbox_set_arrow(area.up_button, false);
    listbox_set_arrow(area.down_button, area.visible_lines < area.line_starts_count);
}

// Typing out: a hundred characters a second of GUI time, however the frames fall.
std::string_view textarea_shown_text(sTextArea& area)
{
    const std::string_view text = area.text ? std::string_view(area.text, area.text_length) : std::string_view();
    if (area.typewriter && area.revealed < area.text_length) {
        area.reveal_timer += gui_frame_elapsed;
        for (; area.reveal_timer >= TEXT_AREA_REVEAL_INTERVAL && area.revealed < area.text_length; ++area.revealed)
            area.reveal_timer -= TEXT_AREA_REVEAL_INTERVAL;
        return text.substr(0, area.revealed);
    }
    const u32 first = area.first_line < area.line_starts_count ? area.line_starts[area.first_line] : 0;
    return text.substr(std::min<size_t>(first, text.size()));
}

bool textarea_register()
{
    return region_register()
           && form_define<sTextArea>(
               form_TextArea, "TextArea", form_Region,
               {method<textarea_init>(MSG_WIDGET_INIT), method<textarea_draw_text>(MSG_DRAW_TEXT),
                method<textarea_set_text_method>(MSG_SET_TEXT), method<textarea_load>(MSG_LOAD),
                method<textarea_destroy>(MSG_DESTROY), method<textarea_up>(CB_LIST_UP),
                method<textarea_down>(CB_LIST_DN), method<textarea_hold_up>(CB_LIST_SCROLL_UP),
                method<textarea_hold_down>(CB_LIST_SCROLL_DN), method<textarea_scroll_to>(MSG_LIST_SCROLL_TO)});
}
