// Brings tiles into memory and takes them out again: all at once, or by their distance from the camera.
#include <thread>

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Terrain/Errors.h"
#include "Shared/Token/TokenFile.h"
#include "tests/SDK/Terrain/Ground.h"

namespace {

class TerrainLoadTest : public GroundTest {
protected:
    static constexpr float FAR_AWAY = 15000.0f;

    bool is_loaded(float x, float z) const { return terrain_tile_at(*terrain, x, z) != nullptr; }

    void leave_and_return()
    {
        fly_to(FAR_AWAY, 0.0f);
        ASSERT_TRUE(terrain->tiles.empty());
        // From one side, so that the tiles come in another order.
        fly_to(2000.0f, -2000.0f);
        fly_to(0.0f, 0.0f);
    }

    // Of every sample of the four tiles round the origin.
    template <class Value>
    auto survey(Value value) const
    {
        std::vector<decltype(value(*terrain->tiles[0], sSamplePoint{}))> values;
        for (const Quadrant quadrant : QUADRANTS) {
            const sSquare square = square_quadrant({-2048.0f, 2048.0f, 4096.0f}, quadrant);
            const sTerrainTile& tile = *terrain_tile_at(*terrain, square.centre_x(), square.centre_z());
            for (int row = 0; row <= tile.nsamples; ++row) {
                for (int column = 0; column <= tile.nsamples; ++column)
                    values.push_back(value(tile, {column, row}));
            }
        }
        return values;
    }

    std::vector<float> heights() const { return survey(terrain_sample_height); }

    std::vector<Colour> colours() const
    {
        return survey([](const sTerrainTile& tile, sSamplePoint p) {
            return tile.current_colours[terrain_sample_index(tile, p)];
        });
    }

