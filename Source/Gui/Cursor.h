// `Cursor`, the GUI's pointer: a region whose picture is drawn at the pointer, less its hotspot; and `Campclock`, a
// text that shows the campaign's clock and rebuilds itself when the clock passes a whole second.
#pragma once

#include <string>

#include "Source/Gui/Region.h"

struct sCursor : sRegion {
    i32 hotspot_x, hotspot_y;  // pixels of the picture from its corner to the pointer's tip
};

struct sCampclock : sRegion {};

inline Handle form_Cursor = 0;
inline Handle form_Campclock = 0;
bool cursor_register();
bool campclock_register();

// The whole second that the clocks show now. All share it, so only the first clock of a second rebuilds its text.
inline i32 campclock_last_second = 0;

// Days, hours, minutes and seconds: "1:02:03:04".
std::string campclock_text(i32 seconds);
