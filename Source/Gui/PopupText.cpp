// A pop-up's text: up to four lines, each centred, the last on the middle of the text area and the others above it.
#include "Source/Gui/Popup.h"
#include "Source/Gui/WidgetText.h"

namespace {

constexpr size_t MEASURED_LINES = POPUP_MOST_LINES + 1;  // a fifth is measured, and dropped with the rest

bool is_break(char character)
{
    return character == ' ' || character == '\n';
}

}  // namespace

std::vector<std::string_view> popup_lines(const sFont& font, std::string_view text, i32 width)
{
    std::vector<std::string_view> lines;
    while (lines.size() < MEASURED_LINES) {
        const size_t length =
            std::min(font_fit_line(font, text, {0, 0, width, WIDGET_TEXT_UNBOUNDED}).length, text.size());
        if (length == 0)
            break;
        std::string_view line = text.substr(0, length);
        if (length < text.size() && is_break(line.back()))
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(length);
    }
    if (lines.size() > POPUP_MOST_LINES)
        lines.resize(POPUP_MOST_LINES);
    return lines;
}

void popup_draw_text(sPopup& popup)
{
    const sWidgetText text = widget_text(popup);
    if (!text.font || !popup.text)
        return;
    const std::vector<std::string_view> lines = popup_lines(*text.font, popup.text, text.text_area.width);
    const i32 height = font_get_height(*text.font);
    const i32 left = text.area.x + text.text_area.x;
    i32 top = text.area.y + text.text_area.y + text.text_area.height / 2 - (static_cast<i32>(lines.size()) - 1) * height
              - height / 2;
    const Colour colour = popup.is_disabled() ? popup.disabled_font_colour : popup.font_colour;
    for (const std::string_view line : lines) {
        const i32 width = font_text_width(*text.font, line);
        widget_draw_line(text, {left + (text.text_area.width - width) / 2, top, width, height}, colour, line);
        top += height;
    }
}
