// The planning screen's waypoint panel: what the selected waypoint says, and the edits of its settings, made in
// place in the mission's records so that the flight's waypoints take them when the mission loads.
#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "Source/Screens/Maps/MapScreenParts.h"
#include "Source/Screens/Maps/MissionPlan.h"

namespace {

constexpr std::string_view WHO = "missmap_draw_wpt_data";
constexpr std::string_view FIELDS[] = {"mpwptposbtn",   "mpwptetabtn",      "mpwpthgtbtn",    "mpwptspdbtn",
                                       "mpwptaocthbtn", "mpwptaocnonthbtn", "mpwptwpnlowbtn", "mpwptfuellowbtn",
                                       "mpwptdmgtlbtn", "mpwptdmgbtn",      "mpwptordersbtn"};

i32 whole(float value)
{
    return static_cast<i32>(std::nearbyint(value));
}

void set(std::string_view campaign_name, std::string_view text)
{
    map_set_text(missplan_region(campaign_name), text);
}

bool take(PlanRequests& requests, PlanEdit edit)
{
    return std::exchange(requests[static_cast<size_t>(edit)], false);
}

Response cycled(Response response)
{
    const u32 value = static_cast<u32>(response);
    return value <= 2 ? static_cast<Response>((value + 1) % 3) : response;
}

ContactAction toggled(ContactAction action)
{
    return action == ContactAction::Bypass ? ContactAction::Engage : ContactAction::Bypass;
}

u32 cycled(u32 value)
{
    return value <= 2 ? (value + 1) % 3 : value;
}

float top_speed(const sGuiWaypoint& waypoint)
{
    return PLAN_TOP_SPEEDS[static_cast<u32>(waypoint.height_level) % std::size(PLAN_TOP_SPEEDS)] * MS_PER_KMH;
}

// Answers whether the speed was edited.
bool edit_speed(PlanRequests& requests, sGuiWaypoint& waypoint)
{
    waypoint.speed = std::min(waypoint.speed, top_speed(waypoint));
    bool edited = false;
    if (take(requests, PlanEdit::SpeedUp)) {
        waypoint.speed = std::min(waypoint.speed + PLAN_SPEED_UP, top_speed(waypoint));
        edited = true;
    }
    if (take(requests, PlanEdit::SpeedDown)) {
        waypoint.speed -= PLAN_SPEED_DOWN;
        if (waypoint.speed * MAP_KMH_PER_MS < PLAN_LEAST_SPEED)
            waypoint.speed = PLAN_LEAST_SPEED_MS;
        edited = true;
    }
    return edited;
}

void show_nothing(bool with_group)
{
    if (!with_group)
        set("mphgnum", NO_VALUE);
    set("mpwptnum", map_gui_string(STRING_WAYPOINT));
    set("mpwptnumbtn", NO_VALUE);
    for (const std::string_view field : FIELDS)
        set(field, NO_VALUE);
}

void show_group(const sMapState& map, u32 group)
{
    show_nothing(true);
    set("mphgnum", map_numbered(STRING_GROUP_FIRST, group));
    set("mpwptnum", map_gui_string(STRING_RALLY_SYMBOL));
    set("mpwptnumbtn", "");
    const Vec3 rally = map.groups[group].record->rally_point_position;
    set("mpwptposbtn", fmt::format("{},{}", whole(rally.x), whole(rally.z)));
}

std::string position_text(const sGuiWaypoint& waypoint)
{
    const i32 x = whole(waypoint.position.x), z = whole(waypoint.position.z);
    if (waypoint.marker_name.view() != NO_MARKER_NAME)
        return fmt::format("{}, {} {}", x, z, map_gui_string(STRING_LOCATED_AT));
    return fmt::format("{}, {}", x, z);
}

void show_waypoint(u32 group, const sGuiWaypoint& waypoint, float eta)
{
    set("mphgnum", map_numbered(STRING_GROUP_FIRST, group));
    set("mpwptnum", map_gui_string(STRING_WAYPOINT));
    set("mpwptnumbtn", fmt::format("{}", waypoint.number));
    set("mpwptposbtn", position_text(waypoint));
    set("mpwptetabtn", map_eta_text(eta, false));
    map_show_waypoint_values(waypoint, "mpwpt", WHO, set);
    if (!waypoint.orders.empty()) {
        const std::string_view name = map_order_name(waypoint);
        set("mpwptordersbtn", name.empty() ? NO_VALUE : name);
    }
}

}  // namespace

bool missplan_apply_edits(PlanRequests& requests, sGuiWaypoint& waypoint)
{
    if (take(requests, PlanEdit::Height))
        waypoint.height_level =
            static_cast<HeightLevel>((static_cast<u32>(waypoint.height_level) + 1) % std::size(PLAN_TOP_SPEEDS));
    const bool speed_edited = edit_speed(requests, waypoint);
    if (take(requests, PlanEdit::Threat))
        waypoint.threat_action = toggled(waypoint.threat_action);
    if (take(requests, PlanEdit::NonThreat))
        waypoint.non_threat_action = toggled(waypoint.non_threat_action);
    if (take(requests, PlanEdit::WeaponsLow))
        waypoint.weapons_low_response = cycled(waypoint.weapons_low_response);
    if (take(requests, PlanEdit::FuelLow))
        waypoint.fuel_low_response = cycled(waypoint.fuel_low_response);
    if (take(requests, PlanEdit::DamageLevel))
        waypoint.damage_level = cycled(waypoint.damage_level);
    if (take(requests, PlanEdit::DamageResponse))
        waypoint.damage_response = cycled(waypoint.damage_response);
    return speed_edited;
}

// With nothing to select every field shows "-", without a report, and the requests are dropped.
void missplan_draw_wpt_data(sMissionPlanScreen& screen)
{
    sMapState* map = map_widget_state(screen.map);
    sGuiWaypoint* waypoint =
        map ? map_find_waypoint(*map, screen.selected_waypoint, screen.selected_group, screen.waypoint_count) : nullptr;
    if (!waypoint || waypoint->non_alterable)
        screen.requests = {};
    if (map && screen.selected_waypoint == MAP_GROUP_SYMBOL && screen.selected_group < map->groups.size()) {
        show_group(*map, screen.selected_group);
        return;
    }
    if (!waypoint) {
        show_nothing(false);
        return;
    }
    if (missplan_apply_edits(screen.requests, *waypoint))
        map->etas_stale = true;
    map_compute_etas(*map);
    const std::vector<float>& etas = map->groups[screen.selected_group].etas;
    const size_t index = static_cast<size_t>(waypoint - map->groups[screen.selected_group].record->waypoints.data());
    show_waypoint(screen.selected_group, *waypoint, index < etas.size() ? etas[index] : 0.0f);
}
