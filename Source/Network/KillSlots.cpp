// The kills of each player of a head-to-head game, filled at the mission's set-up and read by the debrief.
#include "Source/Network/KillSlots.h"

#include "Source/Core/Reports.h"
#include "Source/Network/Play.h"

void h2h_slots_setup()
{
    h2h_slots = {};
    if (!net_play.session)
        return;
    for (const sNetPlayerEntry* player : net_players(net_play.session)) {
        if (h2h_slots.used >= NET_KILL_SLOTS)
            break;
        h2h_slots.slots[h2h_slots.used++] = {player->name.substr(0, NET_SHOWN_NAME_CHARS), player->id, 0};
    }
}

void set_player_slot_value(Handle object, i32 value)
{
    const sNetPlayerEntry* player = net_play_player_of_object(object);
    for (u32 i = 0; player && i < h2h_slots.used; ++i) {
        if (h2h_slots.slots[i].player_id == player->id) {
            h2h_slots.slots[i].kills = value;
            world_log("{} has {} kills", h2h_slots.slots[i].name, value);
        }
    }
}
