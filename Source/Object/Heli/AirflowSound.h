// The rush of air past the player's cabin, which rises with the speed and tells fast flight from a hover.
#pragma once

#include "Source/Object/Heli/Heli.h"

// Once a frame.
void heli_play_airflow(sHelis& heli);
void heli_free_airflow(sHelis& heli);
