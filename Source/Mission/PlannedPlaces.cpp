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
