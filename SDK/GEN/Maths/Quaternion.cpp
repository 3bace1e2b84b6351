// Unit quaternions, in which rotations are blended and sent.
#include "SDK/GEN/Maths/Quaternion.h"

#include <algorithm>

Quat quat_normalize(const Quat& q)
{
    return q * rsqrt_approx(quat_dot(q, q));
}

Quat quat_nlerp(const Quat& from, const Quat& to, float fraction)
{
    return from * (1.0f - fraction) + to * (quat_dot(from, to) < 0.0f ? -fraction : fraction);
}

Mat3 quat_to_mat3(const Quat& q)
{
    const auto [x, y, z, w] = q;
    return {{x * x + w * w - y * y - z * z, 2.0f * (x * y - z * w), 2.0f * (z * x + y * w)},
            {2.0f * (x * y + z * w), y * y + w * w - z * z - x * x, 2.0f * (y * z - x * w)},
            {2.0f * (z * x - y * w), 2.0f * (y * z + x * w), z * z + w * w - x * x - y * y}};
}

// Each row below is the quaternion times four times one of its components; the largest component divides best.
Quat mat3_to_quat(const Mat3& m)
{
    const float squares[] = {1.0f + m[0][0] + m[1][1] + m[2][2], 1.0f + m[0][0] - m[1][1] - m[2][2],
                             1.0f - m[0][0] + m[1][1] - m[2][2], 1.0f - m[0][0] - m[1][1] + m[2][2]};
    const float xw = m[2][1] - m[1][2], yw = m[0][2] - m[2][0], zw = m[1][0] - m[0][1];
    const float xy = m[0][1] + m[1][0], xz = m[0][2] + m[2][0], yz = m[1][2] + m[2][1];
    const Quat scaled[] = {
        {xw, yw, zw, squares[0]}, {squares[1], xy, xz, xw}, {xy, squares[2], yz, yw}, {xz, yz, squares[3], zw}};

    const auto largest = std::max_element(std::begin(squares), std::end(squares)) - squares;
    const Quat q = scaled[largest] * (0.5f / std::sqrt(squares[largest]));
    return q.w < 0.0f ? q * -1.0f : q;
}

Mat34 matrix_blend(const Mat34& from, const Mat34& to, float fraction)
{
    const Quat blend = quat_nlerp(mat3_to_quat(from.rotation), mat3_to_quat(to.rotation), fraction);
    return {quat_to_mat3(blend * rsqrt_refined(quat_dot(blend, blend))),
            vec3_lerp(from.position, to.position, fraction)};
}
