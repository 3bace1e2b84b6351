// The simulation's three streams of random numbers. A recorded flight replays only if the same numbers are drawn in the
// same order, so whatever depends on the view, the sound or the options draws from `cosmetic_rand` instead.
#pragma once

#include "SDK/GEN/Maths/Rand.h"
#include "SDK/GEN/Maths/Vector.h"

inline RandomGenerator cosmetic_rand = {1};

// At the start of a mission: the same numbers every time, or new ones.
void random_seed_for_replay();
void random_seed_from_clock();

// From `engine_rand`. Both ends are included.
float random_float(float limit);
int random_int_range(int low, int high);
u32 random_int_between(u32 low, u32 high);

// From 0 up to 1.
float random_lcg_unit();
Vec3 random_point_in_triangle(const Vec3& a, const Vec3& b, const Vec3& c);

u32 random_next();
