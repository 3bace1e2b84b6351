// Unit quaternions, in which rotations are blended and sent.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"

struct Quat {
    float x, y, z, w;

    friend constexpr bool operator==(const Quat&, const Quat&) = default;
    friend constexpr Quat operator+(const Quat& a, const Quat& b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Quat operator*(const Quat& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
};

constexpr Quat QUAT_IDENTITY = {0.0f, 0.0f, 0.0f, 1.0f};

constexpr float quat_dot(const Quat& a, const Quat& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// By table: good to about 0.1%.
[[nodiscard]] Quat quat_normalize(const Quat& q);

// A linear blend the short way round. It is not of unit length.
Quat quat_nlerp(const Quat& from, const Quat& to, float fraction);

// Row 0 is (xx + ww - yy - zz, 2xy - 2zw, 2xz + 2yw), as shape files have it. The quaternion is not normalised first.
Mat3 quat_to_mat3(const Quat& q);

// The inverse of `quat_to_mat3`; w is never negative.
Quat mat3_to_quat(const Mat3& m);

Mat34 matrix_blend(const Mat34& from, const Mat34& to, float fraction);
