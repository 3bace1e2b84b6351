// The flight map screen, "flightmapscreen": the map over the paused flight, its controls and group switches, the
// briefing in its place on demand, the elapsed time and the selected waypoint's data.
#pragma once

#include "Source/Gui/Screen.h"

struct sFlightMapScreen : sScreen {
    Handle map;
    u32 selected_waypoint;  // or MAP_GROUP_SYMBOL or MAP_NOTHING_SELECTED
    u32 selected_group;
    u32 waypoint_count;  // of the selected group
    bool briefing_shown;
};

inline Handle form_Screen_Flight_Map = 0;
bool flightmap_screen_register();

// Fills the waypoint data panel from the map's selection.
void flightmapGUI_draw_wpt_data(sFlightMapScreen& screen);
