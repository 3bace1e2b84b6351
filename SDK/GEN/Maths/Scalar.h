// Angles, speeds and rounding: the one definition of pi, of the degree and of km/h.
#pragma once

#include <cmath>
#include <concepts>
#include <numbers>

#include "Platform/Types.h"

constexpr float PI = std::numbers::pi_v<float>;
constexpr float TWO_PI = 2.0f * PI;
constexpr float HALF_PI = 0.5f * PI;

// Also for the double-precision arithmetic of the content tools.
template <std::floating_point Number>
constexpr Number RADIANS_PER_DEGREE = std::numbers::pi_v<Number> / Number{180};

// Rounded once from the exact ratio. degrees() multiplies by 180.0f / PI, one step of a float less, as saved files have
// always been written by it.
template <std::floating_point Number>
constexpr Number DEGREES_PER_RADIAN = static_cast<Number>(180.0 / std::numbers::pi);

// The half turn to five figures, a little under PI (by 2.7 millionths), by which the aircraft and the editor have
// always wrapped their angles, the editor turns its view and reads and shows degrees, the tutor judges headings, the
// shapes blend their turns, the one-byte normals lie and the joystick's forces point. Recorded flights, saved missions,
// the content and pictures keep the angles that it gives, so it stands beside PI rather than for it.
template <std::floating_point Number>
constexpr Number SHORT_PI = Number{3.14159};
constexpr float SHORT_TWO_PI = 2.0f * SHORT_PI<float>;  // 6.28318
// The degree by the short half turn, by which the tutor reads headings and the editor's status window shows and takes
// the camera's angles.
constexpr float SHORT_DEGREES_PER_RADIAN = 180.0f / SHORT_PI<float>;
constexpr float SHORT_RADIANS_PER_DEGREE = SHORT_PI<float> / 180.0f;

constexpr float radians(float angle_in_degrees)
{
    return angle_in_degrees * RADIANS_PER_DEGREE<float>;
}

constexpr float degrees(float angle_in_radians)
{
    return angle_in_radians * (180.0f / PI);
}

// The game's speeds are metres a second; files and displays give km/h. A few readers and screens keep a factor of
// their own beside their code, which says why.
constexpr float KMH_PER_MS = 3.6f;
constexpr float MS_PER_KMH = 1.0f / KMH_PER_MS;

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
