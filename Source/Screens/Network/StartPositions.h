// Which helicopter each player of a network game flies, and the world's objects that the host drives.
#pragma once

#include <optional>
#include <string>

#include "Source/Network/Play.h"

constexpr u32 NET_H2H_START_POSITIONS = 8;

// "Player", "Player2" to "Player8" head-to-head; else the members of the group of "Player". None past them.
std::optional<std::string> net_start_position_name(u32 index);

// The host's: this machine takes the first place, the others the next ones in the order of the loading group.
void net_hand_out_start_positions();
// The object named so becomes that player's, and this machine's player helicopter when the player is its own.
Handle net_bind_player_object(u32 player_id, std::string_view position_name);
// A client shows the host's copies of everything that the world file made.
void net_claim_world_for_host();
// Head-to-head: the places that nobody took are emptied.
void net_remove_spare_helis();
