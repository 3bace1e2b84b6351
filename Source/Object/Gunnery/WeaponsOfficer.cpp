// A helicopter's gunner: his regular look round, and, for the player, the target that he picks and calls out.
#include "Source/Object/Gunnery/WeaponsOfficer.h"

#include "Source/Audio/Radio.h"
#include "Source/Object/Gunnery/Gunner.h"
#include "Source/Object/Gunnery/Sensors.h"
#include "Source/Object/Gunnery/UnitClasses.h"
#include "Source/Object/HeliRecords/Heli.h"
#include "Source/World/Random.h"
#include "Source/World/SideLists.h"

namespace {

constexpr float SCAN_RANGE = 2000.0f;     // of the regular look round; when asked he searches his sensor's whole range
constexpr u32 SCANS_TO_LOSE_TARGET = 2;   // so that a passing hillock does not break the lock
constexpr float BORESIGHT_COSINE = 0.9f;  // about 25 degrees

// By UnitClass.
constexpr OfficerCall SELECTION_CALLS[] = {
    OfficerCall::FixedWingSelected, OfficerCall::TargetSelected,   OfficerCall::AfvSelected,
    OfficerCall::ApcSelected,       OfficerCall::TankSelected,     OfficerCall::ArtillerySelected,
    OfficerCall::AaaSelected,       OfficerCall::SamSelected,      OfficerCall::TargetSelected,
    OfficerCall::RadarSelected,     OfficerCall::InfantrySelected, OfficerCall::TargetSelected,
};
static_assert(std::size(SELECTION_CALLS) == static_cast<size_t>(UnitClass::None) + 1);

std::vector<Handle> gather_candidates(const sGunner& gunner, const sHelis& heli, float range)
{
    std::vector<Handle> candidates = get_side_objects_within(heli.handle, side_opposite(heli.common.side), range);
    if (gunner.offers_friendlies) {
        const std::vector<Handle> friends = get_side_objects_within(heli.handle, heli.common.side, range);
        candidates.insert(candidates.end(), friends.begin(), friends.end());
    }
    return candidates;
}

sTargetList search_whole_range(const sGunner& gunner, const sHelis& heli)
{
    const sSensorType* sensor = sensor_get_type(heli.sensor);
    std::vector<Handle> seen = gather_candidates(gunner, heli, sensor ? sensor->range : 0.0f);
    std::erase_if(seen, [&](Handle target) { return !sensor_has_in_view(heli.handle, target, heli.sensor); });
    return gunner_rank_targets(gunner.handle, seen, heli);
}

// Wraps round. From a target that is not in the list, the best.
Handle neighbour_in(const sTargetList& list, Handle current, i32 step)
{
    for (u32 index = 0; index < list.count; ++index) {
        if (list.slots[index].object == current)
            return list.slots[(index + list.count + static_cast<u32>(step)) % list.count].object;
    }
    return list.slots.front().object;
}

Handle nearest_to_nose(const sTargetList& list, const sHelis& heli)
{
    Handle best = 0;
    float best_cosine = BORESIGHT_COSINE;
    for (const sRankedTarget& entry : list.entries()) {
        const Vec3 line = world_object(entry.object)->position - heli.position;
        const float cosine = vec3_dotf(line, heli.matrix.rotation.forward) / vec3_length(line);
        if (cosine > best_cosine) {
            best_cosine = cosine;
            best = entry.object;
        }
    }
    return best;
}

Handle pick_target(sGunner& gunner, const sHelis& heli, GunnerCommand command)
{
    gunner.holds_target = false;
    gunner.missed_scans = 0;
    const sTargetList list = search_whole_range(gunner, heli);
    if (command == GunnerCommand::BoresightTarget)
        return nearest_to_nose(list, heli);
    return neighbour_in(list, heli.gun_target, command == GunnerCommand::NextTarget ? 1 : -1);
}

// Asking for the same kind again takes the wish back.
void prefer(sGunner& gunner, sHelis& heli, TargetPreference preference, PilotCall call)
{
    gunner.preference = gunner.preference == preference ? TargetPreference::None : preference;
    if (gunner.preference == TargetPreference::None)
        return;
    radio_say(call);
    if (!gunner.holds_target)
        heli_set_gun_target(heli, search_whole_range(gunner, heli).slots.front().object);
}

bool toggle(bool& setting)
{
    return setting = !setting;
}

bool keeps_target(sGunner& gunner, const sHelis& heli)
{
    if (!living_target(heli.gun_target))
        return false;
    if (gunner.holds_target
        || sensor_can_detect(heli.handle, heli.gun_target, heli.sensor, true, Sight::NeedsClearLine))
        gunner.missed_scans = 0;
    else
        ++gunner.missed_scans;
    return gunner.missed_scans < SCANS_TO_LOSE_TARGET;
}

// Never a friend: those are offered, but only the player picks one.
Handle best_enemy(const sGunner& gunner, const sHelis& heli)
{
    for (const sRankedTarget& entry : gunner.targets.entries()) {
        if (object_get_side(entry.object) != heli.common.side)
            return entry.object;
    }
    return 0;
}

void say_one_of(OfficerCall first, OfficerCall last, Handle subject)
{
    const u32 count = static_cast<u32>(last) - static_cast<u32>(first) + 1;
    radio_say(static_cast<OfficerCall>(static_cast<u32>(first) + static_cast<u32>(cosmetic_rand.next()) % count),
              subject);
}

}  // namespace

