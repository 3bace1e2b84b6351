// Which object of this machine is the copy of which object of another player's.
#pragma once

#include "SDK/GEN/Objects/ObjectTable.h"

struct sNetObjectEntry {
    u32 player_id;
    u32 net_id;  // the object's handle on that player's machine
    Handle object;
};

// The map exists while a network game is open; without it the rest answer false or null.
bool net_map_create();
bool net_map_clear();
bool net_map_destroy();

// Null when the player's object has a copy already. An entry stays where it is until it is removed.
const sNetObjectEntry* net_map_add(u32 player_id, u32 net_id, Handle object);
const sNetObjectEntry* net_map_lookup(u32 player_id, u32 net_id);
bool net_map_remove(u32 player_id, u32 net_id);
