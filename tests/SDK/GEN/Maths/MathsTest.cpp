// Vectors, matrices and quaternions: exact bits, turns the same way, frames and round trips.
#include "SDK/GEN/Maths/Quaternion.h"
#include "tests/Support/Maths.h"

namespace {

TEST(FastRoots, GiveTheirExactBits)
{
    for (u32 i = 0; i < sqrt_table.size(); ++i) {
        const double x = std::bit_cast<float>(0x3F000000 | i << 14);
        const auto mantissa = [](double root) { return std::bit_cast<u32>(static_cast<float>(root)) & 0x7FE000; };
        EXPECT_EQ(sqrt_table[i], mantissa(std::sqrt(x))) << i;
        EXPECT_EQ(rsqrt_table[i], x == 1.0 ? 0x7FE000 : mantissa(1.0 / std::sqrt(x))) << i;
    }
    EXPECT_EQ(rsqrt_approx(1.0f), 0.99951171875f);
    EXPECT_EQ(rsqrt_approx(100.0f), 0.0999755859375f);
    EXPECT_EQ(fast_sqrt(0.5f), 0.70703125f);
    EXPECT_EQ(fast_sqrt(-25.0f), 5.0f);
    EXPECT_GT(fast_sqrt(0.0f), 0.0f);
    EXPECT_THAT(vec3_normalize_fast({3, 4, 0}), IsWithin(2e-6f, Vec3{0.6f, 0.8f, 0}));
    EXPECT_EQ(vec3_normalize_fast({}), Vec3{});
}

TEST(Rotations, AllTurnTheSameWay)
{
    EXPECT_THAT(vec3_rotate_y({0, 5, 1}, HALF_PI), IsNear(Vec3{1, 5, 0}));

    const Mat3 start = mat3_look_along({1, 2, 3});
    void (*const turns[])(Mat3&, float) = {mat3_rotate_x, mat3_rotate_y, mat3_rotate_z};
    for (int axis = 0; axis < 3; ++axis) {
        Mat3 turned = start;
        turns[axis](turned, 0.7f);
        EXPECT_THAT(turned, IsNear(start * mat3_axis_angle(start[axis], 0.7f))) << axis;
    }
    EXPECT_THAT(AXIS_Z * mat3_axis_angle(AXIS_Y, HALF_PI), IsNear(AXIS_X));
    EXPECT_THAT(*mat3_to_angles(mat3_axis_angle(AXIS_Y, 0.5f)), IsNear(Vec3{0, 0.5f, 0}));
    EXPECT_FALSE(mat3_to_angles({AXIS_X, AXIS_X, AXIS_Z}));
}

TEST(Rotations, LookingAlongAnyDirectionGivesAFrame)
{
    for (const Vec3& direction : {Vec3{1, 2, 3}, AXIS_Y, -AXIS_Y, Vec3{}}) {
        const Mat3 frame = mat3_look_along(direction);
        EXPECT_THAT(frame * mat3_transposed(frame), IsNear(MAT3_IDENTITY));
        EXPECT_THAT(vec3_cross(frame.right, frame.up), IsNear(vec3_normalize(direction, AXIS_Z)));
    }
}

TEST(Quaternions, RoundTripWhicheverComponentIsLargest)
{
    for (const Vec3& axis : {AXIS_X, AXIS_Y, AXIS_Z, vec3_normalize({1, -2, 3})}) {
        for (const float angle : {0.0f, 0.4f, 3.0f, PI, -3.0f}) {
            const Mat3 rotation = mat3_axis_angle(axis, angle);
            EXPECT_GE(mat3_to_quat(rotation).w, 0.0f);
            EXPECT_THAT(quat_to_mat3(mat3_to_quat(rotation)), IsNear(rotation));
        }
    }
}

TEST(Placements, BlendTheShortWayRoundAndInvert)
{
    const Mat34 from = {mat3_axis_angle(AXIS_Y, 3.0f), {0, 0, 0}}, to = {mat3_axis_angle(AXIS_Y, -3.0f), {2, 4, 6}};
    const Mat34 middle = matrix_blend(from, to, 0.5f);
    EXPECT_THAT(middle.rotation, IsNear(mat3_axis_angle(AXIS_Y, PI)));
    EXPECT_THAT(middle.position, IsNear(Vec3{1, 2, 3}));
    EXPECT_THAT((Vec3{7, 8, 9} * (to * mat34_inverse(to))), IsNear(Vec3{7, 8, 9}));
}

}  // namespace
