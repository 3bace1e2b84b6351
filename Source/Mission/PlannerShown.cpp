// Whether the front end's mission planner has the mission, through the hook that the front end fills.
#include "Source/Mission/WaypointPlan.h"

bool mission_planner_shown()
{
    return mission_planner_shown_hook && mission_planner_shown_hook();
}
