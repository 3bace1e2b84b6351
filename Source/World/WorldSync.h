// `World`'s handlers for a network game, in which one machine drives an object and the others show a copy of it.
#pragma once

#include "Source/World/World.h"

bool world_set_net_link(sWorld& object, const sNetObjectEntry* link);
bool world_is_simulated_here(sWorld& object);

// On the machine that drives it.
void world_send_state(sWorld& object);
void world_send_end(sWorld& object);

// On the others.
void world_receive_state(sWorld& object, const sNetObjectState& state);
void world_follow_history(sWorld& object);
void world_send_damage(sWorld& object, float amount, float penetration, Handle attacker, u32 sections);
