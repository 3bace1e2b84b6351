// Where the players of a network game are.
#pragma once

#include <optional>

#include "Source/World/World.h"

// The helicopter of the first player within so many metres, or 0.
Handle net_find_player_near(const sWorld& object, bool include_own, float radius);

// In metres, and 2000 at most; 0 without a network game.
float net_nearest_player_distance(const sWorld& object);

// In a head-to-head game, one of the places "H1" to "H8" that is clear of the players, or else the clearest.
std::optional<Mat34> net_choose_respawn_point();
