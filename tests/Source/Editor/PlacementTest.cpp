// Where the create tool puts new objects and how it turns them: always an orthonormal frame, even on a slope or at the
// very centre of the points it stands on.
#include <cmath>

#include <gtest/gtest.h>

#include "Source/Editor/Placement.h"

namespace {

void expect_orthonormal(const Mat3& m, const char* what)
{
    for (int row = 0; row < 3; ++row) {
        ASSERT_TRUE(vec3_is_finite(m[row])) << what;
        EXPECT_NEAR(vec3_length(m[row]), 1.0f, 1e-5f) << what << " row " << row;
        for (int other = row + 1; other < 3; ++other)
            EXPECT_NEAR(vec3_dot(m[row], m[other]), 0.0, 1e-5) << what << " rows " << row << ", " << other;
    }
    EXPECT_NEAR(vec3_dot(vec3_cross(m.right, m.up), m.forward), 1.0, 1e-5) << what << ": right-handed";
}

}  // namespace

TEST(Placement, OnASlopeEveryFrameIsOrthonormalAndStandsOnItsNormal)
{
    const Vec3 slope = vec3_normalize({0.4f, 1.0f, -0.3f});
    const Vec3 points[] = {{0, 0, 0}, {10, 2, 0}, {10, 3, 10}, {0, 1, 10}, {5, 1.5f, 5}};  // the last at the centre
    const Vec3 normals[] = {slope, slope, slope, slope, slope};
    const std::vector<Mat34> placed = placement_on_points(points, normals);
    ASSERT_EQ(placed.size(), 5u);
    for (size_t i = 0; i < placed.size(); ++i) {
        expect_orthonormal(placed[i].rotation, "a point");
        EXPECT_NEAR(vec3_dot(placed[i].rotation.up, slope), 1.0, 1e-5);
        EXPECT_EQ(placed[i].position, points[i]);
    }
    // Away from the centre, as far as the slope lets it face.
    EXPECT_GT(vec3_dot(placed[0].rotation.forward, points[0] - Vec3{5, 1.5f, 5}), 0.0);
}

TEST(Placement, DegenerateDirectionsStillGiveAFrame)
{
    const Vec3 cases[][2] = {
        {{0, 1, 0}, {0, 0, 0}},  // nothing to face
        {{0, 0, 1}, {0, 0, 5}},  // facing along up, which is world z
        {{0, 0, 0}, {1, 0, 0}},  // no normal at all
        {{0, 1, 0}, {0, 1, 0}},
    };
    for (const auto& c : cases)
        expect_orthonormal(placement_frame(c[0], c[1]), "a degenerate case");
    EXPECT_EQ(placement_on_points(std::span<const Vec3>({{1, 2, 3}}), {})[0].rotation, MAT3_IDENTITY);
}

TEST(Placement, RingNeighboursStandTheSpacingApart)
{
    for (u32 count : {2u, 3u, 7u}) {
        const std::vector<Vec3> ring = placement_ring({100, 0, 50}, count, 10.0f, MAT3_IDENTITY);
        ASSERT_EQ(ring.size(), count);
        for (u32 i = 0; i < count; ++i)
            EXPECT_NEAR(vec3_length(ring[i] - ring[(i + 1) % count]), 10.0f, 1e-3f) << count;
    }
    EXPECT_EQ(placement_ring({1, 2, 3}, 1, 10.0f, MAT3_IDENTITY)[0], (Vec3{1, 2, 3}));
}
