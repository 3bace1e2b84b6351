// What the ground is like at a point.
#include "SDK/Terrain/Ray.h"
#include "tests/SDK/Terrain/Ground.h"

namespace {

using TerrainQueryTest = GroundTest;

constexpr float CELL = 64.0f;

TEST_F(TerrainQueryTest, HeightsAreTheMakersInEveryRotationAndAcrossSeams)
{
    sLandscape landscape = small_landscape();
    for (u32 rotation = 0; rotation < 4; ++rotation) {
        SCOPED_TRACE(rotation);
        landscape.rotation = [=](const sSquare&) { return rotation; };
        ASSERT_TRUE(load(landscape));

        // One column and row of each tile repeat its edge.
        const auto repeats = [](int sample) { return sample % 32 == 1 || sample % 32 == 31; };
        for (int row = 0; row < 64; ++row) {
            for (int column = 0; column < 64; ++column) {
                const float x = -2048.0f + column * CELL, z = 2048.0f - row * CELL;
                if (repeats(row) || repeats(column) || (x == 0.0f && z <= 0.0f))
                    continue;
                ASSERT_NEAR(height_at(x, z), landscape_stored_height(landscape, x, z), 0.01f) << x << ", " << z;
            }
        }
        for (float along = -2048.0f; along < 2048.0f; along += CELL) {
            ASSERT_NEAR(height_at(-0.001f, along + CELL), height_at(0.001f, along + CELL), 0.01f) << along;
            ASSERT_NEAR(height_at(along + 0.001f, -0.001f), height_at(along + 0.001f, 0.001f), 0.01f) << along;
        }
        const Vec3 stored = sample_at(-640.0f, 640.0f, QUERY_STORED_NORMAL).normal;
        EXPECT_GT(vec3_dotf(stored, sample_at(-640.0f, 640.0f, QUERY_GRID_HEIGHT).normal), 0.97f);
    }
}

TEST_F(TerrainQueryTest, ATilesLastColumnHasAPlaneAndBeyondTheTerrainIsNothing)
{
    ASSERT_TRUE(load(small_landscape([](float, float z) { return 100.0f + z / 32.0f; })));
    const sTerrainSample edge = sample_at(0.0f, -1000.0f, QUERY_GRID_HEIGHT);
    EXPECT_NEAR(edge.height, 100.0f - 1000.0f / 32.0f, 0.01f);
    EXPECT_NEAR(edge.normal.z, -1.0f / 32.0f, 1e-3f);

    sTerrainSample sample = edge;
    for (const float x : {2048.1f, NAN}) {
        EXPECT_FALSE(terrain_sample_at(*terrain, sample, x, 0.0f, QUERY_GRID_HEIGHT));
        EXPECT_EQ(sample.height, 0.0f);
    }
}

TEST_F(TerrainQueryTest, TheDrawnHeightFollowsTheLastView)
{
    const auto spike = [](float x, float z) { return x == -1088.0f && z == 1088.0f ? 150.0f : 50.0f; };
    ASSERT_TRUE(load(small_landscape(spike)));
    EXPECT_NEAR(sample_at(-1088.0f, 1088.0f, QUERY_DRAWN_HEIGHT).height, 50.0f, 0.01f);

    camera_look_at(*camera, {-1088.0f, 100.0f, 800.0f}, {-1088.0f, 100.0f, 1088.0f});
    picture();
    EXPECT_TRUE(sample_at(-1088.0f, 1088.0f, QUERY_ENABLED).enabled);
    for (const Vec2 way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}, Vec2{1, -1}, Vec2{-1, 1}})
        EXPECT_NEAR(sample_at(-1088.0f + 16 * way.x, 1088.0f + 16 * way.y, QUERY_DRAWN_HEIGHT).height, 125.0f, 0.01f);
}

TEST_F(TerrainQueryTest, ColourTexelAndWaterComeFromThePlace)
{
    write_picture("halves.ace", 8, [](int x, int) { return x < 4 ? COLOUR_BLACK : COLOUR_WHITE; });
    sLandscape landscape = small_landscape([](float x, float) { return x < -1000.0f ? 10.0f : 50.0f; });
    landscape.water_level = 20.0f;
    landscape.colour = [](float, float z) { return z > 0.0f ? 0xFF102030 : 0xFF405060; };
    landscape.shader = [](auto&, auto&) { return sGroundShader{"TexDiff", {{"halves.ace"}}, 2.0f}; };
    ASSERT_TRUE(load(landscape));

    EXPECT_EQ(sample_at(500.0f, 500.0f, QUERY_COLOUR).colour, 0xFF102030);
    EXPECT_EQ(sample_at(500.0f, -500.0f, QUERY_COLOUR).colour, 0xFF405060);
    const auto is_white = [&](float x) { return (sample_at(x, 500.0f, QUERY_TEXEL).texel & 0xF) != 0; };
    EXPECT_TRUE(!is_white(250.0f) && is_white(750.0f) && !is_white(1250.0f) && is_white(1750.0f));
    EXPECT_TRUE(terrain_has_water_at(*terrain, -1500.0f, 0.0f));
    EXPECT_FALSE(terrain_has_water_at(*terrain, -500.0f, 0.0f));
}

TEST_F(TerrainQueryTest, ARayAcrossTwoTilesMeetsTheNearerHill)
{
    // Their slopes are of 45 degrees.
    const auto ridges = [](float x, float) { return std::max(0.0f, 192.0f - std::abs(std::abs(x) - 1024.0f)); };
    ASSERT_TRUE(load(small_landscape(ridges)));

    for (const float way : {1.0f, -1.0f}) {
        const Vec3 origin = {-2000.0f * way, 100.0f, 700.0f};
        const std::optional<sTerrainHit> hit = terrain_ray_intersect(*terrain, {origin, AXIS_X * way});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.x, -1116.0f * way, 0.01f);
        EXPECT_NEAR(hit->normal.x, -std::sqrt(0.5f) * way, 1e-3f);
        EXPECT_TRUE(terrain_ray_intersect(*terrain, {origin, AXIS_X * way, 884.1f}));
        EXPECT_FALSE(terrain_ray_intersect(*terrain, {origin, AXIS_X * way, 883.9f}));
        EXPECT_FALSE(terrain_ray_intersect(*terrain, {origin, AXIS_X * -way}));
    }
    // With each of the coarsest patches as one cell, the ridges are a kilometre wide.
    const auto coarse =
        terrain_ray_intersect(*terrain, {.origin = {-1536, 300, 700}, .direction = -AXIS_Y, .cell_step = 999});
    ASSERT_TRUE(coarse);
    EXPECT_NEAR(coarse->point.y, 96.0f, 0.01f);
}

TEST_F(TerrainQueryTest, NoRaySlipsThroughTheGround)
{
    ASSERT_TRUE(load(small_landscape()));
    const Vec3 origin = {3.0f, 900.0f, -7.0f};
    for (float z = -1984.0f; z < 2000.0f; z += 3 * CELL) {
        for (float x = -1984.0f; x < 2000.0f; x += 1.5f * CELL) {
            const Vec3 target = {x, height_at(x, z), z};
            const auto slanting = terrain_ray_intersect(*terrain, {origin, vec3_normalize(target - origin)});
            const auto upright = terrain_ray_intersect(*terrain, {{x, origin.y, z}, -AXIS_Y});
            ASSERT_TRUE(slanting && upright) << x << ", " << z;
            ASSERT_NEAR(upright->point.y, target.y, 0.01f);
        }
    }
}

}  // namespace
