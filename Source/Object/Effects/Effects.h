// All the effects together, as the application starts, runs and draws them.
#pragma once

#include "Source/Object/Effects/Sprites.h"

// What they may put into the depth-sorted list, but for a scene that is fuller than any battle.
constexpr u32 EFFECTS_SORTED_ITEMS = MAX_SPRITES + MAX_STREAKS;

// "boom.dat" and "shatter.dat". A failure is reported.
bool effects_read_data();
void effects_free_data();

// For each mission. `effects_clear` takes away all that is in the air, before the objects that it follows go;
// `effects_stop` then undoes the start.
bool effects_start();
void effects_clear();
void effects_stop();

// Once a frame, after the objects have moved.
void effects_update();
// For each view, after its world: draws them with all else that waits in the depth-sorted list.
void effects_draw();
