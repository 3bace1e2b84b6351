// The marks that hits leave on a building. Each of its four walls has twelve places for one, and a mask of those hit.
#pragma once

#include "Source/World/Damage.h"

struct sCultural;

// Only for an object with a shape whose extremes are known. The marks' geometry is shared by all of one shape.
void decal_build(sCultural& object);
void decal_release(sCultural& object);

void decal_add_hit(sCultural& object, HitSection section);

// After the last object has gone.
void decals_tidyup();
