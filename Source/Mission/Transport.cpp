// What the deploy and pick-up orders share: the stand-off point, the line-up and the end of the order.
#include "Source/Mission/Transport.h"

#include "Source/Audio/Radio.h"

Vec3 stand_off_point(const sOrderStep& step)
{
    const Vec3& waypoint = step.waypoint.position;
    Vec3 out = {step.heli.position.x - waypoint.x, 0.0f, step.heli.position.z - waypoint.z};
    const float length = vec3_length(out);
    out = length > 0.0f ? out * (STAND_OFF / length) : Vec3{0.0f, 0.0f, STAND_OFF};
    return {waypoint.x + out.x, waypoint.y, waypoint.z + out.z};
}

bool approach_stand_off(const sOrderStep& step, const JoinStates& states)
{
    const Vec3 stand_off = stand_off_point(step);
    if (step.leads()) {
        if (step.distance_to(stand_off) < STAND_OFF_ARRIVAL || step.distance_to(step.waypoint.position) < STAND_OFF)
            return false;
        send_task(step.heli, group_fly_to(step, stand_off, STAND_OFF_ARRIVAL));
        return true;
    }
    if (states[leader_join_index(step.group) % MAX_GROUP_MEMBERS] != NOT_STARTED)
        return false;
    send_task(step.heli, group_fly_to(step, stand_off, LINE_UP_ARRIVAL));
    return true;
}

// Every member that counts, not only those that hold a place at the rally point.
bool other_still_at_work(const sGroupAI& group, const JoinStates& states, const sHelis& heli)
{
    for (u32 slot = 0; slot < group.member_count; ++slot) {
        const sGroupMember& member = group.members[slot];
        if (member.heli != heli.handle && states[member.join_index % MAX_GROUP_MEMBERS] != DONE
            && heli_counts(member.heli))
            return true;
    }
    return false;
}

void line_up(const sOrderStep& step)
{
    const Vec3& waypoint = step.waypoint.position;
    const Vec3 place = {waypoint.x, waypoint.y,
                        waypoint.z + LINE_UP_SPACING * static_cast<float>(step.member.formation_slot)};
    if (step.distance_to(place) > LINE_UP_ARRIVAL)
        send_task(step.heli, {.number = TASK_FLY_TO,
                              .position = place,
                              .speed = step.group.speed,
                              .height = step.group.height,
                              .arrival_radius = LINE_UP_ARRIVAL});
    else
        send_task(step.heli, {.number = TASK_HOLD});
}

void transport_order_over(sGroupAI& group, Handle order, CrewCall call)
{
    if (!order_is_current(group, order))
        return;
    const sHelis* first = group.member_count ? heli_object(group.members[0].heli) : nullptr;
    if (first && !first->is_player() && !heli_out_of_action(*first))
        radio_say(call, first->radio_voice);
    group_next_order(group);
}

sTaskInfo transport_task(const sOrderStep& step, HeliTask number, Handle load, Handle order)
{
    return {.number = number, .speed = step.group.speed, .height = step.group.height, .load = load, .order = order};
}

std::optional<sTransportTurn> transport_turn(sGroupAI& group, sHelis& heli, const JoinStates& states,
                                             std::string_view update_name)
{
    const std::optional<sOrderStep> step = order_step(group, heli);
    if (!step)
        return std::nullopt;
    step->member.order_active = true;
    const u32 join = step->member.join_index % MAX_GROUP_MEMBERS;
    if (states[join] == TASK_GIVEN) {
        app_error_box("{}: should never reach here, see Halbrin", update_name);
        return std::nullopt;
    }
    return sTransportTurn{*step, join};
}

void transport_loads_counted(sGroupAI& group, Handle order, sList<Handle>* loads, void (*check)(Handle, Handle),
                             CrewCall call)
{
    if (group.objective_target) {
        for (const Handle load : *loads)
            check(group.handle, load);
    }
    list_clear(loads);
    transport_order_over(group, order, call);
}
