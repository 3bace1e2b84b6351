#include "Source/Mission/Waypoint.h"

#include "SDK/GEN/Memman/Records.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/OrderForms.h"
#include "Source/Mission/OrderMethods.h"
#include "Source/Mission/WaypointFile.h"
#include "Source/Mission/WaypointPlan.h"
#include "Source/World/Loading.h"

namespace {

// Reads a keyword and finds it in the table; else reports.
template <class T, size_t COUNT>
void read_choice(sTokenFile& file, T& field, const std::array<TokenId, COUNT>& table, const sWaypointChoice& choice)
{
    if (!choice.reading.empty())
        world_log("{}", choice.reading);
    TokenId id{};
    if (!read_value(file, id)) {
        app_error_box("{}", choice.missing);
        return;
    }
    if (const std::optional<u32> index = waypoint_choice_index(id, table))
        field = static_cast<T>(*index);
    else
        app_error_box("{}", choice.bad);
}

void read_formation(sWaypoint& waypoint, sTokenFile& file)
{
    FixedText<24> name{};
    if (!read_value(file, name)) {
        app_error_box("World load error - error around NAME - somewhere");
        return;
    }
    if (const std::optional<u32> index = formation_offsets_find(name))
        waypoint.formation = *index;
}

void read_speed(sWaypoint& waypoint, sTokenFile& file)
{
    float speed;
    if (read_value(file, speed))
        waypoint.speed = speed * WAYPOINT_KMH_TO_MS;
    else
        app_error_box("Cannot read speed");
}

void read_damage(sWaypoint& waypoint, sTokenFile& file)
{
    TokenId id{};
    if (!read_value(file, id))
        return (void)app_error_box("Canot find damage trigger level");
    if (id == KR_PMC || id == KR_NMC)
        waypoint.damage_level = id == KR_PMC ? 1 : 2;
    else
        app_error_box("Bad damage trigger level");
    read_choice(file, waypoint.damage_response, RESPONSE_KEYWORDS, DAMAGE_RESPONSE_CHOICE);
}

void read_orders(sWaypoint& waypoint, sTokenFile& file)
{
    read_game_blocks(file, [&](TokenId id) {
        const Handle order = order_create(form_of_token(id));
        if (!order)
            return;
        handle_send(order, MSG_ORDER_LOAD, file);
        list_append(*waypoint.orders, order);
    });
}

void read_item(sWaypoint& waypoint, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Position:
        world_log("Reading waypoint position");
        read_or_report(file, "Cannot read position", waypoint.position);
        break;
    case KR_WayPoint_Marker:
        world_log("Reading waypoint marker object name");
        read_or_report(file, "Cannot read waypoint marker object name", waypoint.marker_name);
        break;
    case KR_Height: read_choice(file, waypoint.height_level, HEIGHT_KEYWORDS, HEIGHT_CHOICE); break;
    case KR_Speed: world_log("Reading waypoint speed"), read_speed(waypoint, file); break;
    case KR_Formation: world_log("Reading waypoint formation"), read_formation(waypoint, file); break;
    case KR_AOC_Threat: read_choice(file, waypoint.threat_action, ACTION_KEYWORDS, THREAT_CHOICE); break;
    case KR_AOC_Non_Threat: read_choice(file, waypoint.non_threat_action, ACTION_KEYWORDS, NON_THREAT_CHOICE); break;
    case KR_Weapons_Low: read_choice(file, waypoint.weapons_low_response, RESPONSE_KEYWORDS, WEAPONS_LOW_CHOICE); break;
    case KR_Fuel_Low: read_choice(file, waypoint.fuel_low_response, RESPONSE_KEYWORDS, FUEL_LOW_CHOICE); break;
    case KR_Damage: world_log("Reading waypoint damage response"), read_damage(waypoint, file); break;
    case KR_Non_Alterable: waypoint.non_alterable = true; break;
    case KR_Target_Zone: waypoint.target_zone = true; break;
    case KR_Order: world_log("Reading waypoint orders"), read_orders(waypoint, file); break;
    default: break;
    }
}

