// The mission planner's changes to the routes of editable groups.
#include "Source/Mission/WaypointPlan.h"

#include "Source/Core/Reports.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/GuiWorld.h"

namespace {

// While the front end's planner has the mission, an editable group flies the route that the player planned.
std::optional<const sGuiWaypoint*> planned_waypoint(const sGroupAI& group, u32 number)
{
    if (!mission_planner_shown() || !group.editable || gui_mission.objects.empty())
        return std::nullopt;
    for (const sGuiHeliGroup* record : gui_world_list_collect<sGuiHeliGroup>()) {
        if (!group.symbol || record->name != group.name())
            continue;
        for (const sGuiWaypoint& planned : record->waypoints) {
            if (planned.number == number)
                return &planned;
        }
    }
    return nullptr;
}

void take_plan(sWaypoint& waypoint, const sGuiWaypoint& planned)
{
    waypoint.position = planned.position;
    waypoint.height_level = planned.height_level;
    waypoint.speed = planned.speed;
    waypoint.threat_action = planned.threat_action;
    waypoint.non_threat_action = planned.non_threat_action;
    waypoint.weapons_low_response = planned.weapons_low_response;
    waypoint.fuel_low_response = planned.fuel_low_response;
    waypoint.damage_level = planned.damage_level;
    waypoint.damage_response = planned.damage_response;
}

}  // namespace

bool waypoint_find_plan(const sGroupAI& group, const sWaypoint& waypoint)
{
    const std::optional<const sGuiWaypoint*> planned = planned_waypoint(group, waypoint.number);
    if (planned && !*planned)
        app_error_box("Corresponding Mission Planner Waypoint not found in waypoint_load");
    return planned && *planned;
}

void waypoint_take_plan(const sGroupAI& group, sWaypoint& waypoint)
{
    if (const std::optional<const sGuiWaypoint*> planned = planned_waypoint(group, waypoint.number);
        planned && *planned)
        take_plan(waypoint, **planned);
}
