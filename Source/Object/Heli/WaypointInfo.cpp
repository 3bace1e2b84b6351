// Where a helicopter's group route lies from it: what the tutorial's scripts ask about the player's way.
#include "Source/Object/Heli/WaypointInfo.h"

#include <cmath>

#include "Source/Mission/Group.h"

namespace {

const sWaypoint* route_waypoint(const sGroupAI& group, i32 n)
{
    if (n < 1)
        return group.waypoint();
    for (const sWaypoint* waypoint : *group.waypoints)
        if (--n == 0)
            return waypoint;
    return nullptr;
}

}  // namespace

i32 heli_get_wpt_info(const sHelis& heli, float* heading, float* distance, i32 n)
{
    const sGroupAI* group = group_object(heli.group);
    if (!group || !group->waypoints || group->waypoints->empty())
        return NO_WAYPOINT;
    const sWaypoint* waypoint = route_waypoint(*group, n);
    if (!waypoint)
        return NO_WAYPOINT;
    const Vec3 offset = waypoint->position - heli.position;
    if (heading)
        *heading = std::atan2(offset.x, offset.z);
    if (distance)
        *distance = vec3_length(offset);
    return static_cast<i32>(waypoint->number);
}
