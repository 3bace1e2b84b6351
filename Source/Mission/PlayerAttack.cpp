// "Attack my target": one member of the player's group takes on the target of the player's weapons officer.
#include <limits>

#include "Source/Core/GameState.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/PlayerOrders.h"

namespace {

struct sChoice {
    std::optional<u32> slot;
    bool free;             // it had no target: the search is over
    i32 lowest_score;      // of the targets of members on their own attacks
    float earliest_claim;  // of members on the player's attacks
};

bool may_attack(sGroupAI& group, u32 slot)
{
    const sHelis* heli = heli_object(group.members[slot].heli);
    return heli && !heli->is_player() && !heli->is_remote_copy() && group_member_available(group, slot, true);
}

// A free member is taken at once. Of the busy ones, the one on the least valuable target of its own choosing wins;
// of those on the player's attacks, the one that has been at it longest.
void consider(sChoice& choice, const sGroupMember& member, u32 slot)
{
    if (!member.claimed_target) {
        choice = {.slot = slot, .free = true};
        return;
    }
    if (!member.claimed_for_player) {
        const i32 score = static_cast<i32>(member.claimed_score);
        if (score < choice.lowest_score) {
            choice.slot = slot;
            choice.lowest_score = score;
        }
    } else if (choice.lowest_score == std::numeric_limits<i32>::max() && member.claim_time < choice.earliest_claim) {
        choice.slot = slot;
        choice.earliest_claim = member.claim_time;
    }
}

std::optional<u32> choose_member(sGroupAI& group)
{
    sChoice choice{.slot = {},
                   .free = false,
                   .lowest_score = std::numeric_limits<i32>::max(),
                   .earliest_claim = std::numeric_limits<float>::max()};
    for (u32 slot = 0; slot < group.member_count && !choice.free; ++slot) {
        if (may_attack(group, slot))
            consider(choice, group.members[slot], slot);
    }
    return choice.slot;
}

}  // namespace

void attack_player_target()
{
    sGroupAI* group = group_object(group_globals.player_group);
    const sHelis* player = player_heli_object();
    if (!group || !player || !player->gun_target || !group_target_unclaimed(*group, player->gun_target))
        return;
    if (const std::optional<u32> slot = choose_member(*group)) {
        handle_send(group->members[*slot].heli, MSG_SET_TASK,
                    sTaskInfo{.number = TASK_ENGAGE,
                              .height = PLAYER_ATTACK_HEIGHT,
                              .target = player->gun_target,
                              .player_ordered = true,
                              .arrival_radius = 1.0f});
    }
}
