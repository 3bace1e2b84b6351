// The helicopters' types: reading "helidata.dat" and finding a type (the records: HeliRecords/HeliType.h).
#pragma once

#include "Source/Object/Heli/HeliDamage.h"
#include "Source/Object/HeliRecords/HeliType.h"

// The force on one square metre for each metre a second.
inline float heli_drag_factor = 0.0f;

// A failure is reported, and leaves no types.
bool read_heli_data(std::string_view path);
void free_heli_data();

// Null for what is no type of helicopter.
const sHeliType* heli_type_find(CommonType type);
