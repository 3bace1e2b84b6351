// Drawing the terrain: seams, tiles of different detail, caches, lighting and textures.
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Terrain/PatchCache.h"
#include "Shared/Token/TokenFile.h"
#include "tests/SDK/Terrain/Ground.h"

namespace {

class TerrainDrawTest : public GroundTest {
protected:
    // Pixels of background with ground above them. The horizon must be level.
    static int count_cracks(const sBitmap& view)
    {
        int cracks = 0;
        for (i32 x = 0; x < view.width; ++x) {
            bool ground_above = false;
            for (i32 y = 0; y < view.height; ++y) {
                cracks += ground_above && view.at(x, y) == NO_GROUND;
                ground_above |= view.at(x, y) != NO_GROUND;
            }
        }
        return cracks;
    }

    void expect_no_cracks()
    {
        for (int step = 0; step < 24; ++step) {
            frame_clock.frame_number += 100;  // long enough for every cache to be renewed
            const Vec3 ahead = vec3_rotate_y(AXIS_Z, static_cast<float>(step) * 0.83f);
            Vec3 eye = ahead * -(90.0f + 25.0f * static_cast<float>(step));
            eye.y = height_at(eye.x, eye.z) + 60.0f;
            camera_look_at(*camera, eye, eye + ahead);
            const sBitmap view = picture(step % 2 == 0 ? 1.0f : 4.0f);
            ASSERT_EQ(count_cracks(view), 0) << step;
            ASSERT_NE(view.at(SIZE / 2, SIZE - 1), NO_GROUND);
        }
    }

