// Text over the flight: one line of message at the foot of the screen, on a dark band, and a panel of labelled values
// at the top.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Platform/Rect.h"

constexpr float MESSAGE_FOR_GOOD = -1.0f;

// From the start of a mission to its end. At other times the rest does nothing.
void message_line_init();
void message_line_tidyup();

// Also takes the message away.
void message_line_layout();

// There is only line 0. Answers how much of the text was taken.
size_t debug_text_set_line(std::string_view text, int line, float seconds);
// Empty when none is showing.
std::string_view message_line_text();
// Where the text of the message stands on the screen, without its band.
sRect message_line_box();

// Inside a 3-D scene, once a frame.
void message_overlay_draw();

struct sPanelLine {
    std::string label, value;  // a line without a label is left out
};
void message_panel_draw(std::span<const sPanelLine> lines, bool highlight_first = false);
