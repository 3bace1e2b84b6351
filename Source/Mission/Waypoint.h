// Waypoints: the points of a group's route, each with its height band, speed, formation, reactions and the orders that
// the group carries out there (docs/formats/missions.md).
#pragma once

#include <array>

#include "SDK/GEN/Base/FixedText.h"
#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Objects/List.h"
#include "SDK/GEN/Objects/ObjectTable.h"

struct sGroupAI;
struct sTokenFile;

enum class HeightLevel : u32 { Noe, Low, Medium, High };
constexpr u32 HEIGHT_LEVELS = 4;
// The fastest that a group flies at each height level, in metres a second.
constexpr std::array<float, HEIGHT_LEVELS> WAYPOINT_SPEED_CAPS = {90.0f, 180.0f, 250.0f, 300.0f};

// What a group does about what it sees.
enum class ContactAction : u32 { Bypass, Engage };

// What a member does when it runs low on weapons or fuel, or is damaged.
enum class Response : u32 { CarryOn, RallyPoint, Home };

constexpr std::string_view NO_MARKER_NAME = "NO_NAME";

struct sWaypoint {
    u32 number;  // from 1, in route order
    Vec3 position;
    FixedText<31> marker_name;  // an object whose place it takes once the file is loaded
    HeightLevel height_level;
    float speed;  // metres a second
    u32 formation;
    u32 editor_word;  // carried for the editor only
    ContactAction non_threat_action;
    ContactAction threat_action;
    sList<Handle>* orders;     // owned
    sListNode* current_order;  // the list's head before the first order is entered
    u32 damage_level;          // the fitness (1 partly, 2 not mission capable) that sets off the damage response
    Response fuel_low_response;
    Response weapons_low_response;
    Response damage_response;
    bool non_alterable;  // by the mission planner
    bool target_zone;
};

// Reads one waypoint block, whose id the caller has read, and appends it to the route. Problems are reported.
void waypoint_load(sGroupAI& group, sTokenFile& file);
// Writes only what differs from the waypoint before it.
bool waypoint_save(sTokenFile& file, const sWaypoint& waypoint, const sWaypoint* previous);

// A waypoint as it stands before its block is read: the first of a route, or one that follows `previous`.
sWaypoint* waypoint_create(const sWaypoint* previous);
// Its orders go with it.
void waypoint_free(sWaypoint* waypoint);
void waypoint_free_orders(sWaypoint& waypoint);

// The order under the cursor, or 0.
Handle waypoint_current_order(const sWaypoint& waypoint);