Handle gunner_obey(sGunner& gunner, GunnerCommand command)
{
    sHelis* heli = heli_object(gunner.owner);
    if (!heli || !heli->is_alive())
        return 0;

    using enum GunnerCommand;
    switch (command) {
    case NextTarget:
    case PreviousTarget:
    case BoresightTarget: return pick_target(gunner, *heli, command);
    case HoldTarget:
        if (toggle(gunner.holds_target))
            radio_say(PilotCall::WoFollowTarget);
        break;
    case OfferFriendlies: toggle(gunner.offers_friendlies); break;
    case PreferPrimary: prefer(gunner, *heli, TargetPreference::Primary, PilotCall::WoPriorityPrimaryTargets); break;
    case PreferAircraft: prefer(gunner, *heli, TargetPreference::Aircraft, PilotCall::WoPriorityAirTargets); break;
    case PreferAirDefence: prefer(gunner, *heli, TargetPreference::AirDefence, PilotCall::WoPriorityAirDefence); break;
    case WaitForOrders:
        radio_say(toggle(gunner.waits_for_orders) ? PilotCall::WoDependantTargeting
                                                  : PilotCall::WoIndependantTargeting);
        break;
    }
    return 0;
}

Handle heli_command_gunner(sHelis& heli, GunnerCommand command)
{
    const Handle target = handle_send(heli.gunner, MSG_VORLAK_250, command);
    if (command <= GunnerCommand::BoresightTarget)
        heli_set_gun_target(heli, target);
    return target;
}

void heli_rank_visible_enemies(sHelis& heli)
{
    sGunner* gunner = gunner_object(heli.gunner);
    if (!gunner)
        return;
    std::vector<Handle> seen = gather_candidates(*gunner, heli, SCAN_RANGE);
    std::erase_if(seen, [&](Handle target) {
        const bool tracked = heli.task.number == TASK_ENGAGE && target == heli.task.target;
        return !sensor_can_detect(heli.handle, target, heli.sensor, tracked, Sight::NeedsClearLine);
    });
    gunner->previous_targets = std::exchange(gunner->targets, gunner_rank_targets(heli.gunner, seen, heli));
}

Handle gunner_scan_targets(Handle handle, const sHelis& heli)
{
    sGunner* gunner = gunner_object(handle);
    if (!gunner)
        return 0;
    if (keeps_target(*gunner, heli))
        return heli.gun_target;
    gunner->holds_target = false;
    gunner->missed_scans = 0;
    return gunner->waits_for_orders ? 0 : best_enemy(*gunner, heli);
}

void heli_set_gun_target(sHelis& heli, Handle target)
{
    if (std::exchange(heli.gun_target, target) != target && target && heli.is_player())
        gunner_announce_target(target);
}

void gunner_announce_target(Handle target)
{
    radio_say(SELECTION_CALLS[static_cast<size_t>(unit_class_of(object_get_common_type(target)))], target);
}

void gunner_report_killed_something(Handle victim)
{
    using enum OfficerCall;
    const Side side = object_get_side(victim);
    if (side == Side::Neutral)
        say_one_of(NeutralTargetDestroyed1, NeutralTargetDestroyed2, victim);
    else if (side == object_get_side(player_heli))
        say_one_of(FriendlyTargetDestroyed1, FriendlyTargetDestroyed2, victim);
    else
        say_one_of(EnemyTargetDestroyed1, EnemyTargetDestroyed5, victim);
}
