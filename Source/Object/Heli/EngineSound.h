// The sound of a helicopter's engines: from outside, and for the player's also from the cockpit.
#pragma once

#include "Source/Object/Heli/Heli.h"

// Once its type is known.
void heli_load_engine_sounds(sHelis& heli);
void heli_free_engine_sounds(sHelis& heli);

void heli_play_engine_sound(sHelis& heli, EngineState command);

// Once a frame, as they depend on the view.
void heli_set_engine_volumes(sHelis& heli);
