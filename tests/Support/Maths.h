// EXPECT_THAT(position, IsNear(Vec3{1, 2, 3})), and readable failures.
#pragma once

#include <gmock/gmock.h>

#include "SDK/GEN/Maths/Matrix.h"

inline std::ostream& operator<<(std::ostream& out, const Vec3& v)
{
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

inline std::ostream& operator<<(std::ostream& out, const Mat3& m)
{
    return out << m.right << m.up << m.forward;
}

inline float difference(const Vec3& a, const Vec3& b)
{
    return vec3_length(a - b);
}

inline float difference(const Mat3& a, const Mat3& b)
{
    return difference(a.right, b.right) + difference(a.up, b.up) + difference(a.forward, b.forward);
}

MATCHER_P2(IsWithin, tolerance, expected, "")
{
    return difference(arg, expected) <= tolerance;
}

template <class T>
auto IsNear(const T& expected)
{
    return IsWithin(1e-4f, expected);
}
