// The end of a helicopter's life.
#pragma once

#include "Source/Object/Heli/Heli.h"

void heli_killed(sHelis& heli, DeathKind kind);
