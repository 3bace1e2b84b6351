// A place in a formation of helicopters, which its flier keeps station on (the named formations: Mission/Formations.h).
#pragma once

#include "Platform/Types.h"

constexpr u32 FORMATION_PLACES = 12;
// A group has a member for each place of its formation.
constexpr u32 MAX_GROUP_MEMBERS = FORMATION_PLACES;

struct sFormationPlace {
    float bearing;  // radians from the leader's heading
    float distance;
};
