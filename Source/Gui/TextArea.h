// `TextArea`: a text of many lines (briefings, debriefs, news), broken to fit its text area, shown as many lines as
// fit and scrolled line by line with arrows, as a list is. It may type its text out a character at a time.
#pragma once

#include <array>

#include "Source/Gui/Listbox.h"  // MSG_LIST_SCROLL_TO

constexpr u32 TEXT_AREA_MOST_LINES = 1000;
constexpr float TEXT_AREA_SCROLL_INTERVAL = 0.07f;  // seconds between the steps of a held arrow
constexpr float TEXT_AREA_REVEAL_INTERVAL = 0.01f;  // seconds a character

enum class TextScrollTo : i32 { Line, Top, Bottom };

struct sTextArea : sRegion {
    bool typewriter;
    u32 text_length;
    u32 revealed;           // characters typed out so far
    u32 line_starts_count;  // lines and one, or 0 without a text
    u32 visible_lines;
    std::array<u32, TEXT_AREA_MOST_LINES> line_starts;  // the first is 0
    u32 first_line;
    char* up_button;  // owned region names
    char* down_button;
    float reveal_timer;  // seconds
    float scroll_timer;
};

inline Handle form_TextArea = 0;
bool textarea_register();

void textarea_set_text(sTextArea& area, const char* text);
// The text shown now, from the first line shown or as far as it has been typed out.
std::string_view textarea_shown_text(sTextArea& area);

// Scrolling: TextAreaScroll.cpp.
void textarea_up(sTextArea& area, i32);
void textarea_down(sTextArea& area, i32);
void textarea_hold_up(sTextArea& area, i32);
void textarea_hold_down(sTextArea& area, i32);
// A step to the next or the previous paragraph (the first line, and each after an empty one), so that the first line
// shown begins one; a paragraph longer than the area is stepped through an area at a time. Greys the arrows as the
// ends are reached.
void textarea_step_paragraph(sTextArea& area, bool down);
void textarea_scroll_to(sTextArea& area, u32 line, i32 mode);
