// The dents and scorch marks that explosions leave in the ground until the mission ends.
#pragma once

#include "SDK/GEN/Maths/Vector.h"

// Under the position, unless there is one near it already.
void crater_create(const Vec3& position);
void crater_tidy();

size_t crater_count();
