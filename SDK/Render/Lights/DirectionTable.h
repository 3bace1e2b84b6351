// The unit vectors that a one-byte normal stands for: straight up, then rings down to the horizontal.
#pragma once

#include <array>

#include "SDK/GEN/Maths/Vector.h"

constexpr int DIRECTION_RINGS = 8;
constexpr int DIRECTIONS_PER_RING = 30;
constexpr int DIRECTION_COUNT = 1 + DIRECTION_RINGS * DIRECTIONS_PER_RING;

constexpr float DIRECTION_RING_ANGLE = 0.19634938f;     // between rings, from +y
constexpr float DIRECTION_AZIMUTH_ANGLE = 0.20943934f;  // within a ring, from +z towards +x

// Any byte may index it: the entries from DIRECTION_COUNT on are zero. Built on first use.
const std::array<Vec3, 256>& direction_table();
