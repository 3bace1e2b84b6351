// What is seen when a world object is damaged or destroyed. A shape may have effects of its own for each damage state,
// in "damagesfx.dat" (docs/formats/effects.md); the name table knows them as "dsfx_" and the shape's name.
#pragma once

#include "SDK/GEN/Objects/ObjectTable.h"

struct sWorld;

// After the forms, "boom.dat" and "shatter.dat". Problems are reported.
void damage_effects_read();
void damage_effects_free();

// Takes 0 for the effects.
void damage_effects_schedule(const sWorld& object, Handle effects, u32 state);

// The end of an object that has a shape, and no effects of its own.
void destruction_explode(const sWorld& object);
// Over the wreck of an object that has a shape.
void destruction_smoke_column(const sWorld& object);
