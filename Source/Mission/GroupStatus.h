// A developers' display of the helicopter groups over the flight: the radio channel, and for each of the first five
// groups its size, the player's orders, its waypoint, what it has sighted and its waypoint order.
#pragma once

inline bool show_group_status = false;  // "toggle_group_debug"
// The damage page of the helicopter that the camera looks at.
inline bool show_damage_status = false;  // "toggle_group_damage_debug"

// In the flight's overlay, in screen pixels.
void group_ai_draw_status();
