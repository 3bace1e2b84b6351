// Vectors. The world has x to the east, y up and z to the north; a heading turns about y, from z towards x.
#pragma once

#include "SDK/GEN/Maths/FastRoots.h"
#include "SDK/GEN/Maths/Scalar.h"

struct Vec2 {
    float x, y;

    friend constexpr bool operator==(const Vec2&, const Vec2&) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
};

struct Vec3 {
    float x, y, z;

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    friend constexpr bool operator==(const Vec3&, const Vec3&) = default;
    friend constexpr Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(const Vec3& v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vec3 operator*(const Vec3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vec3 operator*(float s, const Vec3& v) { return v * s; }
    friend constexpr Vec3 operator/(const Vec3& v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    constexpr Vec3& operator+=(const Vec3& v) { return *this = *this + v; }
    constexpr Vec3& operator-=(const Vec3& v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
};

constexpr Vec3 AXIS_X = {1.0f, 0.0f, 0.0f};
constexpr Vec3 AXIS_Y = {0.0f, 1.0f, 0.0f};
constexpr Vec3 AXIS_Z = {0.0f, 0.0f, 1.0f};

// In double precision: squares of map distances lose whole metres in a float.
constexpr double vec3_dot(const Vec3& a, const Vec3& b)
{
    return double{a.z} * b.z + double{a.y} * b.y + double{a.x} * b.x;
}

// In single precision, for inner loops and for unit vectors.
constexpr float vec3_dotf(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr double vec3_length_squared(const Vec3& v)
{
    return vec3_dot(v, v);
}

inline float vec3_length(const Vec3& v)
{
    return static_cast<float>(std::sqrt(vec3_length_squared(v)));
}

constexpr Vec3 vec3_cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr Vec3 vec3_lerp(const Vec3& from, const Vec3& to, float fraction)
{
    return from + (to - from) * fraction;
}

inline bool vec3_is_finite(const Vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A zero vector stays zero.
[[nodiscard]] inline Vec3 vec3_normalize_fast(const Vec3& v)
{
    return v * rsqrt_refined(vec3_dotf(v, v));
}

// Exact; `fallback` for a vector without a direction.
[[nodiscard]] Vec3 vec3_normalize(const Vec3& v, const Vec3& fallback = {});

// Turns z towards x.
[[nodiscard]] Vec3 vec3_rotate_y(const Vec3& v, float angle);

// About a unit axis; about y it is `vec3_rotate_y`.
[[nodiscard]] Vec3 vec3_rotate_axis(const Vec3& v, const Vec3& axis, float angle);

// Turns y towards x, like a heading on a map.
[[nodiscard]] Vec2 vec2_rotate(Vec2 v, float angle);
