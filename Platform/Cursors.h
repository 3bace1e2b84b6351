// Pictures of our own for the pointer over the game's window, in place of the system's arrow.
#pragma once

#include <span>

#include "Platform/Types.h"

struct sCursor;

// From `width` by `height` pixels, 0xAABBGGRR from the top row down; the hot spot is in its pixels. Null when there is
// no window that could show it.
sCursor* cursor_create(int width, int height, std::span<const u32> rgba, int hot_x, int hot_y);
// The system's arrow comes back first if it is the one shown.
void cursor_destroy(sCursor* cursor);

// Null shows the system's arrow.
void cursor_show(sCursor* cursor);
