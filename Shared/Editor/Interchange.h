// What the game and the editor plug-in hand each other: plain copies of groups, waypoints, orders and rally points.
// The plug-in edits a copy in its dialogs and gives it back; the game then rebuilds the object from it. The records own
// their contents, so that copying one copies all that is in it, field by field.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "SDK/GEN/Base/FixedText.h"
#include "SDK/GEN/Maths/Vector.h"
#include "Shared/Editor/WaypointValues.h"

using EditorName = FixedText<31>;

// An object, by its name and its handle.
struct sObjRefInfo {
    EditorName name;
    EditorName second;  // empty in the records that the game makes
    u32 value;          // the object's handle

    bool operator==(const sObjRefInfo&) const = default;
};

// By the kind of the order that it copies.
enum class OrderInfoKind : u32 { Engage, Deploy, Pickup, Patrol, Wait, Land };
constexpr u32 ORDER_INFO_KINDS = 6;

struct sEngageInfo {
    u32 type;  // 0 all, 1 primary, 2 secondary, 3 air defence, 4 armour
    float range;

    bool operator==(const sEngageInfo&) const = default;
};

struct sDeployInfo {
    EditorName name;  // of the squad or cargo
    Vec3 position;    // where it goes

    bool operator==(const sDeployInfo&) const = default;
};

struct sPatrolInfo {
    std::vector<sObjRefInfo> points;
    u32 cycles;  // 0 for ever

    bool operator==(const sPatrolInfo&) const = default;
};

struct sWaitInfo {
    u32 kind;    // 0 a period, 1 until a time, 2 an object, 3 a squad, 4 a group within range
    float time;  // seconds
    EditorName name;
    float range;

    bool operator==(const sWaitInfo&) const = default;
};

constexpr std::string_view NO_OBJECT_NAME = "NO_OBJECT";
constexpr float DEFAULT_WAIT_RANGE = 100.0f;
constexpr u32 LANDING_PLACES = 12;

// One order. Only the part of its kind is used.
struct sOrderInfo {
    OrderInfoKind kind;
    u32 order;  // its handle; 0 in a new record
    sEngageInfo engage;
    std::vector<sDeployInfo> deploy;
    std::vector<EditorName> pickup;
    sPatrolInfo patrol;
    sWaitInfo wait;
    std::array<Vec3, LANDING_PLACES> land;

    bool operator==(const sOrderInfo&) const = default;
};

// One point of a route: the values of the game's waypoint, and its orders. A new one is taken at the partly mission
// capable damage level.
struct sWaypointInfo : sWaypointValues {
    sWaypointInfo() : sWaypointValues{} { damage_level = 1; }
    u32 reserved = 0;
    std::vector<sOrderInfo> orders;  // those that have a record
    u32 spare = 0;
    const void* waypoint = nullptr;  // the one it was read from; not copied

    // The same point with the same orders, wherever each was read from.
    bool operator==(const sWaypointInfo& other) const
    {
        return static_cast<const sWaypointValues&>(*this) == other && reserved == other.reserved
               && orders == other.orders && spare == other.spare;
    }
};

// How the list of helicopter groups left a group: the game applies only the groups that were added or edited, so that
// an untouched one keeps its orders and its route.
enum class HeligroupEdit : u32 { Untouched, Added, Removed, Edited };

// A helicopter group.
struct sHeligroupInfo {
    u32 group;
    EditorName name;
    std::vector<sObjRefInfo> members;
    u32 rally_point;
    std::vector<sWaypointInfo> waypoints;
    std::optional<sOrderInfo> transit;  // the squads that it carries from the start: a Pickup record
    HeligroupEdit edit;                 // set by the list dialog

    bool operator==(const sHeligroupInfo&) const = default;
};

struct sRallyPointInfo {
    u32 rally_point;
    EditorName name;
    Vec3 position;
    std::vector<Vec3> landing_positions;
    bool cancelled;  // the plug-in's dialog was left without applying
};