void cap_speed(sWaypoint& waypoint)
{
    waypoint.speed =
        std::min(waypoint.speed, WAYPOINT_SPEED_CAPS[static_cast<u32>(waypoint.height_level) % HEIGHT_LEVELS]);
}

// Every waypoint ends with Transit and Regroup unless the file gives orders, and the first begins with Take Off.
void add_default_orders(sWaypoint& waypoint, bool first)
{
    if (waypoint.orders->empty())
        list_append(*waypoint.orders, order_create(form_Transit_Order));
    if (first)
        list_insert_head(*waypoint.orders, order_create(form_Take_Off_Order));
    const sObjectHeader* last = obj_get(list_last(*waypoint.orders));
    if (!last || last->form != form_Land_Order)
        list_append(*waypoint.orders, order_create(form_Regroup_Order));
    list_remove(*waypoint.orders, Handle{0});
    waypoint.current_order = waypoint.orders;
}

}  // namespace

sWaypoint* waypoint_create(const sWaypoint* previous)
{
    sWaypoint* waypoint = mem_new<sWaypoint>();
    if (!waypoint)
        return nullptr;
    waypoint->orders = list_create<Handle>();
    if (!waypoint->orders) {
        mem_delete(waypoint);
        return nullptr;
    }
    waypoint->number = 1;
    waypoint->marker_name = NO_MARKER_NAME;
    waypoint->threat_action = ContactAction::Engage;
    waypoint->damage_level = 2;
    waypoint->damage_response = Response::Home;
    if (previous) {
        waypoint->number = previous->number + 1;
        waypoint->position = previous->position;
        waypoint->height_level = previous->height_level;
        waypoint->speed = previous->speed;
        waypoint->formation = previous->formation;
        waypoint->threat_action = previous->threat_action;
        waypoint->non_threat_action = previous->non_threat_action;
        waypoint->damage_level = previous->damage_level;
        waypoint->damage_response = previous->damage_response;
        waypoint->weapons_low_response = previous->weapons_low_response;
        waypoint->fuel_low_response = previous->fuel_low_response;
    }
    waypoint->current_order = waypoint->orders;
    return waypoint;
}

void waypoint_free_orders(sWaypoint& waypoint)
{
    for (const Handle order : *waypoint.orders)
        obj_delete(order);
    list_clear(waypoint.orders);
    waypoint.current_order = waypoint.orders;
}

void waypoint_free(sWaypoint* waypoint)
{
    if (!waypoint)
        return;
    waypoint_free_orders(*waypoint);
    list_destroy(waypoint->orders);
    mem_delete(waypoint);
}

Handle waypoint_current_order(const sWaypoint& waypoint)
{
    return waypoint.orders->item_of(waypoint.current_order);
}

void waypoint_load(sGroupAI& group, sTokenFile& file)
{
    if (!group.waypoints) {
        app_error_box("waypoints list should be set up by now!");
        group.waypoints = list_create<sWaypoint*>();
    }
    const sWaypoint* previous = group.waypoints ? list_last(*group.waypoints) : nullptr;
    sWaypoint* waypoint = waypoint_create(previous);
    if (!waypoint || !group.waypoints) {
        app_error_box("Cannot allocate memory for new waypoint");
        return waypoint_free(waypoint);
    }
    const bool planned = waypoint_find_plan(group, *waypoint);
    read_game_blocks(file, [&](TokenId id) { read_item(*waypoint, file, id); });
    if (planned)
        waypoint_take_plan(group, *waypoint);
    cap_speed(*waypoint);
    add_default_orders(*waypoint, previous == nullptr);
    if (!list_append(*group.waypoints, waypoint))
        waypoint_free(waypoint);
}
