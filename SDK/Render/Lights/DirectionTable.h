// The unit vectors that a one-byte normal stands for: straight up, then rings down to the horizontal.
#pragma once

#include <array>

#include "SDK/GEN/Maths/Vector.h"

constexpr int DIRECTION_RINGS = 8;
constexpr int DIRECTIONS_PER_RING = 30;
constexpr int DIRECTION_COUNT = 1 + DIRECTION_RINGS * DIRECTIONS_PER_RING;

// By the short half turn: the rings part a quarter turn evenly, and the steps of a ring a whole one.
constexpr float DIRECTION_RING_ANGLE = SHORT_PI<float> / (2 * DIRECTION_RINGS);  // between rings, from +y
constexpr float DIRECTION_AZIMUTH_ANGLE = SHORT_TWO_PI / DIRECTIONS_PER_RING;    // within a ring, from +z towards +x

// Any byte may index it: the entries from DIRECTION_COUNT on are zero. Built on first use.
const std::array<Vec3, 256>& direction_table();
