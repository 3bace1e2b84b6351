// Waypoints: the points of a group's route, each with its height band, speed, formation, reactions and the orders that
// the group carries out there (docs/formats/groups.md).
#include "Source/Mission/Waypoint.h"

#include "SDK/GEN/Memman/Records.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/OrderForms.h"
#include "Source/Mission/OrderMethods.h"
#include "Source/Mission/WaypointFile.h"
#include "Source/Mission/WaypointPlan.h"
#include "Source/World/Loading.h"

namespace {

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
    if (!waypoint_values_read(file, id, waypoint) && id == KR_Order) {
        world_log("Reading waypoint orders");
        read_orders(waypoint, file);
    }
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
    static_cast<sWaypointValues&>(*waypoint) = previous ? waypoint_values_after(*previous) : waypoint_values_first();
    waypoint->number = previous ? previous->number + 1 : 1;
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
    waypoint_values_cap_speed(*waypoint);
    add_default_orders(*waypoint, previous == nullptr);
    if (!list_append(*group.waypoints, waypoint))
        waypoint_free(waypoint);
}
