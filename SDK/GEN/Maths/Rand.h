// Our own `rand`: 0 to 32767, and the same sequence on every machine.
#pragma once

#include "Platform/Types.h"

constexpr int RAND_LIMIT = 32767;

// What depends on the view or on timing keeps one of its own, so that recorded flights replay exactly.
struct RandomGenerator {
    u32 seed;

    int next()
    {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>(seed >> 17);
    }

    // 0 to 1, both included.
    float unit() { return static_cast<float>(next()) * (1.0f / RAND_LIMIT); }
};

// The generator that the simulation shares.
inline RandomGenerator engine_rand = {1};
