// The kill bookkeeping: every destroyed object passes here once, and changes the combat score, the tallies and the
// objectives that name it.
#include <algorithm>

#include "Source/Core/GameState.h"
#include "Source/Core/Settings.h"
#include "Source/Mission/ObjectiveRules.h"
#include "Source/Mission/ObjectiveTargets.h"
#include "Source/Network/KillSlots.h"
#include "Source/Network/Messages.h"
#include "Source/Object/Gunnery/UnitClasses.h"
#include "Source/Object/Gunnery/WeaponsOfficer.h"
#include "Source/View/MessageLine.h"
#include "Source/World/World.h"

namespace {

// False when the object was counted already. An object without a name cannot be told apart, and always counts.
bool count_once(const sWorld* victim)
{
    if (!victim || victim->name().empty())
        return true;
    std::vector<std::string>& names = mission_score.dead_names;
    if (std::ranges::find(names, victim->name()) != names.end())
        return false;
    names.insert(names.begin(), std::string(victim->name()));
    return true;
}

void book_combat_score(Handle victim)
{
    const i32 value = object_get_type_score(victim);
    mission_score.combat_score += object_get_side(victim) == Side::Enemy ? value : -value;
}

void book_class(Handle victim)
{
    const UnitClass kind = unit_class_of(object_get_common_type(victim));
    const Side side = object_get_side(victim);
    if (kind == UnitClass::None || (side != Side::Friendly && side != Side::Enemy))
        return;
    ++mission_score.kills[side == Side::Friendly ? 0 : 1][static_cast<size_t>(kind)];
}

// The crew's part, unless the flight was started without the front end, which seats nobody.
void book_crew(Handle victim, Handle killer)
{
    if (!killer || game_settings.skip_gui || !crew_kill_hook)
        return;
    const UnitClass kind = unit_class_of(object_get_common_type(victim));
    crew_kill_hook(killer, object_get_type_score(victim),
                   kind == UnitClass::None ? UNIT_CLASS_COUNT : static_cast<size_t>(kind));
}

std::optional<ObjectiveState> after_group_loss(sObjectiveCondition& condition, ObjectiveSide side, Handle victim)
{
    if (objective_member_dies(condition, victim)
        && condition.living_count < condition.needed_count - condition.done_count)
        return losing_state(side);
    return std::nullopt;
}

// The carrier's leader goes down with the rescue.
std::optional<ObjectiveState> after_rescue_loss(sObjectiveCondition& condition, ObjectiveSide side, Handle victim)
{
    if (side == ObjectiveSide::Success && victim == objective_group_leader(condition.second)) {
        debug_text_set_line(condition.end_text.empty() ? "RESCUE FAILED" : condition.end_text.view(), 0,
                            END_MESSAGE_SECONDS);
        return ObjectiveState::Failed;
    }
    if (objective_member_dies(condition, victim) && condition.living_count < condition.needed_count)
        return losing_state(side);
    return std::nullopt;
}

std::optional<ObjectiveState> after_kill(sObjectiveCondition& condition, ObjectiveSide side, Handle victim, Handle)
{
    switch (condition.kind) {
    case ObjectiveKind::DestroyUnit:
        return condition.target == victim ? std::optional(winning_state(side)) : std::nullopt;
    case ObjectiveKind::DestroyGroup:
        if (objective_member_dies(condition, victim)
            && condition.needed_count <= condition.member_total - condition.living_count)
            return winning_state(side);
        return std::nullopt;
    case ObjectiveKind::PickUpMiaGroup: return after_rescue_loss(condition, side, victim);
    case ObjectiveKind::ReachDestUnit:
    case ObjectiveKind::PickUpUnit:
    case ObjectiveKind::DropOffUnit:
        return condition.target == victim ? std::optional(losing_state(side)) : std::nullopt;
    case ObjectiveKind::ReachDestGroup:
    case ObjectiveKind::PickUpGroup:
    case ObjectiveKind::DropOffGroup: return after_group_loss(condition, side, victim);
    case ObjectiveKind::ReachDestHeliGroup:
        return objective_group_leader(condition.target) == victim ? std::optional(losing_state(side)) : std::nullopt;
    default: return std::nullopt;
    }
}

// The killer as the other machines know it.
sNetKill kill_message(Handle victim, Handle killer)
{
    const sWorld* object = world_object(killer);
    if (!object)
        return {.victim = victim, .killer = 0, .killer_player_id = 0};
    if (object->is_remote_copy())
        return {.victim = victim, .killer = object->net_link.net_id, .killer_player_id = object->net_link.player_id};
    return {.victim = victim, .killer = killer, .killer_player_id = net_session->local_player_id()};
}

void tell_network(const sWorld* victim, Handle killer)
{
    if (net_is_open() && victim && victim->is_mirrored_from_here())
        net_send(kill_message(victim->handle, killer));
}

}  // namespace

void score_object_destroyed(Handle victim, Handle killer)
{
    const sWorld* object = world_object(victim);
    if (!count_once(object))
        return;
    book_combat_score(victim);
    if (killer && killer == player_heli)
        gunner_report_killed_something(victim);
    if (killer && killer == player_heli && object && object->common.side != Side::Enemy)
        handle_send(tutor_object, Friendly_Fire);
    if (kill_tally_hook)
        kill_tally_hook(victim, killer);
    book_class(victim);
    book_crew(victim, killer);
    if (!object || object->objective_target)
        objectives_apply(after_kill, victim, killer, false);
    if (game_state.campaign_active && campaign_dead_object_hook)
        campaign_dead_object_hook(victim);
    tell_network(object, killer);
}

bool dead_list_contains(Handle handle)
{
    const sWorld* object = world_object(handle);
    return object && !object->name().empty()
           && std::ranges::find(mission_score.dead_names, object->name()) != mission_score.dead_names.end();
}

void dead_list_remove(Handle handle)
{
    const sWorld* object = world_object(handle);
    if (object && !object->name().empty())
        std::erase(mission_score.dead_names, object->name());
}
