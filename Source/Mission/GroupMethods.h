// What a helicopter tells its group, and the order that gave it its task.
#pragma once

#include "SDK/GEN/Objects/Method.h"

struct sHelis;
struct sWaypoint;

// A helicopter passes these two on to its group. The first makes the member in that slot the leader.
constexpr Method<bool(u32 slot)> Set_Leader_Id{25};
constexpr Method<i32(i32 selector)> Set_Waypoint{36};  // answers the new waypoint's number, or 0

// False when it is refused.
constexpr Method<bool(Handle heli)> MSG_GROUP_ADD_HELI{28};
constexpr Method<void(Handle heli)> MSG_GROUP_REMOVE_HELI{29};
// The member claims the target of its task, and drops the claim.
constexpr Method<void(sHelis& heli)> MSG_GROUP_AI_30{30};
constexpr Method<void(sHelis& heli)> MSG_GROUP_AI_31{31};
// The member has scanned for targets.
constexpr Method<void(Handle heli)> MSG_HELI_DONE_SEARCH{32};
// The member asks for its next task.
constexpr Method<void(Handle heli)> MSG_GROUP_AI_46{46};
// To an order: the helicopter has done the task that it gave.
constexpr Method<void(sHelis& heli)> MSG_DEPLOY_ORDER_47{47};
// Whether the member stands on a free landing place of the group's rally point.
constexpr Method<bool(sHelis& heli)> MSG_GROUP_AI_48{48};
// Something about the member has changed: the group gives it its task afresh.
constexpr Method<void(sHelis& heli)> MSG_GROUP_AI_127{127};
constexpr Method<bool()> MSG_IS_GROUP_AI{222};

// Where the group flies now: null without a group, before its route starts and once it is finished.
const sWaypoint* group_current_waypoint(Handle group);
