#include "Shared/Editor/Interchange.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/OrderMethods.h"
#include "Source/Mission/RallyPoint.h"

sWaypoint* sGroupAI::waypoint() const
{
    return current_waypoint && current_waypoint != waypoints ? from_word<sWaypoint*>(current_waypoint->data) : nullptr;
}
