// The shadows that aircraft cast on the terrain.
#pragma once

#include "Platform/Types.h"

struct sWorld;

// Every frame in which it is to have one. The texture's size and the levels of detail to drop count the first time.
void world_cast_shadow(sWorld& object, i32 texture_size, u32 level_bias);
// It also goes with the object's shape.
void world_drop_shadow(sWorld& object);
