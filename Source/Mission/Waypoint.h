// Waypoints: the points of a group's route, each with its height band, speed, formation, reactions and the orders that
// the group carries out there (docs/formats/groups.md).
#pragma once

#include <array>

#include "SDK/GEN/Objects/List.h"
#include "SDK/GEN/Objects/ObjectTable.h"
#include "Shared/Editor/WaypointValues.h"

struct sGroupAI;
struct sTokenFile;

// The fastest that a group flies at each height level, in metres a second.
constexpr std::array<float, HEIGHT_LEVELS> WAYPOINT_SPEED_CAPS = {90.0f, 180.0f, 250.0f, 300.0f};

// The file's values, and what the route keeps of its own.
struct sWaypoint : sWaypointValues {
    u32 number;                // from 1, in route order
    u32 editor_word;           // carried for the editor only
    sList<Handle>* orders;     // owned
    sListNode* current_order;  // the list's head before the first order is entered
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