    // Draws frames until nothing is on its way.
    bool load_in_background()
    {
        do {
            if (!draw_terrain(*terrain))
                return false;
            std::this_thread::yield();
        } while (terrain->loader);
        return true;
    }
};

TEST_F(TerrainLoadTest, TilesComeAndGoWithTheCamera)
{
    ASSERT_TRUE(load(small_landscape(rolling_hills, 2)));
    EXPECT_EQ(terrain->tiles.size(), 16u);
    camera_look_at(*camera, {-3000.0f, 300.0f, 3000.0f}, {});
    picture();  // Its caches and its neighbours must let go of a tile that is unloaded.

    terrain_set_smart_load(*terrain, sSmartLoad{100.0f});
    ASSERT_TRUE(terrain_load(*terrain, {}));
    EXPECT_EQ(terrain->tiles.size(), 1u);
    picture();

    camera->placement.position = {2048.0f, 0.0f, -2048.0f};
    picture();
    EXPECT_EQ(terrain->tiles.size(), 4u);
    EXPECT_TRUE(is_loaded(3000.0f, -3000.0f) && !is_loaded(-3000.0f, 3000.0f));
    EXPECT_EQ(terrain->areas.size(), 1u);
}

TEST_F(TerrainLoadTest, ABudgetEvictsWhatWasSeenLongestAgo)
{
    const sLandscape landscape = small_landscape(level_ground, 2);
    ASSERT_TRUE(load(files_of(landscape), landscape.size, {.index_only = true}));
    terrain_set_smart_load(*terrain, sSmartLoad{0.0f, 3, TERRAIN_LOAD_ON_BUDGET});
    const auto visit = [&](float x, float z) {
        ++frame_clock.frame_number;
        look_down({x, 100.0f, z});
        picture();
    };
    visit(-3072.0f, 3072.0f);
    visit(3072.0f, 3072.0f);
    visit(-3072.0f, 3072.0f);
    EXPECT_EQ(terrain->tiles.size(), 2u);
    visit(3072.0f, -3072.0f);
    EXPECT_TRUE(is_loaded(-3072.0f, 3072.0f) && !is_loaded(3072.0f, 3072.0f) && is_loaded(3072.0f, -3072.0f));
}

TEST_F(TerrainLoadTest, AreasSideBySideAreToldApart)
{
    TerrainFiles files = files_of(small_landscape(level_ground, 2));
    files[LANDSCAPE_INDEX] = stoken_wrap_text("terrain_desc ( terrain_desc_tiles ( 1 0f ) )", 'd', '1');
    const sSquare whole = {-4096.0f, 4096.0f, 8192.0f};
    ASSERT_TRUE(load(files, whole.side, {square_quadrant(whole, SOUTH_WEST)}));
    for (const Quadrant quadrant : QUADRANTS)
        ASSERT_TRUE(terrain_load(*terrain, LANDSCAPE_INDEX, {square_quadrant(whole, quadrant)}));
    EXPECT_EQ(terrain->areas.size(), 4u);
    EXPECT_EQ(terrain->tiles.size(), 16u);
}

TEST_F(TerrainLoadTest, BackgroundLoadingGivesTheSameGroundAndReportsItsFailures)
{
    sLandscape landscape = small_landscape();
    landscape.colour = [](float x, float) { return x < 300.0f ? COLOUR_WHITE : 0xFF808080; };
    const Ref<sLight> sun = make_sun({1.0f, -0.3f, 0.0f});
    ASSERT_TRUE(load(landscape) && terrain_light(*terrain, sun.get(), 5, RELIGHT_KEEP));
    terrain_dig_at(*terrain, {{10.0f, 0.0f, 10.0f}, 6.0f});
    const std::vector<float> expected_heights = heights();
    const std::vector<Colour> expected_colours = colours();

    fly_to(FAR_AWAY, 0.0f);
    look_down({0.0f, 400.0f, 0.0f});
    terrain_set_smart_load(*terrain, sSmartLoad{500.0f, 0, TERRAIN_LOAD_IN_BACKGROUND});
    ASSERT_TRUE(terrain_smart_load(*terrain));
    EXPECT_TRUE(terrain->tiles.empty());
    ASSERT_TRUE(load_in_background());
    ASSERT_EQ(terrain->tiles.size(), 4u);
    EXPECT_EQ(heights(), expected_heights);
    EXPECT_EQ(colours(), expected_colours);

    fly_to(FAR_AWAY, 0.0f);
    write_user_file("-8.y", "short");
    look_down({0.0f, 400.0f, 0.0f});
    terrain_set_smart_load(*terrain, sSmartLoad{500.0f, 0, TERRAIN_LOAD_IN_BACKGROUND});
    EXPECT_FALSE(load_in_background());
    EXPECT_EQ(engine_last_error, ERR_TERRAIN_HEIGHT_BUFFER);
    EXPECT_TRUE(terrain_smart_load(*terrain) && terrain->loader);  // The terrain goes while a tile is on its way.
}

TEST_F(TerrainLoadTest, CratersKeepEdgesClosedAndSurviveAReload)
{
    TerrainFiles files = files_of(small_landscape(level_ground));
    edit(files["-4.t"], "-4.y", "-0.y");
    ASSERT_TRUE(load(files));

    EXPECT_TRUE(terrain_dig_at(*terrain, {{-1000.0f, 0.0f, 1000.0f}, 6.0f}));
    EXPECT_NEAR(height_at(-1000.0f, 1000.0f), 44.0f, 0.01f);
    EXPECT_NEAR(height_at(1048.0f, 1000.0f), 50.0f, 0.01f);  // the tile that shared its heights

    for (const Vec2 place : {Vec2{-10, 10}, Vec2{10, 500}, Vec2{-500, -10}, Vec2{-100, -700}, Vec2{0, 1200}})
        EXPECT_TRUE(terrain_dig_at(*terrain, {{place.x, 0.0f, place.y}, 6.0f}));
    EXPECT_NEAR(height_at(0.0f, 0.0f), 44.0f, 0.01f);
    for (float along = -1984.0f; along < 2048.0f; along += 64.0f) {
        ASSERT_NEAR(height_at(-0.001f, along), height_at(0.001f, along), 0.01f) << along;
        ASSERT_NEAR(height_at(along + 0.001f, -0.001f), height_at(along + 0.001f, 0.001f), 0.01f) << along;
    }
    const std::vector<float> dug = heights();
    leave_and_return();
    EXPECT_EQ(heights(), dug);

    fly_to(FAR_AWAY, 0.0f);
    EXPECT_FALSE(terrain_dig_at(*terrain, {{1000.0f, 0.0f, -1000.0f}, 6.0f}));
    fly_to(0.0f, 0.0f);
    EXPECT_NEAR(height_at(1000.0f, -1000.0f), 44.0f, 0.01f);
}

TEST_F(TerrainLoadTest, LightIsBakedOnceAndIsTheSameAfterAReload)
{
    sLandscape landscape = small_landscape(level_ground);
    landscape.colour = [](float, float) { return 0xFF808080; };
    TerrainFiles files = files_of(landscape);
    edit(files["-4.t"], "-4.ace", "-0.ace");
    edit(files["-8.t"], "terrain_sample_cbuffer", "terrain_patch_map");
    const Ref<sLight> sun = make_sun({std::sqrt(15.0f), -1.0f, 0.0f});  // gives half its light

    for (const u32 switches : {u32{RELIGHT_KEEP}, u32{RELIGHT_PRIVATE}, u32{RELIGHT_RELOAD}}) {
        SCOPED_TRACE(switches);
        ASSERT_TRUE(load(files));
        ASSERT_TRUE(terrain_light(*terrain, sun.get(), 5, switches) && terrain_light(*terrain, sun.get(), 5, switches));
        const auto expect_lit = [&] {
            const auto colour_at = [&](float x, float z) {
                return terrain_tile_at(*terrain, x, z)->current_colours[16 * 33 + 16];
            };
            for (const Vec2 tile : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}})
                EXPECT_TRUE(colour_near(colour_at(tile.x, tile.y), 0xFF404040));
            EXPECT_TRUE(colour_near(colour_at(1, -1), 0xFF808080));
        };
        expect_lit();
        leave_and_return();
        expect_lit();

        ASSERT_TRUE(terrain_light(*terrain, nullptr));
        EXPECT_EQ(sample_at(1000.0f, 1000.0f, QUERY_COLOUR).colour, 0xFF808080);
    }
}

TEST_F(TerrainLoadTest, BakedLightIsSmoothedButForTheRim)
{
    sLandscape landscape = small_landscape(level_ground);
    landscape.colour = [](float x, float z) {
        return z == 1024.0f && (x == -1024.0f || x == -2048.0f) ? 0xFF909090 : COLOUR_BLACK;
    };
    ASSERT_TRUE(load(landscape) && terrain_light(*terrain, make_sun(-AXIS_Y).get(), 3));
    const auto colour_at = [&](float x, float z) { return sample_at(x, z, QUERY_COLOUR).colour; };
    EXPECT_EQ(colour_at(-960.0f, 1088.0f), 0xFF101010);
    EXPECT_EQ(colour_at(-896.0f, 1024.0f), COLOUR_BLACK);
    EXPECT_TRUE(colour_near(colour_at(-2048.0f, 1024.0f), 0xFF909090));
}

}  // namespace
