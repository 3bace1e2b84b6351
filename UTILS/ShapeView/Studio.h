// Draws shapes into the open display, in daylight and from several sides.
#pragma once

#include "UTILS/ShapeView/Options.h"

constexpr i32 STUDIO_WIDTH = 1440, STUDIO_HEIGHT = 1080;

// Also describes each shape on the standard output. False when one does not load.
bool studio_draw(const sViewOptions& options);
