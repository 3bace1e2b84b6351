// What the members of a group see, and which of them claims which target.
#include "SDK/GEN/Memman/Records.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/Group.h"

namespace {

sGroupTarget* find_target(const sGroupAI& group, Handle target)
{
    if (!group.targets)
        return nullptr;
    for (sGroupTarget* record : *group.targets) {
        if (record->target == target)
            return record;
    }
    return nullptr;
}

sGroupTarget* add_target(sGroupAI& group, Handle target)
{
    sGroupTarget* record = mem_new<sGroupTarget>();
    if (!record)
        return nullptr;
    record->target = target;
    if (!list_append(*group.targets, record)) {
        mem_delete(record);
        return nullptr;
    }
    return record;
}

void free_target(sGroupAI& group, sGroupTarget* record)
{
    list_remove(*group.targets, record);
    mem_delete(record);
}

void count_seen(sGroupAI& group, const sTargetList& scan)
{
    for (const sRankedTarget& entry : scan.entries()) {
        sGroupTarget* record = find_target(group, entry.object);
        if (!record)
            record = add_target(group, entry.object);
        if (!record)
            continue;
        ++record->seen;
        record->threats += (entry.score & TARGET_IS_THREAT) != 0;
    }
}

void count_unseen(sGroupAI& group, const sTargetList& scan)
{
    for (const sRankedTarget& entry : scan.entries()) {
        sGroupTarget* record = find_target(group, entry.object);
        if (!record)
            continue;
        record->seen -= record->seen > 0;
        if (entry.score & TARGET_IS_THREAT)
            record->threats -= record->threats > 0;
        if (record->seen == 0 && !record->claimer)
            free_target(group, record);
    }
}

void rebuild_free_lists(sGroupAI& group)
{
    list_clear(group.free_threats);
    list_clear(group.free_targets);
    for (const sGroupTarget* record : *group.targets) {
        if (!record->claimer)
            list_append(record->threats ? *group.free_threats : *group.free_targets, record->target);
    }
}

Sighting sighting_of(const sGroupAI& group)
{
    if (!group.free_threats->empty())
        return Sighting::Threat;
    if (!group.free_targets->empty())
        return Sighting::NonThreat;
    Sighting sighting = Sighting::None;
    for (const sGroupTarget* record : *group.targets) {
        if (record->threats)
            return Sighting::Threat;
        if (record->seen)
            sighting = Sighting::NonThreat;
    }
    return sighting;
}

void take_out_of_free_lists(sGroupAI& group, Handle target)
{
    if (list_contains(*group.free_threats, target))
        list_remove(*group.free_threats, target);
    else
        list_remove(*group.free_targets, target);
}

void drop_claim(sGroupAI& group, sGroupMember& member)
{
    if (sGroupTarget* record = find_target(group, member.claimed_target)) {
        record->claimer = 0;
        if (record->seen)
            list_append(record->threats ? *group.free_threats : *group.free_targets, record->target);
        else
            free_target(group, record);
    }
    member.claimed_target = 0;
    member.claimed_score = 0;
    member.claimed_for_player = false;
    member.claim_time = 0.0f;
}

// The best that `gunner_rank_targets` makes of a list of the group's.
sRankedTarget best_of(const sList<Handle>& list, const sHelis& heli)
{
    std::vector<Handle> candidates;
    for (const Handle target : list)
        candidates.push_back(target);
    const sTargetList ranked = gunner_rank_targets(heli.gunner, candidates, heli, heli.task.target);
    return ranked.count ? ranked.slots[0] : sRankedTarget{};
}

}  // namespace

bool group_target_claimed(const sGroupAI& group, Handle target)
{
    const sGroupTarget* record = find_target(group, target);
    return record && record->claimer;
}

bool group_target_unclaimed(const sGroupAI& group, Handle target)
{
    return !group_target_claimed(group, target);
}

void heli_done_search(sGroupAI& group, Handle handle)
{
    sHelis* heli = heli_object(handle);
    if (!heli)
        return;
    const sGunner* gunner = gunner_object(heli->gunner);
    if (!group_member_of(group, *heli)) {
        app_error_box("heli_done_search: heli is not in this group");
        return;
    }
    if (gunner) {
        count_seen(group, gunner->targets);
        count_unseen(group, gunner->previous_targets);
    }
    rebuild_free_lists(group);
    const Sighting sighting = sighting_of(group);
    if (sighting != group.sighting_state) {
        group.sighting_state = sighting;
        group_issue_orders(group, 0, false);
    } else {
        update_helis_order(group, *heli);
    }
}

void group_ai_claim_target(sGroupAI& group, sHelis& heli)
{
    sGroupMember* member = group_member_of(group, heli);
    if (!member)
        return;
    if (member->claimed_target == heli.task.target && member->claimed_target) {
        member->claimed_for_player = heli.task.player_ordered;
        return;
    }
    if (member->claimed_target)
        drop_claim(group, *member);
    member->claimed_target = heli.task.target;
    member->claimed_score = heli.task.target_score;
    member->claimed_for_player = heli.task.player_ordered;
    member->claim_time = game_state.sim_time;
    if (sGroupTarget* record = find_target(group, heli.task.target)) {
        record->claimer = heli.handle;
        take_out_of_free_lists(group, heli.task.target);
    } else if (sGroupTarget* added = add_target(group, heli.task.target)) {
        added->claimer = heli.handle;
    }
}

void group_ai_release_target(sGroupAI& group, sHelis& heli)
{
    sGroupMember* member = group_member_of(group, heli);
    if (member && member->claimed_target)
        drop_claim(group, *member);
}

void group_free_targets(sGroupAI& group)
{
    if (group.targets) {
        for (sGroupTarget* record : *group.targets)
            mem_delete(record);
    }
    list_destroy(group.targets);
    list_destroy(group.free_threats);
    list_destroy(group.free_targets);
    group.targets = nullptr;
    group.free_threats = group.free_targets = nullptr;
}

sRankedTarget group_choose_target(sGroupAI& group, sHelis& heli, u32 least)
{
    const sGroupMember* member = group_member_of(group, heli);
    if (member && member->claimed_target && member->claimed_score >= least)
        return {member->claimed_target, member->claimed_score};
    const sGunner* gunner = gunner_object(heli.gunner);
    const std::span<const sRankedTarget> ranked = gunner ? gunner->targets.entries() : std::span<const sRankedTarget>{};
    size_t next = 0;
    const auto walk_while = [&](u32 bit) -> sRankedTarget {
        for (; next < ranked.size() && (bit == 0 || (ranked[next].score & bit)); ++next) {
            if (group_target_unclaimed(group, ranked[next].object))
                return ranked[next++];
        }
        return {};
    };
    if (const sRankedTarget found = walk_while(TARGET_IS_THREAT); found.object)
        return found;
    if (!group.free_threats->empty())
        if (const sRankedTarget best = best_of(*group.free_threats, heli); best.object)
            return best;
    if (least >= TARGET_IS_THREAT)
        return {};
    if (const sRankedTarget found = walk_while(TARGET_FITS_MODE); found.object)
        return found;
    sRankedTarget last_resort{};
    if (!group.free_targets->empty()) {
        last_resort = best_of(*group.free_targets, heli);
        if (last_resort.score & TARGET_FITS_MODE)
            return last_resort;
    }
    if (least >= TARGET_FITS_MODE)
        return {};
    const sRankedTarget found = walk_while(0);
    return found.object ? found : last_resort;
}
