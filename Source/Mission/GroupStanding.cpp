// The player's standing order to a group, and what its members do about what the group has seen.
#include "Source/Mission/GroupDispatch.h"
#include "Source/Mission/RallyPoint.h"
#include "Source/Object/Weapons/WeaponSystem.h"

namespace {

StandingOrder standing_order(const sGroupAI& group)
{
    return static_cast<StandingOrder>(group.order_word & ORDER_STANDING_MASK);
}

u32 slot_of(const sGroupAI& group, const sGroupMember& member)
{
    return static_cast<u32>(&member - group.members.data());
}

void send_engage(sHelis& heli, const sRankedTarget& target)
{
    send_task(heli,
              {.number = TASK_ENGAGE, .height = LOW_HEIGHT, .target = target.object, .target_score = target.score});
}

bool all_reached_rally_point(const sGroupAI& group)
{
    return std::all_of(
        group.members.begin(), group.members.begin() + group.member_count,
        [](const sGroupMember& member) { return member.heli == player_heli || member.reached_rally_point; });
}

bool use_arsp(sGroupAI& group, sHelis& heli, sGroupMember& member)
{
    if (!member.reached_rally_point)
        return group_member_to_rally_point(group, heli, member, nullptr, true);
    if (all_reached_rally_point(group))
        group.order_word &= ~static_cast<u32>(StandingOrder::UseArsp);
    return false;
}

bool engage_ordered(sGroupAI& group, sHelis& heli, sGroupMember& member)
{
    if (group_member_available(group, slot_of(group, member), true))
        if (const sRankedTarget target = group_choose_target(group, heli, TARGET_FITS_MODE); target.object)
            send_engage(heli, target);
    return true;
}

void give_back_landing_place(sGroupAI& group, sGroupMember& member)
{
    if (member.landing_pos)
        member.landing_pos =
            handle_send(group.rally_point, MSG_RALLY_POINT_98, member.landing_pos, LandingRequest::Release);
    member.landing_pos = nullptr;
}

ContactAction contact_action(const sGroupAI& group, const sWaypoint& waypoint)
{
    switch (group.sighting_state) {
    case Sighting::NonThreat: return waypoint.non_threat_action;
    case Sighting::Threat: return waypoint.threat_action;
    default: return ContactAction::Bypass;
    }
}

bool engage_sighted(const sOrderStep& step)
{
    const bool threat = step.group.sighting_state == Sighting::Threat;
    if (group_member_available(step.group, slot_of(step.group, step.member), true)) {
        const u32 least = threat ? TARGET_IS_THREAT : LEAST_TARGET_SCORE;
        if (const sRankedTarget target = group_choose_target(step.group, step.heli, least); target.object) {
            send_engage(step.heli, target);
            return true;
        }
    }
    const sWorld* danger = threat ? first_threat(step.heli) : nullptr;
    if (danger)
        send_task(step.heli, {.number = TASK_FLY_TO,
                              .position = point_away_from(step.heli, danger->position, EVADE_DISTANCE),
                              .speed = FAST_SPEED,
                              .height = LOW_HEIGHT,
                              .arrival_radius = LOW_HEIGHT});
    else
        send_task(step.heli, {.number = TASK_HOLD, .height = HOVER_HEIGHT, .hold_at_height = true});
    return true;
}

// Passing by, it still fires its gun at a threat.
void shoot_back(const sOrderStep& step)
{
    const sWorld* danger = step.group.sighting_state == Sighting::Threat ? first_threat(step.heli) : nullptr;
    const Handle system = step.heli.weapon_system;
    if (!danger || !weapon_system_object(system))
        return;
    weapons_pick_fullest_slot(system);
    if (heli_choose_weapon(system, danger->handle) == Engagement::Busy)
        return;
    step.heli.gun_target = danger->handle;
    weapons_request_fire(system);
}

}  // namespace

bool group_member_standing_order(sGroupAI& group, sHelis& heli, sGroupMember& member)
{
    if (member.claimed_for_player)
        return true;
    if (group.order_word & ORDER_WAIT) {
        send_task(heli, {.number = TASK_HOLD, .height = group.height, .hold_at_height = true});
        return true;
    }
    bool settled = false;
    switch (standing_order(group)) {
    case StandingOrder::FollowBrief: break;
    case StandingOrder::GotoRallyPoint:
        settled = group_member_to_rally_point(group, heli, member, nullptr, false);
        break;
    case StandingOrder::UseArsp: settled = use_arsp(group, heli, member); break;
    case StandingOrder::EngagePrimary:
    case StandingOrder::EngageSecondary:
    case StandingOrder::EngageArmour:
    case StandingOrder::EngageAirDefence:
    case StandingOrder::EngageAll: return engage_ordered(group, heli, member);
    default: break;
    }
    if (!settled)
        give_back_landing_place(group, member);
    return settled;
}

bool group_member_react_to_sighting(const sOrderStep& step)
{
    if (!step.member.order_active)
        return false;
    const bool engage = contact_action(step.group, step.waypoint) == ContactAction::Engage
                        && !(step.group.order_word & ORDER_DISENGAGE) && step.group.has_armed_member;
    if (engage && step.group.sighting_state != Sighting::None)
        return engage_sighted(step);
    shoot_back(step);
    return false;
}
