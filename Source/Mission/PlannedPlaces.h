// The places that the player has moved in the front end's planner: a sarge waypoint that serves as a rally point
// loads where it was dragged to, so that the routes that lead to it follow it when their references are resolved.
#pragma once

#include <optional>
#include <string_view>

#include "SDK/GEN/Maths/Vector.h"

// The planned ground position (x and z) of the sarge waypoint of that name, while the planner holds the mission.
std::optional<Vec3> planned_sarge_place(std::string_view name);
