// Shapes that are part of the ground, and the shadows of those that move over it.
#include "SDK/Render/Shapes/Instance.h"
#include "SDK/Terrain/Ray.h"
#include "SDK/Terrain/Shadows.h"
#include "tests/SDK/Terrain/Ground.h"
#include "tests/Support/ShapeText.h"
#include "tests/Support/Tokens.h"

namespace {

using TerrainShapeTest = GroundTest;

TEST_F(TerrainShapeTest, AShapeIsStitchedToItsSamplesAndFillsTheirHoles)
{
    const TextEdits ramp = {{"point ( -1 1 0 ) point ( 1 1 0 ) point ( 1 -1 0 ) point ( -1 -1 0 )",
                             "point ( 9 9 9 ) point ( 128 20 0 ) point ( 128 20 -128 ) point ( 0 20 -128 )"},
                            {"( 0 0 0 ) 6", "( 0 0 0 ) 200"},
                            {"dlevel_selection ( 100 )", "dlevel_selection ( 1000 )"}};
    write_token_text("ramp.s", sample_shape_text(ramp), 's', '1');
    sLandscape landscape = small_landscape(level_ground);
    landscape.patch_sets = {{16, 0.0f}};
    TerrainFiles files = files_of(landscape);
    append_blocks(files["-4.t"], "terrain_shapes ( 1 terrain_shape ( ramp.s 8 8 8 8 0 0 0 ) )");
    edit(files["-4.t"], "terrain_sample_nbuffer", "terrain_sample_fbuffer ( f ) terrain_sample_nbuffer");
    files["f"] = std::string(32 * 32, SAMPLE_HOLE);
    ASSERT_TRUE(load(files));

    EXPECT_NEAR(height_at(512.0f + 32.0f, 1536.0f - 16.0f), 55.0f, 0.01f);
    EXPECT_NEAR(height_at(400.0f, 1600.0f), 50.0f, 0.01f);  // a hole that the shape misses
    const auto hit = terrain_ray_intersect(*terrain, {{576.0f, 100.0f, 1520.0f}, -AXIS_Y});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 60.0f, 0.01f);

    look_down({576.0f, 300.0f, 1472.0f});
    EXPECT_TRUE(colour_near(picture().at(SIZE / 2, SIZE / 2), 0xFF0000FF));
}

// Two squares of 2 m, level, 10 m above the ground; the second is 3 m east of the first.
class ShadowTest : public GroundTest {
protected:
    static constexpr Vec3 BELOW = {300.0f, 50.0f, 300.0f};

    ShadowTest()
    {
        write_token_text("pair.s", sample_shape_text(), 's', '1');
        instance = shape_inst_create_simple(*shape_load("pair.s"), {{AXIS_X, AXIS_Z, -AXIS_Y}, BELOW + AXIS_Y * 10.0f});
        EXPECT_TRUE(load(small_landscape(level_ground)) && terrain_light(*terrain, sun.get()));
        light_set_ambient({});
        scene.terrain = terrain.get();
        EXPECT_TRUE(transfer_light_add(scene, *sun));
        owner = terrain_transfer_add(scene, *instance, 128, 0);
        look_down(BELOW + AXIS_Y * 20.0f);
    }

    // Along a line from west to east, metre by metre: '#' for full shadow, '+' for some.
    std::string shadow_along(float north, int first_east, int last_east)
    {
        terrain_transfers_draw(scene);
        const sBitmap view = picture();
        std::string line;
        for (int east = first_east; east <= last_east; ++east) {
            const u8 seen = colour_red(seen_at(view, BELOW + Vec3{static_cast<float>(east) + 0.5f, 0.0f, north}));
            line += seen < 16 ? '#' : seen < 245 ? '+' : '.';
        }
        return line;
    }

    void point_sun(const Vec3& direction)
    {
        light_set_params(*sun, {.colour = {1.0f, 0.0f, 0.0f, 0.0f}, .direction = vec3_normalize(direction)});
    }

    Ref<sLight> sun = make_sun(-AXIS_Y);
    Ref<sShapeInstance> instance;
    sTransferScene scene;
    sTransferOwner* owner;
};

