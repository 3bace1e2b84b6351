// A helicopter's engines and fuel.
#pragma once

#include "Source/Object/Heli/Heli.h"

void heli_engine_command(sHelis& heli, EngineState command);
void heli_receive_engine_command(sHelis& heli, const sNetEngines& message);

// One frame of spinning up or down.
void heli_engines_step(sHelis& heli);

void heli_burn_fuel(sHelis& heli);
