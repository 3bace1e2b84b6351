// Helicopters in world and mission files (docs/formats/helicopters.md), and their set-up once those have loaded.
#pragma once

#include "Source/Object/Heli/Heli.h"

bool heli_load(sHelis& heli, sTokenFile& file);
bool heli_save(sHelis& heli, sTokenFile& file);
bool heli_copy_from(sHelis& heli, const sBase& source);
void heli_resolve_refs(sHelis& heli);

// On its gear on the ground below it, as a load stands it; its type must be known.
void heli_stand_on_ground(sHelis& heli);
