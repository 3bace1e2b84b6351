// The flight map's panel with the data of the selected waypoint, or of the selected group's rally point.
#include <cmath>

#include <fmt/core.h>

#include "Source/Screens/Maps/FlightMapScreen.h"
#include "Source/Screens/Maps/MapScreenParts.h"

namespace {

constexpr std::string_view WHO = "flightmap_draw_wpt_data";

constexpr std::string_view FIELDS[] = {"fmgwptposbtn",   "fmgwptetabtn",      "fmgwpthgtbtn",    "fmgwptspdbtn",
                                       "fmgwptaocthbtn", "fmgwptaocnonthbtn", "fmgwptwpnlowbtn", "fmgwptfuellowbtn",
                                       "fmgwptdmgtlbtn", "fmgwptdmgbtn"};

i32 whole(float value)
{
    return static_cast<i32>(std::nearbyint(value));
}

void show_nothing()
{
    for (const std::string_view field : {"fmghgnum", "fmgwptnum"})
        map_set_text(field, NO_VALUE);
    for (const std::string_view field : FIELDS)
        map_set_text(field, NO_VALUE);
    map_set_text("fmgwptorders", "");
}

void show_group(const sMapState& map, u32 group)
{
    show_nothing();
    map_set_text("fmghgnum", map_numbered(STRING_GROUP_FIRST, group));
    map_set_text("fmgwptnum", map_gui_string(STRING_RALLY_SYMBOL));
    const Vec3 rally = map.groups[group].record->rally_point_position;
    map_set_text("fmgwptposbtn", fmt::format("{}, {}", whole(rally.x), whole(rally.z)));
}

std::string orders_text(const sGuiWaypoint& waypoint)
{
    if (waypoint.orders.empty())
        return {};
    const std::string_view name = map_order_name(waypoint);
    return name.empty() ? fmt::format("{}   -", map_gui_string(STRING_ORDERS))
                        : fmt::format("{} {}", map_gui_string(STRING_ORDERS), name);
}

void show_waypoint(const sMapState& map, u32 group, const sGuiWaypoint& waypoint, size_t index)
{
    const std::vector<float>& etas = map.groups[group].etas;
    map_set_text("fmghgnum", map_numbered(STRING_GROUP_FIRST, group));
    map_set_text("fmgwptnum", fmt::format("{} {}", map_gui_string(STRING_WAYPOINT), waypoint.number));
    map_set_text("fmgwptposbtn", fmt::format("{}, {}", whole(waypoint.position.x), whole(waypoint.position.z)));
    map_set_text("fmgwptetabtn", map_eta_text(index < etas.size() ? etas[index] : 0.0f, true));
    map_show_waypoint_values(waypoint, "fmgwpt", WHO, map_set_text);
    map_set_text("fmgwptorders", orders_text(waypoint));
}

}  // namespace

// With nothing to select every field shows "-", without a report.
void flightmapGUI_draw_wpt_data(sFlightMapScreen& screen)
{
    const sMapState* map = map_widget_state(screen.map);
    if (!map) {
        show_nothing();
        return;
    }
    const sGuiWaypoint* waypoint =
        map_find_waypoint(*map, screen.selected_waypoint, screen.selected_group, screen.waypoint_count);
    if (screen.selected_waypoint == MAP_GROUP_SYMBOL && screen.selected_group < map->groups.size())
        show_group(*map, screen.selected_group);
    else if (!waypoint)
        show_nothing();
    else
        show_waypoint(*map, screen.selected_group, *waypoint,
                      static_cast<size_t>(waypoint - map->groups[screen.selected_group].record->waypoints.data()));
}
