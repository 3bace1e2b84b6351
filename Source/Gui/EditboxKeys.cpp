// What the edit box does with typed characters, and how it draws its text with the blinking cursor.
#include "Platform/Events.h"
#include "Source/Gui/Editbox.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/WidgetText.h"

namespace {

constexpr char CHAR_DELETE = 127;
constexpr float EDITBOX_TYPED_BLINK = 1.4f;  // past the blink time: the cursor shows again at the next update

char upper_case(i32 code)
{
    const char character = static_cast<char>(code);
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

// The text with the cursor must fit in the lines that the box allows.
bool fits_lines(const sEditbox& box, std::string_view text)
{
    const sFont* font = gui_font(box.font);
    if (box.lines == 0 || !font)
        return true;
    const std::string with_cursor = std::string(text) + EDITBOX_CURSOR;
    const sRect column = {0, 0, box.text_area.width, WIDGET_TEXT_UNBOUNDED};
    const i64 room = i64{font_get_height(*font)} * box.lines;  // a file may give any number of lines
    return room >= font_text_extent(*font, with_cursor, column).height;
}

void append(sEditbox& box, char character)
{
    const size_t length = std::char_traits<char>::length(box.text);
    if (length >= static_cast<size_t>(box.capacity))
        return;
    box.text[length] = character;
    box.text[length + 1] = '\0';
    if (!fits_lines(box, box.text))
        box.text[length] = '\0';
}

void erase_last(sEditbox& box)
{
    if (const size_t length = std::char_traits<char>::length(box.text))
        box.text[length - 1] = '\0';
}

void tab_to_next(sEditbox& box)
{
    sEditbox* next = box.next_box ? editbox_get(find_region_handle(box.next_box)) : nullptr;
    editbox_drop_focus(box);
    if (next)
        editbox_take_focus(*next);
}

sRect placed(const sWidgetText& text, sTextExtent extent)
{
    const sRect& area = text.area;
    const sRect& inner = text.text_area;
    i32 x = area.x + inner.x;
    if (text.position == TextPosition::Centred)
        x += (inner.width - extent.width) / 2;
    else if (text.position == TextPosition::Right)
        x = area.x + area.width - extent.width;
    const i32 y = area.y + inner.y + (extent.height <= inner.height ? (inner.height - extent.height) / 2 : 0);
    return {x, y, extent.width, extent.height};
}

}  // namespace

bool editbox_key(sEditbox& box, i32 code)
{
    if (code == CHAR_ENTER)
        editbox_drop_focus(box);
    else if (code == CHAR_TAB)
        tab_to_next(box);
    if (!box.has_buffer || code == 0 || code == CHAR_ESCAPE || code == CHAR_ENTER || code == CHAR_TAB)
        return true;
    if (code == CHAR_BACKSPACE || code == CHAR_DELETE)
        erase_last(box);
    else
        append(box, upper_case(code));
    box.blink_timer = EDITBOX_TYPED_BLINK;
    box.cursor_shown = false;
    return true;
}

// A blank stands for the hidden cursor, so that the text does not move as it blinks.
void editbox_draw_text(sEditbox& box)
{
    sWidgetText text = widget_text(box);
    if (!text.font || !box.text)
        return;
    const std::string shown = std::string(box.text) + (box.focused && box.cursor_shown ? EDITBOX_CURSOR : ' ');
    const Colour colour = box.is_disabled() ? box.disabled_font_colour : box.font_colour;
    if (text.position == TextPosition::Wrapped)
        return widget_draw_wrapped(text, colour, shown);
    widget_draw_line(text, placed(text, widget_measure(text, shown)), colour, shown);
}
