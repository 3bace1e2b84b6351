#include "Source/Gui/Region.h"
#include "Source/Mission/WaypointPlan.h"

bool mission_planner_shown()
{
    return find_mode_region_handle(0) != 0;
}
