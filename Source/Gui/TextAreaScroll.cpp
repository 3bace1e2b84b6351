// Scrolling a text area line by line or by paragraphs, and greying its arrows at the ends.
#include <algorithm>

#include "Source/Gui/FrameTime.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/TextArea.h"

namespace {

u32 line_count(const sTextArea& area)
{
    return area.line_starts_count > 0 ? area.line_starts_count - 1 : 0;
}

bool overflows(const sTextArea& area)
{
    return line_count(area) > area.visible_lines;
}

// A held arrow keeps its pace at any frame rate.
template <class Step>
void hold_step(sTextArea& area, Step step)
{
    area.scroll_timer += gui_frame_elapsed;
    for (u32 steps = 0; area.scroll_timer > TEXT_AREA_SCROLL_INTERVAL; ++steps) {
        area.scroll_timer -= TEXT_AREA_SCROLL_INTERVAL;
        if (steps <= line_count(area))
            step(area, 0);
    }
}

bool starts_paragraph(const sTextArea& area, u32 line)
{
    if (line == 0)
        return true;
    const u32 before = area.line_starts[line - 1];
    return area.text && area.line_starts[line] == before + 1 && area.text[before] == '\n';
}

u32 next_paragraph(const sTextArea& area)
{
    u32 line = area.first_line + 1;
    while (line < line_count(area) && !starts_paragraph(area, line))
        ++line;
    return std::min(line, area.first_line + area.visible_lines);
}

u32 previous_paragraph(const sTextArea& area)
{
    u32 line = area.first_line - 1;
    while (line > 0 && !starts_paragraph(area, line))
        --line;
    return area.first_line > area.visible_lines ? std::max(line, area.first_line - area.visible_lines) : line;
}

}  // namespace

void textarea_up(sTextArea& area, i32)
{
    if (area.first_line > 0) {
        if (area.first_line + area.visible_lines == line_count(area))
            listbox_set_arrow(area.down_button, true);
        --area.first_line;
    }
    if (area.first_line == 0)
        listbox_set_arrow(area.up_button, false);
}

void textarea_down(sTextArea& area, i32)
{
    if (area.first_line + area.visible_lines < line_count(area)) {
        if (area.first_line == 0)
            listbox_set_arrow(area.up_button, true);
        ++area.first_line;
    }
    if (area.first_line + area.visible_lines == line_count(area))
        listbox_set_arrow(area.down_button, false);
}

void textarea_hold_up(sTextArea& area, i32)
{
    hold_step(area, textarea_up);
}

void textarea_hold_down(sTextArea& area, i32)
{
    hold_step(area, textarea_down);
}

void textarea_scroll_to(sTextArea& area, u32 line, i32 mode)
{
    switch (static_cast<TextScrollTo>(mode)) {
    case TextScrollTo::Line:
        if (overflows(area))
            area.first_line = std::min(line, line_count(area) - area.visible_lines);
        break;
    case TextScrollTo::Top:
        area.first_line = 0;
        listbox_set_arrow(area.up_button, false);
        listbox_set_arrow(area.down_button, area.line_starts_count > area.visible_lines);
        break;
    case TextScrollTo::Bottom:
        if (!overflows(area))
            break;
        area.first_line = line_count(area) - area.visible_lines;
        listbox_set_arrow(area.up_button, true);
        listbox_set_arrow(area.down_button, false);
        break;
    }
}

void textarea_step_paragraph(sTextArea& area, bool down)
{
    if (down && area.first_line + area.visible_lines < line_count(area))
        area.first_line = next_paragraph(area);
    else if (!down && area.first_line > 0)
        area.first_line = previous_paragraph(area);
    listbox_set_arrow(area.up_button, area.first_line > 0);
    listbox_set_arrow(area.down_button, area.first_line + area.visible_lines < line_count(area));
}
