// Which helicopter each player of a network game flies, and the world's objects that the host drives.
#include "Source/Screens/Network/StartPositions.h"

#include <fmt/core.h>

#include "Source/Core/GameState.h"
#include "Source/Mission/Group.h"
#include "Source/Network/Messages.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/World/WorldDb.h"
#include "Source/World/WorldSymbols.h"

namespace {

void make_player_heli(sWorld& object)
{
    obj_send(object, MSG_SET_NET_LINK, nullptr);
    object.flags |= OBJECT_MIRRORED;
    player_heli = object.handle;
    const sHelis* heli = heli_object(object.handle);
    if (sGroupAI* group = heli ? group_object(heli->group) : nullptr) {
        group->is_player_group = true;
        group_globals.player_group = group->handle;
    }
}

}  // namespace

std::optional<std::string> net_start_position_name(u32 index)
{
    if (net_play.settings.type == NetGameType::HeadToHead) {
        if (index >= NET_H2H_START_POSITIONS)
            return std::nullopt;
        return index == 0 ? std::string("Player") : fmt::format("Player{}", index + 1);
    }
    const sHelis* lead = heli_object(world_find_object("Player"));
    const sGroupAI* group = lead ? group_object(lead->group) : nullptr;
    if (!group || index >= group->member_count)
        return std::nullopt;
    const sWorld* member = world_object(group->members[index].heli);
    return member ? std::optional(std::string(member->name())) : std::nullopt;
}

Handle net_bind_player_object(u32 player_id, std::string_view position_name)
{
    sWorld* object = world_object(world_find_object(position_name));
    sNetPlayerEntry* player = net_play.session ? net_find_player(*net_play.session, player_id) : nullptr;
    if (!object || !player)
        return 0;
    player->object = object->handle;
    // The mission made the helicopter a crew's of the computer. A player's starts its engines and fires its flares
    // when the player does.
    if (sHelis* heli = heli_object(object->handle)) {
        heli->engines.start_delay = 0.0f;
        heli->automatic_countermeasures = false;
    }
    if (player->local) {
        make_player_heli(*object);
    } else {
        const sNetObjectEntry link = {.player_id = player_id, .net_id = object->handle, .object = object->handle};
        obj_send(*object, MSG_SET_NET_LINK, &link);
    }
    return object->handle;
}

void net_hand_out_start_positions()
{
    sNetGroup* loading = net_play_group(NetAudience::Connecting);
    if (!loading || !net_play.local)
        return;
    std::vector<sNetPlayerEntry*> order = {net_play.local};
    for (sNetPlayerEntry* member : net_members(loading)) {
        if (member != net_play.local)
            order.push_back(member);
    }
    for (u32 index = 0; index < order.size(); ++index) {
        const std::optional<std::string> name = net_start_position_name(index);
        if (!name)
            break;
        const Handle object = net_bind_player_object(order[index]->id, *name);
        if (!object)
            continue;
        sNetPlayerStart start{.player_id = order[index]->id, .object = object};
        start.start_name = *name;
        net_send(start);
    }
}

void net_claim_world_for_host()
{
    player_heli = 0;
    if (!world_db)
        return;
    for (const ObjectList* list : {&world_db->actives, &world_db->statics}) {
        for (const Handle handle : list->handles()) {
            sWorld* object = world_object(handle);
            if (!object || !object->is_mirrored_from_here())
                continue;
            const sNetObjectEntry link = {.player_id = net_play.host_player_id, .net_id = handle, .object = handle};
            obj_send(*object, MSG_SET_NET_LINK, &link);
        }
    }
}

void net_remove_spare_helis()
{
    const u32 places = net_play.session->is_host() ? net_play.max_players : net_play.session->desc.max_players;
    for (u32 index = 0; index < places; ++index) {
        const std::optional<std::string> name = net_start_position_name(index);
        const Handle object = name ? world_find_object(*name) : 0;
        if (object && !net_play_player_of_object(object) && world_object(object))
            worlddb_queue_delete(world_db, object);
    }
}
