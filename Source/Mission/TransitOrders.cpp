// The orders that move a group between waypoints: transit, take-off and regroup.
#include "Source/Mission/OrderCommon.h"

namespace {

constexpr std::string_view TRANSIT_NAME = "Transit", TAKE_OFF_NAME = "Take Off", REGROUP_NAME = "Regroup";
constexpr float TAKE_OFF_ARRIVAL = 1.0f;

struct sTransitOrder : sBase {};

struct sTakeOffOrder : sBase {
    JoinFlags done;
};

struct sRegroupOrder : sBase {};

void take_off_enter(sTakeOffOrder& order)
{
    order.done = {};
}

bool still_on_the_ground(const sTakeOffOrder& order, const sGroupMember& member)
{
    return member.to_rally_point == Response::CarryOn && !order.done[member.join_index % MAX_GROUP_MEMBERS]
           && heli_counts(member.heli);
}

// Every member climbs, and reports. The group goes on once all have.
void take_off_update(sTakeOffOrder& order, sGroupAI& group, sHelis& heli)
{
    const std::optional<sOrderStep> step = order_step(group, heli);
    if (!step)
        return;
    step->member.order_active = false;
    const auto members = group.active_members();
    const bool waiting = std::any_of(members.begin(), members.end(),
                                     [&](const sGroupMember& member) { return still_on_the_ground(order, member); });
    if (waiting)
        send_task(heli, {.number = TASK_CLIMB,
                         .position = heli.position,
                         .speed = group.speed,
                         .height = group.height,
                         .arrival_radius = TAKE_OFF_ARRIVAL,
                         .order = order.handle});
    else if (order_is_current(group, order.handle))
        group_next_order(group);
}

void take_off_task_done(sTakeOffOrder& order, sHelis& heli)
{
    sGroupAI* group = group_object(heli.group);
    if (!group)
        return;
    if (const sGroupMember* member = group_member_of(*group, heli))
        order.done[member->join_index % MAX_GROUP_MEMBERS] = true;
    if (!heli.is_player())
        obj_send(heli, Landing_Gear, true);
}

bool outside_formation(const sGroupMember& member, const sWaypoint& waypoint)
{
    const sHelis* heli = heli_object(member.heli);
    if (!heli || heli->is_player() || member.landing_pos || member.to_rally_point != Response::CarryOn
        || heli_out_of_action(*heli))
        return false;
    const float tolerance = formation_place(waypoint, member.formation_slot).distance + TRANSIT_ARRIVAL;
    return std::abs(heli->position.x - waypoint.position.x) >= tolerance
           || std::abs(heli->position.z - waypoint.position.z) >= tolerance;
}

// The group goes on once every member has closed up on the waypoint.
void regroup_update(sRegroupOrder& order, sGroupAI& group, sHelis& heli)
{
    const std::optional<sOrderStep> step = order_step(group, heli);
    if (!step)
        return;
    step->member.order_active = true;
    const auto members = group.active_members();
    if (std::any_of(members.begin(), members.end(),
                    [&](const sGroupMember& member) { return outside_formation(member, step->waypoint); }))
        send_task(heli, transit_task(*step));
    else if (order_is_current(group, order.handle))
        group_next_order(group);
}

}  // namespace

sTaskInfo transit_task(const sOrderStep& step)
{
    return group_fly_to(step, step.waypoint.position, TRANSIT_ARRIVAL);
}

// The leader flies to the waypoint, and the rest keep formation on it.
void transit_update(sBase& order, sGroupAI& group, sHelis& heli)
{
    const std::optional<sOrderStep> step = order_step(group, heli);
    if (!step)
        return;
    step->member.order_active = true;
    if (step->leads() && step->distance_to(step->waypoint.position) < TRANSIT_ARRIVAL) {
        if (order_is_current(group, order.handle)) {
            order_report_reached(group, step->waypoint);
            group_next_order(group);
        }
        return;
    }
    send_task(heli, transit_task(*step));
}

Handle order_create(Handle form)
{
    return form && form_is_a(form, form_Base) && form != form_Base ? handle_send(form, MSG_CREATE_INSTANCE) : 0;
}

bool transit_order_register()
{
    return base_register()
           && form_define<sTransitOrder>(
               form_Transit_Order, "Transit_Order", form_Base,
               {method<transit_update>(MSG_ORDER_UPDATE), method<order_draw_name<TRANSIT_NAME>>(MSG_ORDER_NAME)});
}

bool take_off_order_register()
{
    return base_register()
           && form_define<sTakeOffOrder>(
               form_Take_Off_Order, "Take_Off_Order", form_Base,
               {method<take_off_enter>(MSG_ORDER_ENTER), method<take_off_update>(MSG_ORDER_UPDATE),
                method<take_off_task_done>(MSG_DEPLOY_ORDER_47),
                method<order_draw_name<TAKE_OFF_NAME>>(MSG_ORDER_NAME)});
}

bool regroup_order_register()
{
    return base_register()
           && form_define<sRegroupOrder>(
               form_Regroup_Order, "Regroup_Order", form_Base,
               {method<regroup_update>(MSG_ORDER_UPDATE), method<order_draw_name<REGROUP_NAME>>(MSG_ORDER_NAME)});
}
