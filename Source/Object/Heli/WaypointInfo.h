// Where a helicopter's group route lies from it: what the tutorial's scripts ask about the player's way.
#pragma once

#include "Platform/Types.h"

struct sHelis;

constexpr i32 NO_WAYPOINT = -1;

// Waypoint `n` of its group's route, counting from 1; below 1 the group's current one. Answers that waypoint's number,
// or NO_WAYPOINT without a group, a route or such a waypoint. Either output may be null: the bearing is atan2(dx, dz)
// from the helicopter, the distance is in three dimensions.
i32 heli_get_wpt_info(const sHelis& heli, float* heading, float* distance, i32 n);
