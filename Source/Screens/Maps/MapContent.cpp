// What the maps show: the live world's groups and helicopters, or the planned mission's records, and the GUI world
// lists' rally points and ground units; the bitmaps of the area's picture and of the icons; the waypoints' ETAs.
#include <cmath>
#include <string>

#include <fmt/core.h>

#include "SDK/GEN/Maths/FastRoots.h"
#include "Source/Campaign/CombatMissions.h"
#include "Source/Core/Reports.h"
#include "Source/Core/Settings.h"
#include "Source/Gui/Graphic.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/OrderForms.h"
#include "Source/Mission/Waypoint.h"
#include "Source/Screens/Maps/MapWidget.h"
#include "Source/World/World.h"
#include "Source/World/WorldDb.h"
#include "Source/World/WorldSymbols.h"

namespace {

constexpr std::array<std::string_view, MAP_ICON_KINDS / 2> ICON_KINDS = {
    "inf",   "armor", "mech",  "recon", "spec", "eng", "whinf", "trans", "artly", "spart", "avn",
    "rwing", "mrnes", "paras", "radar", "aa",   "hq",  "rkart", "arsp",  "a_inf", "alpin"};
constexpr std::array<std::string_view, 2> HELI_ICONS = {"fr_rwing", "fr_rwing2"};
constexpr float NO_PREVIOUS = 100000.0f;  // stands for a leg without a start

// The alternative version has the digit 2 in place of the underscore.
std::string icon_name(size_t index)
{
    const bool alternative = index > MAP_ICON_KINDS;
    const size_t kind = (alternative ? index - MAP_ICON_KINDS : index) - 1;
    const std::string_view side = kind < ICON_KINDS.size() ? "fr" : "en";
    return fmt::format("{}{}{}", side, alternative ? "2" : "_", ICON_KINDS[kind % ICON_KINDS.size()]);
}

std::string alternative_of(std::string_view name)
{
    std::string alternative(name);
    alternative[2] = '2';
    return alternative;
}

GuiOrderCode order_code(Handle order)
{
    const std::pair<Handle, GuiOrderCode> KINDS[] = {
        {form_Land_Order, GuiOrderCode::Land},        {form_Patrol_Order, GuiOrderCode::Patrol},
        {form_Wait_Order, GuiOrderCode::Wait},        {form_Deploy_Order, GuiOrderCode::Deploy},
        {form_Pickup_Order, GuiOrderCode::Pickup},    {form_Engage_Order, GuiOrderCode::Engage},
        {form_Take_Off_Order, GuiOrderCode::TakeOff}, {form_Regroup_Order, GuiOrderCode::Regroup}};
    for (const auto& [form, code] : KINDS) {
        if (form && obj_as<sBase>(order, form))
            return code;
    }
    return GuiOrderCode::None;
}

sGuiWaypoint copy_waypoint(const sWaypoint& live)
{
    sGuiWaypoint copy{};
    static_cast<sWaypointValues&>(copy) = live;
    copy.number = live.number;
    if (live.orders) {
        for (const Handle order : *live.orders)
            copy.orders.push_back(order_code(order));
    }
    return copy;
}

void add_live_group(sMapState& state, sGroupAI& group)
{
    auto record = std::make_unique<sGuiHeliGroup>();
    record->position = group.position;
    record->name = std::string(group.name());
    record->rally_point_name = std::string(group.rally_point_name.view());
    if (record->rally_point_name != NO_RALLY_POINT_NAME) {
        if (const sWorld* rally = obj_as<sWorld>(group.rally_point, form_World))
            record->rally_point_position = rally->position;
    }
    if (group.waypoints) {
        for (const sWaypoint* waypoint : *group.waypoints)
            record->waypoints.push_back(copy_waypoint(*waypoint));
    }
    record->waypoint_count = static_cast<u32>(record->waypoints.size());
    const sWaypoint* heading = group.waypoint();
    state.groups.push_back({record.get(), {}, heading ? heading->number : 0, false, group.handle});
    state.copies.push_back(std::move(record));
}

Handle group_of(Handle heli)
{
    if (!group_globals.group_list)
        return 0;
    for (const Handle handle : *group_globals.group_list) {
        const sGroupAI* group = group_object(handle);
        for (u32 slot = 0; group && slot < group->member_count; ++slot) {
            if (group->members[slot].heli == heli)
                return handle;
        }
    }
    return 0;
}

void add_live_heli(sMapState& state, const sWorld& heli)
{
    const sMapHeli record = {heli.position, heli.handle == player_heli, group_of(heli.handle), 0};
    if (record.owned)
        state.helis.push_back(record);
    else
        state.helis.insert(state.helis.begin(), record);
}

void collect_world_lists(sMapState& state)
{
    state.rally_points = gui_world_list_collect<sGuiSargeWaypoint>();
    state.units = gui_world_list_collect<sGuiSargeGroup>();
}

Handle find_object(std::string_view name)
{
    const sWorldSymbol* symbol = world_symbol_find(name);
    return symbol ? symbol->object : 0;
}

float leg(const Vec3& from, const Vec3& to)
{
    const float dx = to.x - from.x, dz = to.z - from.z;
    return fast_sqrt(dx * dx + dz * dz);
}

void compute_group_etas(sMapGroup& group)
{
    const std::vector<sGuiWaypoint>& waypoints = group.record->waypoints;
    group.etas.assign(waypoints.size(), 0.0f);
    Vec3 previous = {NO_PREVIOUS, NO_PREVIOUS, NO_PREVIOUS};
    float total = 0.0f;
    for (size_t k = 0; k < waypoints.size(); ++k) {
        const sGuiWaypoint& waypoint = waypoints[k];
        if (waypoint.number == 1) {
            previous = group.record->position;
            total = 0.0f;
        } else if (previous.x == NO_PREVIOUS) {
            app_error_box("error in wpt ETA calculations");
        }
        // A leg flown at no speed adds no time.
        if (previous.x != NO_PREVIOUS && waypoint.speed > 0.0f)
            total += leg(previous, waypoint.position) / waypoint.speed;
        group.etas[k] = total;
        previous = waypoint.position;
    }
}

}  // namespace

