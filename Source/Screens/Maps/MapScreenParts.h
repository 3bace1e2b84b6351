// What the flight map screen and the mission planning screen share: regions by name, the selected waypoint, the
// texts of the waypoint data panel, and the buttons that steer the map.
#pragma once

#include <string>
#include <string_view>

#include "Source/Gui/GuiMethods.h"
#include "Source/Gui/Region.h"
#include "Source/Screens/Maps/MapWidget.h"

// GUI strings that the panels show, by number.
constexpr i32 STRING_LOCATED_AT = 170;
constexpr i32 STRING_WAYPOINT = 235;
constexpr i32 STRING_ENGAGE = 241, STRING_BYPASS = 242;
constexpr i32 STRING_HEIGHT_FIRST = 243;
constexpr i32 STRING_RESPONSE_FIRST = 247;
constexpr i32 STRING_RALLY_SYMBOL = 248;
constexpr i32 STRING_DAMAGE_LEVEL_FIRST = 253;
constexpr i32 STRING_ORDERS = 256;
constexpr i32 STRING_SHOW_MAP = 262, STRING_SHOW_BRIEFING = 264;
constexpr i32 STRING_GROUP_FIRST = 347;

// The map screens turn a speed into km/h by their own factor, a little over KMH_PER_MS (by 3 in a million), as they
// always have: by it the planning map's least speed, 13.888849 m/s, is exactly 50 km/h.
constexpr float MAP_KMH_PER_MS = 3.6000102f;
constexpr std::string_view NO_VALUE = "-";

// The settings of the screens' map buttons, as their screen files give them: the four arrows (left, right, up, down)
// and the two zoom buttons (in, out) as they are pressed, then the same while held; then select and drag at the cursor.
constexpr i32 MAP_ARROWS_PRESSED = 4, MAP_ZOOM_PRESSED = 10, MAP_ARROWS_HELD = 12, MAP_ZOOM_HELD = 16;
constexpr i32 MAP_SELECT = 29, MAP_DRAG = 30;

// Sends the map what the button asks. False for a setting that is no map button, and for one that would move the view
// while `view_fixed` holds (the map follows a group).
bool map_button_press(Handle map, i32 setting, bool view_fixed = false);

// Empty for a string that is missing.
std::string_view map_gui_string(i32 number);
void map_set_text(std::string_view region, std::string_view text);
void map_set_flags(std::string_view region, u32 mask, bool set);
void map_set_switch(std::string_view region, i32 state);
// 0 for a region that is no switch.
u32 map_switch_state(Handle region);
bool map_region_named(Handle region, std::string_view name);

// The waypoint that the selection names in the selected group, or null; the group's waypoint count is stored.
const sGuiWaypoint* map_find_waypoint(const sMapState& map, u32 waypoint, u32 group, u32& count);
sGuiWaypoint* map_find_waypoint(sMapState& map, u32 waypoint, u32 group, u32& count);

std::string map_eta_text(float seconds, bool padded_hours);

// The values of a waypoint that both panels show, each in the region `<prefix><value>btn`, given through `set`;
// `who` names the panel in reports.
void map_show_waypoint_values(const sGuiWaypoint& waypoint, std::string_view prefix, std::string_view who,
                              void (*set)(std::string_view region, std::string_view text));
std::string map_speed_text(float speed);
// The name of the waypoint's first order; empty when it has none or its kind has no name.
std::string_view map_order_name(const sGuiWaypoint& waypoint);
// Threat and non-threat actions; an action of another value is reported in `who`'s name.
std::string_view map_action_text(u32 action, std::string_view kind, std::string_view who);
std::string map_numbered(i32 first, u32 offset);

// The group rows: which groups the screen numbers, and which of them fly.
void map_name_helis(sMapState& map);
