// The places that the player has moved in the front end's planner: a sarge waypoint that serves as a rally point loads
// where it was dragged to, so that the routes that lead to it follow it when their references are resolved.
#include "Source/Mission/PlannedPlaces.h"

#include "Source/Mission/GuiWorld.h"
#include "Source/Mission/WaypointPlan.h"

std::optional<Vec3> planned_sarge_place(std::string_view name)
{
    if (name.empty() || !mission_planner_shown())
        return std::nullopt;
    for (const sGuiSargeWaypoint* record : gui_world_list_collect<sGuiSargeWaypoint>()) {
        if (record->name == name)
            return record->position;
    }
    return std::nullopt;
}