TEST_F(ShadowTest, HasItsShapesOutlineAtNoonAndFollowsTheSun)
{
    point_sun(-AXIS_Y);
    EXPECT_EQ(shadow_along(0.0f, -3, 5), "..##.##..");
    EXPECT_EQ(shadow_along(1.5f, -3, 5), ".........");

    point_sun({1.0f, -1.0f, 0.0f});
    EXPECT_EQ(shadow_along(0.0f, 7, 15), "..##.##..");
    point_sun({0.0f, -1.0f, -1.2f});
    EXPECT_EQ(shadow_along(-12.0f, -3, 5), "..##.##..");
    EXPECT_EQ(shadow_along(0.0f, -3, 15), std::string(19, '.'));

    point_sun({0.0f, 1.0f, 1.0f});
    EXPECT_EQ(shadow_along(-12.0f, -3, 5), ".........");
}

TEST_F(ShadowTest, EveryObjectsShadowFollowsATurnOfTheLight)
{
    const Ref<sShapeInstance> second = shape_inst_create_simple(
        *instance->shape, {instance->matrix().rotation, instance->matrix().position + AXIS_Z * 6});
    ASSERT_TRUE(terrain_transfer_add(scene, *second, 128, 0));
    point_sun(-AXIS_Y);
    EXPECT_EQ(shadow_along(0.0f, -3, 5), "..##.##..");
    EXPECT_EQ(shadow_along(6.0f, -3, 5), "..##.##..");

    point_sun({1.0f, -1.0f, 0.0f});
    EXPECT_EQ(shadow_along(0.0f, 7, 15), "..##.##..");
    EXPECT_EQ(shadow_along(6.0f, 7, 15), "..##.##..");
}

TEST_F(ShadowTest, MovesWhenMarkedFadesWithAmbientLightAndGoesWithItsOwner)
{
    point_sun(-AXIS_Y);
    shadow_along(0.0f, 0, 0);
    instance->set_matrix({instance->matrix().rotation, instance->matrix().position + AXIS_X});
    EXPECT_EQ(shadow_along(0.0f, -3, 5), "..##.##..");
    terrain_transfer_mark(*owner);
    EXPECT_EQ(shadow_along(0.0f, -3, 5), "...##.##.");

    light_set_ambient({1.0f, 0.0f, 0.6f, 0.6f});
    terrain_transfer_mark(*owner);
    EXPECT_EQ(shadow_along(0.0f, -3, 5), "...++.++.");
    light_switch_off(*sun);
    EXPECT_EQ(shadow_along(0.0f, -3, 5), ".........");

    terrain_transfer_remove(scene, owner);
    EXPECT_TRUE(terrain_tile_at(*terrain, BELOW.x, BELOW.z)->transfers.empty());
}

TEST_F(ShadowTest, EachLightCastsItsOwnAndABiasChoosesACoarserOutline)
{
    terrain_transfer_remove(scene, owner);
    owner = terrain_transfer_add(scene, *instance, 128, 3);
    point_sun(-AXIS_Y);
    const Ref<sLight> moon =
        light_create(LightKind::Directional, LIGHT_ON, {.direction = vec3_normalize({0.4f, -1, 0})});
    ASSERT_TRUE(transfer_light_add(scene, *moon));
    EXPECT_EQ(shadow_along(0.0f, -3, 5), "..##..##.");
    transfer_light_remove(scene, *sun);
    EXPECT_EQ(shadow_along(0.0f, -3, 5), "......##.");
}

TEST_F(ShadowTest, FallsIntoAValleyNarrowerThanAPatch)
{
    const auto valley = [](float x, float) { return std::abs(x - BELOW.x) < 100.0f ? 50.0f : 150.0f; };
    ASSERT_TRUE(load(small_landscape(valley)) && terrain_light(*terrain, sun.get(), 1, RELIGHT_WHITE));
    scene.terrain = terrain.get();
    point_sun(-AXIS_Y);
    EXPECT_EQ(shadow_along(0.0f, -3, 5), "..##.##..");
}

}  // namespace
