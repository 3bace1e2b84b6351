// Rotations and placements.
#include "SDK/GEN/Maths/Matrix.h"

#include <algorithm>

namespace {

void turn_towards(Vec3& from, Vec3& to, float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    const Vec3 turned = from * c + to * s;
    to = to * c - from * s;
    from = turned;
}

// The determinant is judged against the size of its own terms, so that the scale of the matrix does not matter.
bool is_singular(const Mat3& m)
{
    constexpr double PRECISION = 1e-7;
    double determinant = 0.0, magnitude = 0.0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        const double plus = double{m[0][i]} * m[1][j] * m[2][k];
        const double minus = double{m[0][i]} * m[1][k] * m[2][j];
        determinant += plus - minus;
        magnitude += std::abs(plus) + std::abs(minus);
    }
    return determinant == 0.0 || std::abs(determinant / magnitude) < PRECISION;
}

}  // namespace

void mat3_rotate_x(Mat3& m, float angle)
{
    turn_towards(m.up, m.forward, angle);
}

void mat3_rotate_y(Mat3& m, float angle)
{
    turn_towards(m.forward, m.right, angle);
}

void mat3_rotate_z(Mat3& m, float angle)
{
    turn_towards(m.right, m.up, angle);
}

void mat3_scale_axes(Mat3& m, const Vec3& scale)
{
    m = m * Mat3{AXIS_X * scale.x, AXIS_Y * scale.y, AXIS_Z * scale.z};
}

Mat3 mat3_axis_angle(const Vec3& axis, float angle)
{
    return {vec3_rotate_axis(AXIS_X, axis, angle), vec3_rotate_axis(AXIS_Y, axis, angle),
            vec3_rotate_axis(AXIS_Z, axis, angle)};
}

Mat3 mat3_look_along(const Vec3& direction, const Vec3& up)
{
    constexpr double PARALLEL = 1e-10;
    const Vec3 forward = vec3_normalize(direction, AXIS_Z);
    Vec3 right = vec3_cross(vec3_normalize(up), forward);
    if (vec3_length_squared(right) < PARALLEL)
        right = vec3_cross(std::abs(forward.y) < 0.5f ? AXIS_Y : AXIS_Z, forward);
    right = vec3_normalize(right);
    return {right, vec3_cross(forward, right), forward};
}

std::optional<Vec3> mat3_to_angles(const Mat3& m)
{
    if (is_singular(m))
        return std::nullopt;
    const float cos_y = std::sqrt(std::max(0.0f, 1.0f - m[0][2] * m[0][2]));
    const float about_y = std::atan2(-m[0][2], cos_y);
    if (cos_y == 0.0f)
        return Vec3{std::atan2(m[0][1], m[1][1]), about_y, 0.0f};
    return Vec3{std::atan2(m[2][1], m[2][2]), about_y, std::atan2(m[1][0], m[0][0])};
}
