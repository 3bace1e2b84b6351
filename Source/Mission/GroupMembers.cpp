// A group's members: helicopters added and removed, the leader set, the gaps closed and the ammunition checked.
#include "Source/Core/GameState.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/RallyPoint.h"
#include "Source/Object/Weapons/WeaponSystem.h"

namespace {

sHelis* member_heli(const sGroupMember& member)
{
    return heli_object(member.heli);
}

// The player's helicopter, or the first member, leads the focus.
void lead_focus(sGroupAI& group, u32 slot)
{
    if (slot < group.member_count)
        handle_send(group.formation_focus, Set_Leader_Id, group.members[slot].heli);
}

void report_no_focus(const sGroupAI& group)
{
    if (group.symbol)
        app_error_box("Group_AI <{}> has no associated formation focus", group.name());
    else
        app_error_box("Group_AI has no associated formation focus");
}

void tell_slot(const sGroupMember& member, u32 slot)
{
    handle_send(member.heli, MSG_HELIS_44, slot);
}

// The player stays last: the new helicopter takes his place and he moves up one.
u32 make_room(sGroupAI& group)
{
    const u32 slot = group.member_count;
    if (!group.is_player_group || slot == 0)
        return slot;
    group.members[slot] = group.members[slot - 1];
    tell_slot(group.members[slot], slot);
    group.members[slot - 1] = {};
    return slot - 1;
}

void forget_scans(sGroupAI& group, sHelis& heli)
{
    handle_send(heli.group, MSG_GROUP_AI_31, heli);
    sGunner* gunner = gunner_object(heli.gunner);
    if (!gunner)
        return;
    gunner->previous_targets = gunner->targets;
    gunner->targets = {};
    if (game_get_mode() != GameMode::Editor)
        handle_send(group.handle, MSG_HELI_DONE_SEARCH, heli.handle);
    gunner->previous_targets = {};
}

void leave_group(sGroupAI& group, sHelis& heli)
{
    if (heli.group)
        forget_scans(group, heli);
    heli.group = 0;
    heli.group_name = "";
}

void close_gap(sGroupAI& group, u32 slot)
{
    for (u32 above = slot + 1; above < group.member_count; ++above) {
        group.members[above - 1] = group.members[above];
        tell_slot(group.members[above - 1], above - 1);
    }
    group.members[group.member_count - 1] = {};
    --group.member_count;
}

void lead_after_removal(sGroupAI& group, bool player_left)
{
    if (player_left) {
        group.is_player_group = false;
        group_globals.player_leads_group = false;
    }
    if (group.is_player_group && group_globals.player_leads_group && group.member_count)
        lead_focus(group, group.member_count - 1);
    else
        lead_focus(group, 0);
}

void recheck_armed(sGroupAI& group)
{
    if (!group.has_armed_member)
        return;
    group.has_armed_member = false;
    for (u32 slot = 0; slot < group.member_count; ++slot)
        group.has_armed_member = group.has_armed_member || group_member_available(group, slot, true);
}

}  // namespace

sGroupMember* group_member_of(sGroupAI& group, const sHelis& heli)
{
    if (heli.group_slot >= group.member_count || group.members[heli.group_slot].heli != heli.handle)
        return nullptr;
    return &group.members[heli.group_slot];
}

void group_renumber_slots(sGroupAI& group)
{
    for (u32 slot = 0; slot < group.member_count; ++slot)
        group.members[slot].formation_slot = slot;
    if (group.is_player_group && group_globals.player_leads_group && group.member_count) {
        group.members[0].formation_slot = group.member_count - 1;
        group.members[group.member_count - 1].formation_slot = 0;
    }
}

bool group_member_available(sGroupAI& group, u32 slot, bool need_ammunition)
{
    if (slot >= group.member_count)
        return false;
    const sGroupMember& member = group.members[slot];
    const sHelis* heli = member_heli(member);
    return heli && heli->type && heli->type->heli_class == HeliClass::Gunship
           && member.to_rally_point == Response::CarryOn
           && (!need_ammunition || weapons_have_ammo(heli->weapon_system));
}

