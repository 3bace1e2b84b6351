// The game's three areas, as the engine loads them.
#include <filesystem>

#include "SDK/Environment/Water.h"
#include "SDK/Terrain/Query.h"
#include "UTILS/Forge/Image/Noise.h"
#include "UTILS/Forge/Terrain/Relief.h"
#include "tests/Support/Environment.h"
#include "tests/Support/Landscape.h"

namespace {

constexpr float LOWEST_LANDING = 25.0f;  // for computer pilots
constexpr float HIGHEST_GROUND = 400.0f;

class Area : public EnvironmentTest, public testing::WithParamInterface<std::pair<std::string, std::string>> {
protected:
    void SetUp() override
    {
        const auto [name, index_file] = GetParam();
        std::filesystem::copy(QUELM_CONTENT_DIR, user_path("content"), std::filesystem::copy_options::recursive);
        plan = area_plan_read(recipe_read(fmt::format("content/terrain/{}/area.terrain", name), "content").statements);
        ASSERT_TRUE(load_area(name, index_file) && load_file("world.w"));
        terrain_set_smart_load(*terrain, std::nullopt);
        ASSERT_TRUE(terrain_load(*terrain, index_file));
    }

    float height_at(Vec2 point) const
    {
        sTerrainSample sample;
        EXPECT_TRUE(terrain_sample_at(*terrain, sample, point.x, point.y, QUERY_GRID_HEIGHT));
        return sample.height;
    }

    // The rows cross every seam, and some run along one.
    void expect_samples(const sRelief& relief) const
    {
        for (const int row : {1, 127, 128, 300, 511, 512, 513, 777, 1023}) {
            for (int column = 1; column < AREA_CELLS; ++column) {
                const Vec2 point = map_point(column, row);
                const float height = height_at(point);
                ASSERT_NEAR(height, relief.stored.at(column, row), 0.01f) << column << ", " << row;
                ASSERT_LT(height, HIGHEST_GROUND);
                ASSERT_TRUE(height > plan.water || terrain_has_water_at(*terrain, point.x + 1, point.y - 1));
            }
        }
    }

    // Between the samples, drawn in full detail.
    void expect_triangles(const sRelief& relief)
    {
        constexpr Vec2 HILLSIDE = {7500.0f, -3000.0f};  // with a seam just east of it
        look({HILLSIDE.x, relief_height(relief, HILLSIDE) + 30.0f, HILLSIDE.y}, AXIS_X);
        ASSERT_TRUE(draw_terrain(*terrain, 0.0f));
        for (int i = 0; i < 100; ++i) {
            const Vec2 point = HILLSIDE + Vec2{100.0f + 200.0f * noise_random(i, 0, 0), 60.0f * noise_random(i, 1, 0)};
            sTerrainSample sample;
            ASSERT_TRUE(terrain_sample_at(*terrain, sample, point.x, point.y, QUERY_DRAWN_HEIGHT));
            ASSERT_NEAR(sample.height, relief_height(relief, point), 0.05f) << point.x << ", " << point.y;
        }
    }

    // Of a crossing, only where the road meets the rim.
    void expect_level(const sSite& site) const
    {
        SCOPED_TRACE(fmt::format("site at {}, {}", site.centre.x, site.centre.y));
        EXPECT_GE(site.height, LOWEST_LANDING);
        EXPECT_EQ(height_at(site.centre) < plan.water, site.bridged);
        int level_points = 0;
        for (int degrees = 0; degrees < 360; degrees += 10) {
            const Vec2 rim = site.centre + vec2_rotate({site.radius, 0.0f}, radians(static_cast<float>(degrees)));
            level_points += std::abs(height_at(rim) - site.height) < 0.01f;
        }
        EXPECT_GE(level_points, site.bridged ? 6 : 36);
    }

    sAreaPlan plan;
};

TEST_P(Area, HasTheMakersHeightsWithLevelSitesAndWater)
{
    const sRelief relief = relief_make(plan);
    expect_samples(relief);
    expect_triangles(relief);
    for (const sSite& site : plan.sites)
        expect_level(site);
    EXPECT_EQ(env->water->layers.front().height, plan.water);
}

INSTANTIATE_TEST_SUITE_P(Shipped, Area,
                         testing::Values(std::pair{"Bel", "belarus.td"}, std::pair{"Taj", "tajik.td"},
                                         std::pair{"Sib", "siberia.td"}));

}  // namespace
