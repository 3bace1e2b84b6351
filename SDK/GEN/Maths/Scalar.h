// Angles and rounding.
#pragma once

#include <cmath>
#include <numbers>

#include "Platform/Types.h"

constexpr float PI = std::numbers::pi_v<float>;
constexpr float TWO_PI = 2.0f * PI;
constexpr float HALF_PI = 0.5f * PI;

constexpr float radians(float angle_in_degrees)
{
    return angle_in_degrees * (PI / 180.0f);
}

constexpr float degrees(float angle_in_radians)
{
    return angle_in_radians * (180.0f / PI);
}

// To nearest, ties to even. Defined for every input, though meaningless for one that does not fit.
inline i32 round_to_int(float value)
{
    return static_cast<i32>(std::lrintf(value));
}

// A colour channel of 0 to 1 as a byte.
inline u8 unit_to_byte(float value)
{
    constexpr float ROUNDS_TO_256 = 255.5f / 256.0f;
    if (value >= ROUNDS_TO_256)
        return 255;
    return value > 0.0f ? static_cast<u8>(round_to_int(value * 256.0f)) : 0;
}