bool group_ai_add_heli(sGroupAI& group, Handle handle)
{
    sHelis* heli = heli_object(handle);
    if (!heli || !obj_send(*heli, MSG_IS_HELI) || group.member_count >= MAX_GROUP_MEMBERS)
        return false;
    const u32 slot = make_room(group);
    group.members[slot] = {.heli = handle, .join_index = group.member_count};
    tell_slot(group.members[slot], slot);
    // Its weapons are loaded after it joins, so that ammunition is first counted at MSG_GROUP_AI_120.
    if (heli->is_alive())
        group.has_armed_member = true;
    if (heli->is_player()) {
        group.is_player_group = true;
        group_globals.player_group = group.handle;
    }
    if (!group.formation_focus)
        report_no_focus(group);
    else if (group.member_count == 0 || group.is_player_group)
        handle_send(group.formation_focus, Set_Leader_Id, group.members[0].heli);
    if (group.member_count == 0)
        group.position = heli->position;
    ++group.member_count;
    group_renumber_slots(group);
    gunner_set_mode(heli->gunner, GunnerMode::All);
    heli->group = group.handle;
    if (group.symbol)
        heli->group_name = group.name();
    return true;
}

void group_ai_remove_heli(sGroupAI& group, Handle handle)
{
    const auto found = std::find_if(group.members.begin(), group.members.begin() + group.member_count,
                                    [&](const sGroupMember& member) { return member.heli == handle; });
    if (found != group.members.begin() + group.member_count) {
        const u32 slot = static_cast<u32>(found - group.members.begin());
        sHelis* heli = heli_object(handle);
        if (heli)
            leave_group(group, *heli);
        if (found->landing_pos)
            found->landing_pos =
                handle_send(group.rally_point, MSG_RALLY_POINT_98, found->landing_pos, LandingRequest::Release);
        close_gap(group, slot);
        lead_after_removal(group, handle == player_heli);
    }
    recheck_armed(group);
    group_renumber_slots(group);
}

bool group_ai_set_leader(sGroupAI& group, u32 slot)
{
    if (slot >= group.member_count || !group.formation_focus
        || !handle_send(group.formation_focus, Set_Leader_Id, group.members[slot].heli))
        return false;
    if (group.is_player_group)
        group_globals.player_leads_group = group.members[slot].heli == player_heli;
    group_renumber_slots(group);
    group_issue_orders(group, 0, true);
    return true;
}

void group_ai_check_ammo(sGroupAI& group)
{
    // Transports carry no weapons to run short of.
    for (sGroupMember& member : group.active_members()) {
        const sHelis* heli = member_heli(member);
        if (heli && heli->type && heli->type->heli_class == HeliClass::Gunship
            && !weapons_have_ammo(heli->weapon_system))
            member.weapons_low = true;
    }
    recheck_armed(group);
}

void groups_forget_landing_places(Handle rally_point)
{
    if (!group_globals.group_list)
        return;
    for (const Handle handle : *group_globals.group_list) {
        sGroupAI* group = group_object(handle);
        if (!group || group->rally_point != rally_point)
            continue;
        for (sGroupMember& member : group->active_members())
            member.landing_pos =
                handle_send(rally_point, MSG_RALLY_POINT_98, member.landing_pos, LandingRequest::Release);
    }
}

bool mission_object_rename(sWorld& object, std::string_view name)
{
    if (object.name() == name)
        return true;
    if (world_symbol_find(name))
        return report_failure("Object name {} already exists", name);
    const std::string text(name);
    obj_send(object, MSG_SET_SYMBOL, nullptr);
    return obj_send(object, MSG_SET_SYMBOL, text.c_str());
}

sWaypoint* sGroupAI::waypoint() const
{
    return current_waypoint && current_waypoint != waypoints ? waypoints->item_of(current_waypoint) : nullptr;
}

const sWaypoint* group_current_waypoint(Handle group)
{
    const sGroupAI* object = group_object(group);
    return object ? object->waypoint() : nullptr;
}

void groups_mission_reset()
{
    group_globals.channels = {};
    group_globals.player_group = 0;
    group_globals.player_leads_group = false;
}
