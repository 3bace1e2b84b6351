// Decals on the ground: over slopes and tiles, at the map's edge, and while their tile loads.
#include "SDK/Render/Textures/TextureLoad.h"
#include "SDK/Terrain/Deformation.h"
#include "tests/SDK/Terrain/Ground.h"

namespace {

constexpr Colour RED = 0xFFFF0000, BLUE = 0xFF0000FF;

class TerrainDecalTest : public GroundTest {
protected:
    TerrainDecalTest()
    {
        write_picture("decal.ace", 32, [](int, int y) { return y < 16 ? RED : BLUE; });
        decal = deformation_create(*texture_load_simple("decal.ace", TextureType::Argb), "BlendATexDiff");
    }
    ~TerrainDecalTest() override { deformation_release(decal); }

    size_t count_listed() const
    {
        size_t count = 0;
        for (const sTerrainTile* tile : terrain->tiles)
            count += tile->transfers.size();
        return count;
    }

    Vec3 on_ground(float x, float z) const { return {x, sample_at(x, z, QUERY_DRAWN_HEIGHT).height, z}; }

    sTerrainTransfer* decal;
};

TEST_F(TerrainDecalTest, HugsSlopesAcrossFourTiles)
{
    ASSERT_TRUE(load(small_landscape()));
    deformation_place(*decal, *terrain, {-150.0f, 150.0f, 150.0f, -150.0f});
    EXPECT_EQ(decal->ref_count, 5u);
    camera_look_at(*camera, {-60.0f, 480.0f, -120.0f}, {0.0f, 130.0f, 0.0f});

    const sBitmap view = picture(1.0f);
    for (float z = -175.0f; z < 180.0f; z += 10.0f) {
        for (float x = -175.0f; x < 180.0f; x += 10.0f) {
            const float reach = std::max(std::abs(x), std::abs(z));
            if (std::abs(reach - 150.0f) < 10.0f || std::abs(z) < 20.0f)
                continue;
            const Colour expected = reach > 150.0f ? COLOUR_WHITE : z < 0.0f ? RED : BLUE;
            ASSERT_TRUE(colour_near(seen_at(view, on_ground(x, z)), expected, 8)) << x << ", " << z;
        }
    }
    decal->hidden = true;
    EXPECT_EQ(count_pixels(picture(), RED), 0u);
}

TEST_F(TerrainDecalTest, StaysInFrontOfTheGroundAtTheMapsEdge)
{
    sLandscape landscape = small_landscape([](float x, float z) { return 120.0f + (x + z) / 600.0f; });
    landscape.size = 61440.0f;
    ASSERT_TRUE(load(landscape));
    const Vec3 centre = on_ground(25000.0f, 25100.0f);
    deformation_place(*decal, *terrain, {-90.0f, -150.0f, 90.0f, 30.0f}, {mat3_axis_angle(AXIS_Y, 0.3f), centre});
    camera_look_at(*camera, centre + Vec3{0.0f, 3.0f, -10.0f}, centre + Vec3{0.0f, -10.0f, 0.0f});
    EXPECT_TRUE(is_filled_with(picture(), BLUE));
}

TEST_F(TerrainDecalTest, WaitsForItsTileUnlessItIsMovedOrReleased)
{
    TerrainFiles files = files_of(small_landscape(level_ground));
    append_blocks(files["-0.t"], "terrain_transfers ( 1 terrain_transfer ( terrain_shader ( BlendATexDiff "
                                 "terrain_texslots ( 1 terrain_texslot ( decal.ace 3 0 ) ) ) -600 400 -400 600 ) )");
    ASSERT_TRUE(load(files));
    const auto reload = [&] {
        fly_to(15000.0f, 0.0f);
        fly_to(0.0f, 0.0f, 1000.0f);
    };
    deformation_place(*decal, *terrain, {400.0f, 400.0f, 600.0f, 600.0f});
    reload();
    reload();
    EXPECT_EQ(count_listed(), 2u);
    look_down({0.0f, 800.0f, 0.0f});
    const sBitmap view = picture();
    EXPECT_EQ(seen_at(view, {500.0f, 50.0f, 450.0f}), RED);
    EXPECT_EQ(seen_at(view, {-500.0f, 50.0f, 550.0f}), BLUE);

    deformation_place(*decal, *terrain, {400.0f, -600.0f, 600.0f, -400.0f});
    EXPECT_EQ(count_listed(), 2u);
    fly_to(15000.0f, 0.0f);
    deformation_release(std::exchange(decal, nullptr));
    reload();
    EXPECT_EQ(count_listed(), 1u);
}

TEST_F(TerrainDecalTest, MayOutliveTheTerrain)
{
    ASSERT_TRUE(load(small_landscape(level_ground)));
    deformation_place(*decal, *terrain, {-10.0f, -10.0f, 10.0f, 10.0f});
    terrain.reset();
    EXPECT_EQ(decal->ref_count, 1u);
    EXPECT_EQ(decal->terrain, nullptr);
}

}  // namespace
