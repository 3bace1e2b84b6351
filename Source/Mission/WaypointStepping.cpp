// Moving a group along its route, and its cursor along each waypoint's orders.
#include "Source/Core/Reports.h"
#include "Source/Mission/GroupDispatch.h"
#include "Source/Network/Messages.h"

namespace {

enum class Stepping { Next, Previous };

sWaypoint* waypoint_at(const sListNode* node, const sGroupAI& group)
{
    return group.waypoints->item_of(node);
}

void trace_arrival(const sGroupAI& group)
{
    if (const sWaypoint* waypoint = group.waypoint())
        world_log("The group {} heads for waypoint {}", group.name(), waypoint->number);
    else
        world_log("The group {} has passed its last waypoint", group.name());
}

// Points the new waypoint's cursor at its first order, enters that, and sends every member its task.
void arrive(sGroupAI& group, sListNode* node)
{
    group.current_waypoint = node;
    trace_arrival(group);
    if (sWaypoint* waypoint = group.waypoint()) {
        waypoint->current_order = waypoint->orders->next;
        handle_send(waypoint_current_order(*waypoint), MSG_ORDER_ENTER, group);
    }
    group_issue_orders(group, 0, false);
}

sListNode* step_node(const sGroupAI& group, Stepping stepping)
{
    sListNode* head = group.waypoints;
    sListNode* node = group.current_waypoint;
    if (!node)
        return head->next;
    if (stepping == Stepping::Next)
        return node == head ? head : node->next;
    if (node == head)
        return head->previous;
    return node->previous == head ? node : node->previous;
}

bool has_route(const sGroupAI& group, const char* who)
{
    if (group.waypoints)
        return true;
    app_error_box("{}: group has no waypoints", who);
    return false;
}

// The other machines step their copy of the group too, unless this one is a copy.
void echo_step_back(const sGroupAI& group)
{
    if (!group_led_elsewhere(group))
        net_send(sNetWaypointStep{.group = group.handle, .forwards = 0});
}

// The players of the other machines fly in the player's flight, and their cockpits and autopilots follow its route.
// Each machine starts the route by itself, so only the steps on from a waypoint are told.
void echo_step_on(const sGroupAI& group, const sListNode* from)
{
    if (from && from != group.waypoints && group.is_player_group && !group_led_elsewhere(group))
        net_send(sNetWaypointStep{.group = group.handle, .forwards = 1});
}

// The selector of Set_Waypoint: -4 back one, -3 on one, -2 the first, -1 the last, else a number.
sListNode* chosen_node(const sGroupAI& group, i32 selector)
{
    sListNode* head = group.waypoints;
    sListNode* node = group.current_waypoint;
    switch (selector) {
    case -4: return node && node != head ? node->previous : nullptr;
    case -3: return node && node != head ? node->next : nullptr;
    case -2: return head->next;
    case -1: return head->previous;
    default:
        for (sListNode* at = head->next; at != head; at = at->next) {
            if (static_cast<i32>(waypoint_at(at, group)->number) == selector)
                return at;
        }
        return nullptr;
    }
}

}  // namespace

void set_next_waypoint(sGroupAI& group)
{
    if (!has_route(group, "set_next_waypoint"))
        return;
    const sListNode* from = group.current_waypoint;
    arrive(group, step_node(group, Stepping::Next));
    echo_step_on(group, from);
}

void set_prev_waypoint(sGroupAI& group, bool echo)
{
    if (!has_route(group, "set_prev_waypoint"))
        return;
    arrive(group, step_node(group, Stepping::Previous));
    if (echo)
        echo_step_back(group);
}

void set_final_waypoint(sGroupAI& group)
{
    if (has_route(group, "set_final_waypoint"))
        arrive(group, group.waypoints->previous);
}

void group_next_order(sGroupAI& group)
{
    if (!group.current_waypoint)
        return set_next_waypoint(group);
    sWaypoint* waypoint = group.waypoint();
    if (!waypoint)
        return;
    // The machine that flies the leader moves the group on, and tells this one: a step here too would be a second.
    if (waypoint->current_order->next == waypoint->orders && group_led_elsewhere(group))
        return;
    waypoint->current_order = waypoint->current_order->next;
    if (waypoint->current_order == waypoint->orders)
        return set_next_waypoint(group);
    handle_send(waypoint_current_order(*waypoint), MSG_ORDER_ENTER, group);
    group_issue_orders(group, 0, false);
}

bool group_led_elsewhere(const sGroupAI& group)
{
    const sHelis* first = group.member_count ? heli_object(group.members[0].heli) : nullptr;
    return (first && first->is_remote_copy()) || group.is_remote_copy();
}

Handle group_current_order(const sGroupAI& group)
{
    const sWaypoint* waypoint = group.waypoint();
    return waypoint ? waypoint_current_order(*waypoint) : 0;
}

void group_ai_next_waypoint(sGroupAI& group)
{
    if (group.waypoints && group.current_waypoint != group.waypoints->previous)
        set_next_waypoint(group);
}

void group_ai_set_prev_waypoint(sGroupAI& group)
{
    set_prev_waypoint(group, true);
}

i32 group_ai_set_waypoint(sGroupAI& group, i32 selector)
{
    if (!group.waypoints || group.waypoints->empty())
        return 0;
    sListNode* node = chosen_node(group, selector);
    if (!node || node == group.waypoints)
        return 0;
    arrive(group, node);
    return static_cast<i32>(waypoint_at(node, group)->number);
}
