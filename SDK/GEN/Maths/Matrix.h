// Rotations and placements. Vectors are rows: `v * m` takes a vector out of the frame m, and `a * b` is a, then b.
#pragma once

#include <optional>

#include "SDK/GEN/Maths/Vector.h"

// Rows 0, 1 and 2 are the frame's axes.
struct Mat3 {
    Vec3 right, up, forward;

    constexpr Vec3& operator[](int row) { return row == 0 ? right : row == 1 ? up : forward; }
    constexpr const Vec3& operator[](int row) const { return row == 0 ? right : row == 1 ? up : forward; }
    friend constexpr bool operator==(const Mat3&, const Mat3&) = default;
};

// Twelve floats: three rows of rotation, then the translation.
struct Mat34 {
    Mat3 rotation;
    Vec3 position;

    friend constexpr bool operator==(const Mat34&, const Mat34&) = default;
};

constexpr Mat3 MAT3_IDENTITY = {AXIS_X, AXIS_Y, AXIS_Z};
constexpr Mat34 MAT34_IDENTITY = {MAT3_IDENTITY, {}};

constexpr Vec3 vec3_mul_mat3(const Vec3& v, const Mat3& m)
{
    return m.right * v.x + m.up * v.y + m.forward * v.z;
}

// Takes a vector into the frame m.
constexpr Vec3 vec3_mul_mat3_transposed(const Vec3& v, const Mat3& m)
{
    return {vec3_dotf(v, m.right), vec3_dotf(v, m.up), vec3_dotf(v, m.forward)};
}

constexpr Mat3 mat3_multiply(const Mat3& a, const Mat3& b)
{
    return {vec3_mul_mat3(a.right, b), vec3_mul_mat3(a.up, b), vec3_mul_mat3(a.forward, b)};
}

constexpr Vec3 operator*(const Vec3& v, const Mat3& m)
{
    return vec3_mul_mat3(v, m);
}

constexpr Mat3 operator*(const Mat3& a, const Mat3& b)
{
    return mat3_multiply(a, b);
}

constexpr Vec3 operator*(const Vec3& point, const Mat34& m)
{
    return point * m.rotation + m.position;
}

constexpr Mat34 operator*(const Mat34& a, const Mat34& b)
{
    return {a.rotation * b.rotation, a.position * b};
}

constexpr Mat3 mat3_transposed(const Mat3& m)
{
    return {{m.right.x, m.up.x, m.forward.x}, {m.right.y, m.up.y, m.forward.y}, {m.right.z, m.up.z, m.forward.z}};
}

// Puts the placement's origin there, keeping its rotation.
constexpr Mat34& mat3_set_translation(Mat34& m, const Vec3& position)
{
    m.position = position;
    return m;
}

// These two are for placements that do not scale.
constexpr Vec3 mat34_to_local(const Mat34& m, const Vec3& point)
{
    return vec3_mul_mat3_transposed(point - m.position, m.rotation);
}

constexpr Mat34 mat34_inverse(const Mat34& m)
{
    return {mat3_transposed(m.rotation), mat34_to_local(m, {})};
}

// Each turns the frame about one of its own axes.
void mat3_rotate_x(Mat3& m, float angle);  // up towards forward: nose down
void mat3_rotate_y(Mat3& m, float angle);  // forward towards right
void mat3_rotate_z(Mat3& m, float angle);  // right towards up: left wing down

// Multiplies the x, y and z of every row by those of the scale.
void mat3_scale_axes(Mat3& m, const Vec3& scale);

// The rotation for which `v * m` is `vec3_rotate_axis(v, axis, angle)`.
Mat3 mat3_axis_angle(const Vec3& axis, float angle);

// The frame that faces along `direction` with its top as near to `up` as can be. Sound for any input.
Mat3 mat3_look_along(const Vec3& direction, const Vec3& up = AXIS_Y);

// The turns about x, y and z; nothing for a singular matrix.
std::optional<Vec3> mat3_to_angles(const Mat3& m);
