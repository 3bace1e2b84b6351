// Arrivals, pick-ups and drop-offs reported by the orders, the squads and the other machines of a network game.
#include "Platform/Text.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/ObjectiveRules.h"
#include "Source/Mission/ObjectiveTargets.h"
#include "Source/Network/Messages.h"
#include "Source/Object/Ground/TransportMethods.h"
#include "Source/World/World.h"

namespace {

// The last of the group has arrived, or been carried: enough of it, or too few.
ObjectiveState group_done(sObjectiveCondition& condition, ObjectiveSide side)
{
    condition.done_count = condition.living_count;
    return condition.done_count >= condition.needed_count ? winning_state(side) : losing_state(side);
}

// Whether the load is the unit itself, or a squad that holds it.
bool load_is_or_holds(Handle load, Handle unit)
{
    return load == unit || (handle_send(load, MSG_IS_SARGE) && objective_group_holds(load, unit));
}

std::optional<ObjectiveState> after_squad_arrival(sObjectiveCondition& condition, ObjectiveSide side, Handle squad,
                                                  Handle waypoint)
{
    if (condition.second != waypoint)
        return std::nullopt;
    if (condition.kind == ObjectiveKind::ReachDestUnit && objective_group_holds(squad, condition.target))
        return winning_state(side);
    if (condition.kind == ObjectiveKind::ReachDestGroup && condition.target == squad)
        return group_done(condition, side);
    return std::nullopt;
}

std::optional<ObjectiveState> after_pickup(sObjectiveCondition& condition, ObjectiveSide side, Handle carrier,
                                           Handle load)
{
    if (condition.second != carrier)
        return std::nullopt;
    switch (condition.kind) {
    case ObjectiveKind::PickUpUnit:
        if ((handle_send(load, MSG_IS_CARGO) && load == condition.target)
            || (handle_send(load, MSG_IS_SARGE) && objective_group_holds(load, condition.target)))
            return winning_state(side);
        return std::nullopt;
    case ObjectiveKind::PickUpMiaGroup:
        if (condition.target != load)
            return std::nullopt;
        mission_score.rescued_crew =
            static_cast<i32>(objective_group_members(load).value_or(std::vector<Handle>{}).size());
        return group_done(condition, side);
    case ObjectiveKind::PickUpGroup:
        return condition.target == load ? std::optional(group_done(condition, side)) : std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<ObjectiveState> after_dropoff(sObjectiveCondition& condition, ObjectiveSide side, Handle carrier,
                                            Handle load)
{
    if (condition.second != carrier)
        return std::nullopt;
    if (condition.kind == ObjectiveKind::DropOffUnit && load_is_or_holds(load, condition.target))
        return winning_state(side);
    if (condition.kind == ObjectiveKind::DropOffGroup && condition.target == load)
        return group_done(condition, side);
    return std::nullopt;
}

// A peer's report is not passed on again.
bool reported_here(Handle object)
{
    const sWorld* world = world_object(object);
    return net_is_open() && world && !world->is_remote_copy();
}

// A group is a copy nowhere: the machine that leads it reports its arrivals.
bool arrival_reported_here(Handle group)
{
    const sGroupAI* object = group_object(group);
    return net_is_open() && object && !group_led_elsewhere(*object);
}

}  // namespace

void objectives_check_reach(Handle group, std::string_view waypoint_name, u32 waypoint_number)
{
    bool changed = false;
    for (sObjective& objective : mission_score.objectives) {
        for (const ObjectiveSide side : {ObjectiveSide::Success, ObjectiveSide::Fail}) {
            const sObjectiveCondition& condition = objective.sides[static_cast<size_t>(side)];
            if (objective.state != ObjectiveState::Open || condition.kind != ObjectiveKind::ReachDestHeliGroup
                || condition.target != group || !equal_nocase(condition.waypoint_name, waypoint_name))
                continue;
            objective.state = winning_state(side);
            changed = true;
        }
        if (changed)
            break;
    }
    if (changed && arrival_reported_here(group))
        net_send(sNetWaypointReached{.group = group, .waypoint = waypoint_number & 0xFF});
}

void objectives_check_reach_group(Handle squad, Handle waypoint)
{
    if (objectives_apply(after_squad_arrival, squad, waypoint, true) && reported_here(squad))
        net_send(sNetObjectivePair{.first = squad, .second = waypoint});
}

void objectives_check_pickup(Handle carrier, Handle load)
{
    if (objectives_apply(after_pickup, carrier, load, true) && reported_here(carrier))
        net_send(sNetPickup{.group = carrier, .unit = load});
}

void objectives_check_dropoff(Handle carrier, Handle load)
{
    if (objectives_apply(after_dropoff, carrier, load, true) && reported_here(carrier))
        net_send(sNetDropoff{.group = carrier, .unit = load});
}