    size_t count_vertices() const
    {
        size_t count = 0;
        for (const sTerrainTile* tile : terrain->tiles) {
            for (const u8 bits : tile->sample_bits)
                count += std::popcount(bits);
        }
        return count;
    }
};

TEST_F(TerrainDrawTest, NoBackgroundShowsThroughASeam)
{
    sLandscape landscape = small_landscape();
    landscape.patch_sets = {{2, 0.0f}, {16, 300.0f}};
    landscape.rotation = [](const sSquare& tile) { return (tile.x < 0.0f ? 0u : 1u) + (tile.z > 0.0f ? 0u : 2u); };
    ASSERT_TRUE(load(landscape));
    expect_no_cracks();
}

TEST_F(TerrainDrawTest, ACoarseTileTakesTheEdgeOfAFinerOne)
{
    sLandscape fine = small_landscape([](float x, float z) { return rolling_hills(x, z) + 10.0f; }, 2);
    fine.size = 4096.0f;
    TerrainFiles files = files_of(small_landscape());
    files.merge(files_of(fine));
    files[LANDSCAPE_INDEX] = stoken_wrap_text("terrain_desc ( terrain_desc_tiles ( 2 4b0f ) )", 'd', '1');
    ASSERT_TRUE(load(files));
    ASSERT_EQ(terrain->tiles.size(), 7u);

    camera_look_at(*camera, {-300.0f, 300.0f, 600.0f}, {0.0f, 100.0f, 600.0f});
    picture(0.0f);
    for (float z = 448.0f; z < 768.0f; z += 16.0f) {
        const auto drawn = [&](float x) { return sample_at(x, z, QUERY_DRAWN_HEIGHT).height; };
        EXPECT_NEAR(drawn(-0.001f), drawn(0.001f), 0.01f) << z;
    }
    EXPECT_NEAR(height_at(-0.001f, 512.0f), landscape_stored_height(fine, 0.0f, 512.0f), 0.01f);
}

TEST_F(TerrainDrawTest, DetailFollowsTheToleranceAndCraters)
{
    ASSERT_TRUE(load(small_landscape()));
    camera_look_at(*camera, {-1000.0f, 300.0f, -2000.0f}, {-1000.0f, 100.0f, 0.0f});
    picture(0.2f);
    const size_t fine = count_vertices();
    picture(10.0f);
    EXPECT_LT(count_vertices() * 3, fine);

    EXPECT_FALSE(sample_at(-960.0f, -960.0f, QUERY_ENABLED).enabled);
    terrain_dig_at(*terrain, {{-950.0f, 0.0f, -970.0f}, 6.0f});
    picture(10.0f);
    EXPECT_TRUE(sample_at(-960.0f, -960.0f, QUERY_ENABLED).enabled);
}

TEST_F(TerrainDrawTest, SmallCachesAreLimitedRenewedAndGivenBack)
{
    sLandscape landscape = small_landscape(level_ground);
    landscape.patch_sets = {{2, 0.0f}};
    ASSERT_TRUE(load(landscape));
    look_down({0.0f, 2000.0f, 0.0f});
    light_set_ambient({1.0f, 1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(is_filled_with(picture(), 0xFFFF0000));
    EXPECT_TRUE(terrain->caches->free_small_caches.empty());

    light_set_ambient({1.0f, 0.0f, 1.0f, 0.0f});
    EXPECT_GT(count_pixels(picture(), 0xFFFF0000), 0u);
    frame_clock.frame_number += 7;
    EXPECT_TRUE(is_filled_with(picture(), 0xFF00FF00));

    camera_look_at(*camera, {0.0f, 9000.0f, 0.0f}, {0.0f, 9000.0f, 1.0f});
    picture();
    EXPECT_EQ(terrain->caches->free_small_caches.size(), SMALL_CACHE_COUNT);
    EXPECT_EQ(terrain->caches->small_cache_wants, 0u);
}

TEST_F(TerrainDrawTest, SunLampsBakedLightAndFogColourTheGround)
{
    sLandscape landscape = small_landscape(level_ground);
    landscape.colour = [](float, float) { return 0xFF808080; };
    landscape.patch_sets = {{8, 0.0f}};
    ASSERT_TRUE(load(landscape));
    look_down({-1024.0f, 550.0f, 1024.0f});
    const auto centre = [&] { return picture().at(SIZE / 2, SIZE / 2); };

    light_set_ambient({1.0f, 0.0f, 0.0f, 0.125f});
    const Ref<sLight> sun = make_sun({std::sqrt(3.0f), -1.0f, 0.0f}, LIGHT_GLOBAL);
    light_set_primary(sun.get());
    EXPECT_TRUE(colour_near(centre(), 0xFF000020));
    EXPECT_TRUE(colour_near(centre(), 0xFF404060));  // Drawing the ground has switched the sun on.

    const Ref<sLight> lamp = light_create(LightKind::Point, LIGHT_ON, {{1, 1, 0, 0}, {-1024, 150, 1024}, 200.0f});
    terrain_attach_object(*terrain, *lamp);
    terrain_attach_object(*terrain, *lamp);
    EXPECT_TRUE(colour_near(centre(), 0xFF804060, 2));
    terrain_detach_object(*terrain, *lamp);

    ASSERT_TRUE(terrain_light(*terrain, make_sun(-AXIS_Y).get()));
    EXPECT_TRUE(colour_near(centre(), 0xFF404060, 2));
    terrain_vertex_colour_hook = [](const Vec3& colour) { return Vec3{0.0f, 2.0f * colour.y, 0.0f}; };
    EXPECT_TRUE(colour_near(centre(), 0xFF008220, 2));

    terrain_set_interface(*terrain,
                          light_create(LightKind::Fog, LIGHT_GLOBAL, {.fog = {FogMode::Linear, 0, 1000, 1}}).get());
    render_set_fog_mode(FOG_VERTEX);
    render_set_fog_colour(0xFFFF0000);
    EXPECT_TRUE(colour_near(centre(), 0xFF804110, 3));
    terrain_vertex_colour_hook = nullptr;
}

TEST_F(TerrainDrawTest, ASecondTextureRepeatsOverTheFirst)
{
    write_picture("map.ace", 32, [](int, int y) { return y < 16 ? 0xFFFF0000 : 0xFF0000FF; });
    write_picture("detail.ace", 32, [](int x, int) { return x < 16 ? 0xFF808080 : COLOUR_BLACK; });
    sLandscape landscape = small_landscape(level_ground);
    landscape.shader = [](auto&, auto&) {
        return sGroundShader{"TexDiffDetail", {{"map.ace", false}, {"detail.ace"}}, 1, 2};
    };
    ASSERT_TRUE(load(landscape));
    look_down({1024.0f, 1100.0f, 1024.0f});

    const sBitmap view = picture();
    EXPECT_TRUE(colour_near(seen_at(view, {256, 50, 1500}), 0xFFFF0000, 16));
    EXPECT_TRUE(colour_near(seen_at(view, {768, 50, 1500}), COLOUR_BLACK));
    EXPECT_TRUE(colour_near(seen_at(view, {1280, 50, 500}), 0xFF0000FF, 16));
}

TEST_F(TerrainDrawTest, HolesHiddenPatchesAndShadowsComeFromTheFile)
{
    sLandscape landscape = small_landscape(level_ground);
    landscape.patch_sets = {{16, 0.0f}};
    TerrainFiles files = files_of(landscape);
    std::string& tile = files["-4.t"];
    edit(tile, "patch ( 0 ", "patch ( 2 ");
    edit(tile, "patch ( 0 ", "patch ( 1 ");
    edit(tile, "terrain_sample_nbuffer",
         "terrain_sample_fbuffer ( f ) terrain_sample_dbuffer ( d ) terrain_sample_nbuffer");
    (files["f"] = std::string(32 * 32, 0))[8 * 32 + 8] = SAMPLE_HOLE;
    files["d"] = std::string(16 * 32, '\xFF') + std::string(16 * 32, '\x80');
    ASSERT_TRUE(load(files));
    light_set_ambient({});
    const Ref<sLight> sun = make_sun(-AXIS_Y);
    light_set_primary(sun.get());
    look_down({1024.0f, 1100.0f, 1024.0f});

    const sBitmap view = picture();
    EXPECT_EQ(seen_at(view, {512, 50, 1536}), NO_GROUND);
    EXPECT_EQ(seen_at(view, {700, 50, 1536}), COLOUR_WHITE);
    EXPECT_EQ(seen_at(view, {1536, 50, 1536}), NO_GROUND);
    EXPECT_TRUE(colour_near(seen_at(view, {512, 50, 512}), 0xFF808080));
}

TEST_F(TerrainDrawTest, SurfacePassesVisitTheWetPatchesOfWhicheverSetIsDrawn)
{
    sLandscape landscape = small_landscape([](float x, float z) { return x == 640.0f && z == 640.0f ? 0.0f : 50.0f; });
    landscape.water_level = 20.0f;
    ASSERT_TRUE(load(landscape));
    std::string visits;
    const auto note = [](const sTerrainTile&, const sPatchSet& set, const sPatch&, u32 pass, void* log) {
        *static_cast<std::string*>(log) += fmt::format("{}/{} ", set.patch_cells, pass);
    };
    terrain->pre_pass = {1, note, &visits};
    terrain->post_pass = {2, note, &visits};

    for (const float height : {500.0f, 3000.0f}) {
        look_down({640.0f, height, 640.0f});
        picture();
    }
    EXPECT_EQ(visits, "4/0 4/0 4/1 16/0 16/0 16/1 ");
}

}  // namespace
