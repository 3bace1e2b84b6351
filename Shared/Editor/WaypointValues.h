// A waypoint's values as world and mission files hold them: one record that the world's waypoints, the front end's
// view of a mission and the editor's interchange share. The game reads and writes it with `waypoint_values_read` and
// `waypoint_values_write` (Source/Mission/WaypointFile.h).
#pragma once

#include <string_view>

#include "SDK/GEN/Base/FixedText.h"
#include "SDK/GEN/Maths/Vector.h"

enum class HeightLevel : u32 { Noe, Low, Medium, High };
constexpr u32 HEIGHT_LEVELS = 4;

// What a group does about what it sees.
enum class ContactAction : u32 { Bypass, Engage };

// What a member does when it runs low on weapons or fuel, or is damaged.
enum class Response : u32 { CarryOn, RallyPoint, Home };

constexpr std::string_view NO_MARKER_NAME = "NO_NAME";

// Zeroed, not constructed: it begins the world's waypoint.
struct sWaypointValues {
    Vec3 position;
    FixedText<31> marker_name;  // an object whose place it takes once the file is loaded
    HeightLevel height_level;
    float speed;    // metres a second
    u32 formation;  // in the table of formation offsets
    ContactAction non_threat_action;
    ContactAction threat_action;
    u32 damage_level;  // the fitness (1 partly, 2 not mission capable) that sets off the damage response
    Response fuel_low_response;
    Response weapons_low_response;
    Response damage_response;
    bool non_alterable;  // by the mission planner
    bool target_zone;

    bool operator==(const sWaypointValues&) const = default;
};

// A route's first waypoint, before its block is read.
inline sWaypointValues waypoint_values_first()
{
    sWaypointValues values{};
    values.marker_name = NO_MARKER_NAME;
    values.threat_action = ContactAction::Engage;
    values.damage_level = 2;
    values.damage_response = Response::Home;
    return values;
}

// One that follows `previous` inherits all but its marker and its flags, and the writer relies on it.
inline sWaypointValues waypoint_values_after(const sWaypointValues& previous)
{
    sWaypointValues values = previous;
    values.marker_name = NO_MARKER_NAME;
    values.non_alterable = values.target_zone = false;
    return values;
}
