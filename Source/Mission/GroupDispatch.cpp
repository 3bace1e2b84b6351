// How a group answers a member that asks what to do: its own troubles first, then the player's standing order, then
// the waypoint's order, and last what the group has seen.
#include "Source/Mission/GroupDispatch.h"

#include "Source/Audio/Radio.h"
#include "Source/Mission/OrderStep.h"

namespace {

constexpr std::array<float, HEIGHT_LEVELS> LEVEL_HEIGHTS = FLYING_HEIGHTS;

HeightLevel flying_level(const sGroupAI& group, const sWaypoint& waypoint)
{
    if (group.order_word & ORDER_NOE)
        return HeightLevel::Noe;
    if (group.order_word & ORDER_BOBUP)
        return std::max(waypoint.height_level, HeightLevel::Low);
    return waypoint.height_level;
}

void set_speed_and_height(sGroupAI& group, const sWaypoint& waypoint)
{
    const HeightLevel level = flying_level(group, waypoint);
    group.height = LEVEL_HEIGHTS[static_cast<u32>(level) % HEIGHT_LEVELS];
    group.speed = group.sighting_state != Sighting::None ? FAST_SPEED : waypoint.speed;
    for (const sGroupMember& member : group.active_members()) {
        const sHelis* heli = heli_object(member.heli);
        if (!heli)
            continue;
        const sFlightLimits& limits = heli->flier.limits;
        group.speed = std::min(group.speed, level == HeightLevel::Noe ? limits.noe_speed : limits.forward_speed);
    }
}

bool task_runs_to_its_end(const sHelis& heli)
{
    const HeliTask task = heli.task.number;
    return task == TASK_LAND_AT || task == TASK_PICKUP || task == TASK_DROP_OFF || task == TASK_CLIMB;
}

// The first request of the group starts its route, or its first waypoint's orders.
void start_orders(sGroupAI& group)
{
    group.orders_started = true;
    group_next_order(group);
}

// Past the last waypoint the group shuts its helicopters down, but not the player's while it is in the air: a
// lesson's route ends in the open, and the pupil may fly on.
bool shut_down_at_the_end(const sHelis& heli)
{
    return !heli.is_player() || heli.height() < ON_GROUND_BAND;
}

void cut_engines(sHelis& heli)
{
    obj_send(heli, Set_Engines, EngineState::Stopping);
    send_task(heli, {.number = TASK_HOLD, .height = heli.task.height});
}

bool respond_to_troubles(const sOrderStep& step)
{
    switch (step.member.to_rally_point) {
    case Response::CarryOn: return false;
    case Response::RallyPoint:
        if (!group_member_to_rally_point(step.group, step.heli, step.member, &step.waypoint, false))
            return false;
        group_hand_over_lead(step.group, step.heli, step.member);
        return true;
    case Response::Home: return group_member_go_home(step);
    }
    app_error_box("Bad response to weapons_low in update_helis_order");
    return false;
}

}  // namespace

void group_issue_orders(sGroupAI& group, Handle skip, bool announce)
{
    if (const sWaypoint* waypoint = group.waypoint())
        set_speed_and_height(group, *waypoint);
    const sHelis* first = group.member_count ? heli_object(group.members[0].heli) : nullptr;
    if (announce && first && !first->is_player())
        radio_say(CrewCall::AcknowledgePlayerOrder, first->radio_voice);
    for (u32 slot = 0; slot < group.member_count; ++slot) {
        sHelis* heli = heli_object(group.members[slot].heli);
        if (heli && heli->handle != skip)
            update_helis_order(group, *heli);
    }
}

void update_helis_order(sGroupAI& group, sHelis& heli)
{
    if (!group.orders_started)
        return start_orders(group);
    if (task_runs_to_its_end(heli) || !group.current_waypoint)
        return;
    if (group.route_finished()) {
        if (shut_down_at_the_end(heli))
            cut_engines(heli);
        return;
    }
    const std::optional<sOrderStep> step = order_step(group, heli);
    if (!step)
        return;
    if (!heli.is_player()) {
        group_member_raise_response(*step);
        if (respond_to_troubles(*step) || group_member_standing_order(group, heli, step->member))
            return;
    }
    handle_send(waypoint_current_order(step->waypoint), MSG_ORDER_UPDATE, group, heli);
    if (!heli.is_player())
        group_member_react_to_sighting(*step);
}

void group_ai_member_order(sGroupAI& group, Handle handle)
{
    sHelis* heli = heli_object(handle);
    if (!heli || heli->group_slot >= group.member_count)
        return;
    if (group.members[heli->group_slot].heli == handle)
        update_helis_order(group, *heli);
    else
        app_error_box("position_in_group mismatch");
}
