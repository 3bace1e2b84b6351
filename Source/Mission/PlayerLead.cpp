// Whether the player flies as a wingman of his group's leader or leads its formation himself, and the squads that
// groups carry from the start.
#include "Source/Mission/PlayerLead.h"

#include "Source/Audio/Radio.h"
#include "Source/Core/GameState.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/OrderMethods.h"
#include "Source/World/WorldDb.h"

namespace {

std::vector<Handle> operator+(std::vector<Handle> first, const std::vector<Handle>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The player is the last member of his group.
void hand_over_focus(sGroupAI& group, bool speak)
{
    group_globals.player_leads_group = !group_globals.player_leads_group;
    const u32 count = group.member_count;
    if (group_globals.player_leads_group) {
        if (count)
            handle_send(group.formation_focus, Set_Leader_Id, group.members[count - 1].heli);
        if (speak)
            radio_say(PilotCall::OrderFollowMe);
    } else {
        handle_send(group.formation_focus, Set_Leader_Id, count ? group.members[0].heli : 0);
        radio_say(PilotCall::OrderBreakFormation);
    }
}

}  // namespace

void player_group_toggle_focus(bool speak)
{
    const sHelis* player = player_heli_object();
    sGroupAI* group = player ? group_object(player->group) : nullptr;
    if (!group)
        return;
    if (obj_get(group->formation_focus))
        hand_over_focus(*group, speak);
    group_renumber_slots(*group);
    group_issue_orders(*group, 0, true);
}

void player_group_set_focus(bool lead)
{
    if (lead != group_globals.player_leads_group)
        player_group_toggle_focus(false);
}

void groups_bind_transit_orders(sWorldDb& db)
{
    for (const Handle handle : db.statics.handles() + db.actives.handles()) {
        sGroupAI* group = handle_send(handle, MSG_IS_GROUP_AI) ? group_object(handle) : nullptr;
        if (!group || !obj_get(group->transit_squads))
            continue;
        handle_send(group->transit_squads, MSG_RESOLVE_REFS);
        handle_send(group->transit_squads, MSG_PICKUP_ORDER_263, *group);
    }
}
