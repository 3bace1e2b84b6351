// Moving a group along its route, and its cursor along each waypoint's orders.
#include "Source/Core/Reports.h"
#include "Source/Mission/GroupDispatch.h"
#include "Source/Network/Messages.h"
#include "Source/Network/Play.h"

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

// How far along its route the group stands at that node: 0 before the route, 1 at the first waypoint, and one more
// than the waypoints at its end.
u32 route_place(const sGroupAI& group, const sListNode* node)
{
    if (!node)
        return 0;
    u32 place = 1;
    for (const sListNode* at = group.waypoints->next; at != node && at != group.waypoints; at = at->next)
        ++place;
    return place;
}

// The others know only single steps: a move from `from` to where the group stands now is told as that many steps on,
// or back, which take a copy that stood where the group stood to where it stands.
void tell_move(const sGroupAI& group, const sListNode* from)
{
    const u32 was = route_place(group, from), now = route_place(group, group.current_waypoint);
    const sNetWaypointStep step{.group = group.handle, .forwards = now > was ? 1u : 0u};
    for (u32 count = now > was ? now - was : was - now; count > 0; --count)
        net_send(step);
}

// A jump of the players' flight, to the last waypoint or to one chosen, by the machine that leads it.
void echo_jump(const sGroupAI& group, const sListNode* from)
{
    if (group.is_player_group && !group_led_elsewhere(group))
        tell_move(group, from);
}

// The machine that flies the group's first member.
u32 leading_player(const sGroupAI& group)
{
    const sHelis* first = group.member_count ? heli_object(group.members[0].heli) : nullptr;
    return first && first->is_remote_copy() ? first->net_link.player_id : net_play.host_player_id;
}

// A group led from another machine moves along its route only as that machine tells it, so a step that is wanted
// here is asked of that machine, which tells every machine, this one too.
void ask_step(const sGroupAI& group, bool forwards)
{
    net_send_to_player(leading_player(group), sNetWaypointStep{.group = group.handle, .forwards = forwards ? 1u : 0u});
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
    if (!has_route(group, "set_final_waypoint"))
        return;
    const sListNode* from = group.current_waypoint;
    arrive(group, group.waypoints->previous);
    echo_jump(group, from);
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

void group_follow_step(sGroupAI& group, bool forwards)
{
    if (group.waypoints)
        arrive(group, step_node(group, forwards ? Stepping::Next : Stepping::Previous));
}

void group_take_asked_step(sGroupAI& group, bool forwards)
{
    if (group_led_elsewhere(group) || !group.waypoints || group.waypoints->empty()
        || (forwards && group.current_waypoint == group.waypoints->previous))
        return;
    const sListNode* from = group.current_waypoint;
    arrive(group, step_node(group, forwards ? Stepping::Next : Stepping::Previous));
    // A step back is told as one, as this machine's own key tells it: from the first waypoint it moves nowhere, yet
    // every machine starts that waypoint's orders again.
    if (forwards)
        tell_move(group, from);
    else
        echo_step_back(group);
}

void group_ai_next_waypoint(sGroupAI& group)
{
    if (group_led_elsewhere(group))
        ask_step(group, true);
    else if (group.waypoints && group.current_waypoint != group.waypoints->previous)
        set_next_waypoint(group);
}

void group_ai_set_prev_waypoint(sGroupAI& group)
{
    if (group_led_elsewhere(group))
        ask_step(group, false);
    else
        set_prev_waypoint(group, true);
}

i32 group_ai_set_waypoint(sGroupAI& group, i32 selector)
{
    if (!group.waypoints || group.waypoints->empty())
        return 0;
    sListNode* node = chosen_node(group, selector);
    if (!node || node == group.waypoints)
        return 0;
    const sListNode* from = group.current_waypoint;
    arrive(group, node);
    echo_jump(group, from);
    return static_cast<i32>(waypoint_at(node, group)->number);
}
