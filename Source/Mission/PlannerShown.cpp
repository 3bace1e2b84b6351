#include "Source/Mission/WaypointPlan.h"

bool mission_planner_shown()
{
    return mission_planner_shown_hook && mission_planner_shown_hook();
}
