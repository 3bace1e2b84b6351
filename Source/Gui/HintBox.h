// The hint box: a region's hint, shown in a small box beside the pointer once the pointer has rested on the region
// for a moment, for a few seconds.
#pragma once

#include "Platform/Rect.h"
#include "SDK/GEN/Objects/ObjectTable.h"
#include "Source/Gui/Mouse.h"

constexpr float HINT_WAIT = 0.65f;      // seconds of rest before the box shows
constexpr float HINT_SHOWN = 3.0f;      // seconds that it shows, and that a region without a hint waits
constexpr i32 HINT_FONT = 2;            // an entry of the GUI font table, from 0
constexpr i32 HINT_COLOUR = 2;          // the entry whose colour the text takes: the colour of text under the pointer
constexpr i32 HINT_CURSOR_HEIGHT = 30;  // when the screen's pointer has no picture

// Once the display is open: the box's black and white in the display's pixels.
void gui_query_display();
// Forced, or while no box is up, the wait starts again.
void gui_overlay_reset(bool force);
// Whether a box stands on the screen now.
bool gui_overlay_visible();
// At the end of each GUI frame's drawing: the hint of the region under the pointer, over everything.
void gui_draw_overlay();

// Where a text of that size goes, in the layout: below the pointer's picture, or above the pointer when it would
// reach the bottom, and kept off the right edge.
sRect hint_place(sGuiPoint pointer, i32 cursor_height, i32 text_width, i32 text_height);
