// The named formations of helicopter groups, from "formatn.dat" (docs/formats/helicopters.md).
#pragma once

#include <array>
#include <optional>

#include "SDK/GEN/Base/FixedText.h"
#include "SDK/GEN/Maths/Vector.h"
#include "Source/Object/HeliRecords/FormationPlace.h"
#include "Source/World/Base.h"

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
