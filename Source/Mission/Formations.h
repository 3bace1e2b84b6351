// The named formations of helicopter groups, from "formatn.dat" (docs/formats/helicopters.md).
#pragma once

#include <array>
#include <optional>

#include "SDK/GEN/Base/FixedText.h"
#include "SDK/GEN/Maths/Vector.h"
#include "Source/World/Base.h"

constexpr u32 FORMATION_PLACES = 12;
// A group has a member for each place of its formation.
constexpr u32 MAX_GROUP_MEMBERS = FORMATION_PLACES;

struct sFormationPlace {
    float bearing;  // radians from the leader's heading
    float distance;
};

// What a formation keeps station on begins like this.
struct sFollowPoint : sBase {
    Vec3 position;
    Vec3 velocity;
    float heading;
};

struct sFormationOffsets {
    FixedText<24> name;
    std::array<sFormationPlace, FORMATION_PLACES> places;
};

// Problems are reported. Does nothing while there is a table.
void init_formation_data(std::string_view path);
void formation_offsets_tidyup();

// Null beyond the table.
const sFormationOffsets* formation_offsets_get(u32 index);
std::optional<u32> formation_offsets_find(std::string_view name);
