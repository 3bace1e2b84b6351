// What the flight map screen and the mission planning screen share: regions by name, the selected waypoint, the texts
// of the waypoint data panel, and the buttons that steer the map.
#include "Source/Screens/Maps/MapScreenParts.h"

#include <cmath>

#include <fmt/core.h>

#include "SDK/GEN/Base/TimeUnits.h"
#include "Source/Core/GuiStrings.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Toggle.h"
#include "Source/World/WorldSymbols.h"

namespace {

// By order code: Land, Patrol, Wait, Deploy, Pickup, Engage, TakeOff, Regroup, and any other form.
constexpr i32 ORDER_STRINGS[] = {316, 315, 321, 317, 318, 241, 320, 319, 314};

template <class Map, class Waypoint>
Waypoint* find(Map& map, u32 waypoint, u32 group, u32& count)
{
    if (group >= map.groups.size())
        return nullptr;
    auto& waypoints = map.groups[group].record->waypoints;
    count = static_cast<u32>(waypoints.size());
    for (auto& entry : waypoints) {
        if (entry.number == waypoint + 1)
            return &entry;
    }
    return nullptr;
}

}  // namespace

std::string_view map_gui_string(i32 number)
{
    const char* text = get_gui_string(number);
    return text ? text : "";
}

void map_set_text(std::string_view region, std::string_view text)
{
    const std::string copy(text);
    if (const Handle handle = find_region_handle(region))
        handle_send(handle, MSG_SET_TEXT, copy.c_str());
}

void map_set_flags(std::string_view region, u32 mask, bool set)
{
    set_region_flags_by_name(region, mask, set);
}

void map_set_switch(std::string_view region, i32 state)
{
    if (const Handle handle = find_region_handle(region))
        handle_send(handle, MSG_ONOFF_SET_STATE, state);
}

u32 map_switch_state(Handle region)
{
    const sOnOff* toggle = onoff_get(region);
    return toggle ? toggle->state : 0;
}

bool map_region_named(Handle region, std::string_view name)
{
    const sRegion* record = obj_as<sRegion>(region, form_Region);
    return record && record->name.view() == name;
}

const sGuiWaypoint* map_find_waypoint(const sMapState& map, u32 waypoint, u32 group, u32& count)
{
    return find<const sMapState, const sGuiWaypoint>(map, waypoint, group, count);
}

sGuiWaypoint* map_find_waypoint(sMapState& map, u32 waypoint, u32 group, u32& count)
{
    return find<sMapState, sGuiWaypoint>(map, waypoint, group, count);
}

// The hours are not wrapped.
std::string map_eta_text(float seconds, bool padded_hours)
{
    const i64 t = static_cast<i64>(std::nearbyint(seconds));
    const i64 hours = t / SECONDS_PER_HOUR, minutes = (t % SECONDS_PER_HOUR) / SECONDS_PER_MINUTE,
              rest = t % SECONDS_PER_MINUTE;
    return padded_hours ? fmt::format("H + {:02}:{:02}:{:02}", hours, minutes, rest)
                        : fmt::format("H + {:01}:{:02}:{:02}", hours, minutes, rest);
}

std::string map_speed_text(float speed)
{
    return fmt::format("{}", static_cast<i32>(std::nearbyint(speed * MAP_KMH_PER_MS)));
}

std::string_view map_order_name(const sGuiWaypoint& waypoint)
{
    if (waypoint.orders.empty())
        return {};
    const size_t kind = static_cast<size_t>(waypoint.orders.front());
    return kind < std::size(ORDER_STRINGS) ? map_gui_string(ORDER_STRINGS[kind]) : std::string_view{};
}

std::string_view map_action_text(u32 action, std::string_view kind, std::string_view who)
{
    if (action <= 1)
        return map_gui_string(action == 0 ? STRING_BYPASS : STRING_ENGAGE);
    app_error_box("Bad {} AOC in {}", kind, who);
    return {};
}

std::string map_numbered(i32 first, u32 offset)
{
    return std::string(map_gui_string(first + static_cast<i32>(offset)));
}

void map_name_helis(sMapState& map)
{
    for (size_t n = 0; n < map.groups.size(); ++n) {
        sMapGroup& group = map.groups[n];
        group.has_no_heli = true;
        const sWorldSymbol* symbol = world_symbol_find(group.record->name);
        const Handle live = symbol ? symbol->object : 0;
        for (sMapHeli& heli : map.helis) {
            if (live && heli.group == live) {
                group.has_no_heli = false;
                heli.group_number = static_cast<u32>(n + 1);
            }
        }
    }
}

bool map_button_press(Handle map, i32 setting, bool view_fixed)
{
    constexpr i32 ARROWS = 4, ZOOMS = 2;  // MSG_MAP_MOVE and MSG_MAP_ZOOM count the held ones after these
    const auto within = [&](i32 first, i32 count) { return setting >= first && setting < first + count; };
    if (within(MAP_ARROWS_PRESSED, ARROWS) && !view_fixed)
        handle_send(map, MSG_MAP_MOVE, setting - MAP_ARROWS_PRESSED + 1);
    else if (within(MAP_ZOOM_PRESSED, ZOOMS))
        handle_send(map, MSG_MAP_ZOOM, setting - MAP_ZOOM_PRESSED + 1);
    else if (within(MAP_ARROWS_HELD, ARROWS) && !view_fixed)
        handle_send(map, MSG_MAP_MOVE, setting - MAP_ARROWS_HELD + ARROWS + 1);
    else if (within(MAP_ZOOM_HELD, ZOOMS))
        handle_send(map, MSG_MAP_ZOOM, setting - MAP_ZOOM_HELD + ZOOMS + 1);
    else if (setting == MAP_SELECT)
        handle_send(map, MSG_FLIGHTMAP_214);
    else if (setting == MAP_DRAG && !view_fixed)
        handle_send(map, MSG_FLIGHTMAP_215);
    else
        return false;
    return true;
}

void map_show_waypoint_values(const sGuiWaypoint& waypoint, std::string_view prefix, std::string_view who,
                              void (*set)(std::string_view region, std::string_view text))
{
    const auto show = [&](std::string_view value, std::string_view text) {
        set(fmt::format("{}{}btn", prefix, value), text);
    };
    show("hgt", map_numbered(STRING_HEIGHT_FIRST, static_cast<u32>(waypoint.height_level)));
    show("spd", map_speed_text(waypoint.speed));
    show("aocth", map_action_text(static_cast<u32>(waypoint.threat_action), "threat", who));
    show("aocnonth", map_action_text(static_cast<u32>(waypoint.non_threat_action), "non-threat", who));
    show("wpnlow", map_numbered(STRING_RESPONSE_FIRST, static_cast<u32>(waypoint.weapons_low_response)));
    show("fuellow", map_numbered(STRING_RESPONSE_FIRST, static_cast<u32>(waypoint.fuel_low_response)));
    show("dmgtl", map_numbered(STRING_DAMAGE_LEVEL_FIRST, waypoint.damage_level));
    show("dmg", map_numbered(STRING_RESPONSE_FIRST, static_cast<u32>(waypoint.damage_response)));
}