void map_build_live(sMapState& state)
{
    state.copies.clear();
    state.groups.clear();
    state.helis.clear();
    if (world_db) {
        for (const ObjectList* list : {&world_db->actives, &world_db->statics}) {
            for (const Handle object : *list) {
                const sWorld* world = obj_as<sWorld>(object, form_World);
                if (world && handle_send(object, MSG_IS_HELI) && world->is_alive())
                    add_live_heli(state, *world);
                if (sGroupAI* group = group_object(object);
                    group && handle_send(object, MSG_IS_GROUP_AI) && !group->removal_queued)
                    add_live_group(state, *group);
            }
        }
    }
    collect_world_lists(state);
    state.etas_stale = true;
}

void map_build_planned(sMapState& state)
{
    state.copies.clear();
    state.groups.clear();
    state.helis.clear();
    for (sGuiHeliGroup* record : gui_world_list_collect<sGuiHeliGroup>())
        state.groups.push_back({record, {}, 0, false, 0});
    collect_world_lists(state);
    state.etas_stale = true;
}

void map_find_bitmaps(sMapState& state, std::string_view who)
{
    const std::string_view map = map_bitmap_name(state.area);
    state.map_bitmap = 0;
    if (map.empty())
        app_error_box("Bad mission area in {}_init!!", who);
    else if (!(state.map_bitmap = find_object(map)))
        app_error_box("{} load error - object {} does not exist", who == "flightmap" ? "FlightMap" : "MissMap", map);
    for (size_t index = 1; index < MAP_ICON_SLOTS; ++index) {
        const std::string name = icon_name(index);
        if (!(state.icons[index] = find_object(name)))
            app_error_box("{} load error - icon object {} does not exist", who == "flightmap" ? "FlightMap" : "MissMap",
                          name);
    }
    for (size_t k = 0; k < HELI_ICONS.size(); ++k) {
        state.heli_icons[k] = find_object(HELI_ICONS[k]);
        state.heli_icons[k + HELI_ICONS.size()] = find_object(alternative_of(HELI_ICONS[k]));
    }
}

void map_compute_etas(sMapState& state)
{
    if (!state.etas_stale)
        return;
    for (sMapGroup& group : state.groups)
        compute_group_etas(group);
    state.etas_stale = false;
}

std::string_view map_bitmap_name(u32 area)
{
    return area == 1 ? "bel_map" : area == 2 ? "taj_map" : "";
}

u32 map_flight_area()
{
    return static_cast<u32>(game_settings.area);
}

u32 map_planned_area()
{
    if (const sMissionSetEntry* entry = combat_missions_selected(); entry && entry->area > 0)
        return static_cast<u32>(entry->area);
    return static_cast<u32>(combat_area_get());
}
