// The kills of each player of a head-to-head game, filled at the mission's set-up and read by the debrief.
#pragma once

#include <array>
#include <string>

#include "SDK/GEN/Objects/ObjectTable.h"

constexpr size_t NET_KILL_SLOTS = 8;

struct sKillSlot {
    std::string name;  // 33 characters
    u32 player_id;
    i32 kills;
};

struct sKillSlots {
    std::array<sKillSlot, NET_KILL_SLOTS> slots;
    u32 used;
};

inline sKillSlots h2h_slots;

// A slot for each player of the session, in its order; a ninth gets none.
void h2h_slots_setup();
// The player who flies that helicopter has so many kills now.
void set_player_slot_value(Handle object, i32 value);
