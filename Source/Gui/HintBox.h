// The hint box: a region's hint, shown in a small box beside the pointer once the pointer has rested on the region
// for a moment, for a few seconds.
#pragma once

#include "SDK/GEN/Objects/ObjectTable.h"

constexpr float HINT_WAIT = 0.65f;      // seconds of rest before the box shows
constexpr float HINT_SHOWN = 3.0f;      // seconds that it shows, and that a region without a hint waits
constexpr i32 HINT_FONT = 2;            // an entry of the GUI font table, from 0
constexpr i32 HINT_COLOUR = 1;          // the font table entry whose colour the text takes
constexpr i32 HINT_CURSOR_HEIGHT = 30;  // when the pointer has no picture

// Forced, or while no box is up, the wait starts again.
void gui_overlay_reset(bool force);
// Whether a box stands on the screen now.
bool gui_overlay_visible();
// At the end of each GUI frame's drawing, with the frame's time in seconds.
void gui_draw_overlay(Handle hover, float elapsed);
