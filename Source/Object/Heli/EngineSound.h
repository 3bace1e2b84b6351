// The sound of a helicopter's engines: from outside, and for the player's also from the cockpit.
#pragma once

#include "Source/Object/Heli/Heli.h"

// The view is from the player's cockpit, and this is the player's helicopter.
bool heli_is_heard_from_cabin(const sHelis& heli);

// Once its type is known.
void heli_load_engine_sounds(sHelis& heli);
void heli_free_engine_sounds(sHelis& heli);

void heli_play_engine_sound(sHelis& heli, EngineState command);

// Once a frame, as they depend on the view.
void heli_set_engine_volumes(sHelis& heli);
