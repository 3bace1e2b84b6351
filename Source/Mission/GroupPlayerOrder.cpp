// What one player's order does to one group: its order word, its gunners, and the members' tasks afresh.
#include "Source/Core/Reports.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/PlayerOrders.h"

namespace {

constexpr u32 ORDER_KEPT_BY_ROUTING = 0xF000;  // what a rally point or rearming order keeps of the word
constexpr u32 LAST_STANDING_ORDER = 7;
constexpr u32 FIRST_GUNNER_ORDER = 3, LAST_GUNNER_ORDER = 6;

// The new word, or none for a code that changes nothing in it.
std::optional<u32> changed_word(u32 word, u32 code)
{
    switch (code) {
    case 0: return 0;
    case 1:
    case 2: return (word & ORDER_KEPT_BY_ROUTING) | code;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: return (word & ORDER_HEIGHT_MASK) | code;
    case PLAYER_ORDER_WAIT: return word | ORDER_WAIT;
    case PLAYER_ORDER_STOP_WAIT: return word & ~ORDER_WAIT;
    case PLAYER_ORDER_NOE:
    case PLAYER_ORDER_BOBUP: return (word & ~ORDER_HEIGHT_MASK) | code;
    case PLAYER_ORDER_BRIEFED_HEIGHT: return word & ~ORDER_HEIGHT_MASK;
    case PLAYER_ORDER_DISENGAGE: return word | ORDER_DISENGAGE;
    case PLAYER_ORDER_CANCEL_DISENGAGE: return word & ~ORDER_DISENGAGE;
    default: return std::nullopt;
    }
}

bool is_known(u32 code)
{
    return changed_word(0, code) || code == PLAYER_ORDER_ATTACK_MY_TARGET || code == PLAYER_ORDER_DESIGNATED_TARGET
           || code == PLAYER_ORDER_NEXT_WAYPOINT || code == PLAYER_ORDER_PREVIOUS_WAYPOINT
           || code == PLAYER_ORDER_RETURN_TO_BASE || code == PLAYER_ORDER_STATUS_REQUEST;
}

void change_word(sGroupAI& group, u32 code)
{
    if (const std::optional<u32> word = changed_word(group.order_word, code))
        group.order_word = *word;
    if (code >= 1 && code <= LAST_STANDING_ORDER) {
        for (sGroupMember& member : group.active_members())  // the rally point is reached afresh
            member.reached_rally_point = false;
    }
}

void step_route(sGroupAI& group, u32 code)
{
    if (code == PLAYER_ORDER_NEXT_WAYPOINT)
        obj_send(group, MSG_GROUP_AI_33);
    else if (code == PLAYER_ORDER_PREVIOUS_WAYPOINT)
        obj_send(group, MSG_GROUP_PREV_WAYPOINT);
    else if (code == PLAYER_ORDER_RETURN_TO_BASE)
        obj_send(group, MSG_GROUP_FINAL_WAYPOINT);
}

void set_gunners(sGroupAI& group, u32 code)
{
    const bool chosen = code >= FIRST_GUNNER_ORDER && code <= LAST_GUNNER_ORDER;
    const GunnerMode mode = chosen ? static_cast<GunnerMode>(code) : GunnerMode::All;
    for (const sGroupMember& member : group.active_members()) {
        const sHelis* heli = heli_object(member.heli);
        if (heli && !heli->is_player())
            gunner_set_mode(heli->gunner, mode);
    }
}

// Whoever attacks on the player's order drops it.
void group_hold_members(sGroupAI& group)
{
    if (!group.is_player_group)
        return;
    for (const sGroupMember& member : group.active_members()) {
        if (member.heli && member.claimed_for_player)
            handle_send(member.heli, MSG_SET_TASK, sTaskInfo{.number = TASK_HOLD});
    }
}

}  // namespace

void group_apply_player_order(sGroupAI& group, u32 code)
{
    if (!is_known(code))
        app_error_box("give_player_orders - bad order given <{}>", code);
    else
        change_word(group, code);
    if (code == PLAYER_ORDER_ATTACK_MY_TARGET || code == PLAYER_ORDER_DESIGNATED_TARGET)
        return;
    step_route(group, code);
    set_gunners(group, code);
    group_hold_members(group);
    group_issue_orders(group, 0, true);
}
