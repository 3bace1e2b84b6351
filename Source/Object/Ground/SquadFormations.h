// The squads' named formations, from "formatn.saf" (docs/formats/ground-forces.md). The helicopters' are elsewhere.
#pragma once

#include <string>
#include <vector>

#include "SDK/GEN/Maths/Vector.h"

// Places relative to the leader's: x to his right and y ahead, in metres. The first is his own.
struct sSquadFormation {
    std::string name;
    std::vector<Vec2> places;
};

constexpr size_t MOST_FORMATION_PLACES = 32;

// Problems are reported; false without the file.
bool squad_formations_read();
void squad_formations_free();

// Null for an unknown name.
const sSquadFormation* squad_formation_find(std::string_view name);

// Where the member in that slot belongs, for a leader there facing that way. Slots beyond the formation's places
// carry on its last step; without a formation they form a column.
Vec3 squad_formation_place(const sSquadFormation* formation, size_t slot, const Vec3& leader, float heading);

// Appends the names of the formations in that file.
bool read_formation_file_named(std::string_view path, std::vector<std::string>& names);
