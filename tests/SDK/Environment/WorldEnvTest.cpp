// The world's environment: everything around and above the terrain.
#include "SDK/Environment/Precipitation.h"
#include "SDK/Environment/Sky.h"
#include "SDK/Environment/Water.h"
#include "SDK/Environment/Wind.h"
#include "tests/SDK/Environment/Samples.h"
#include "tests/Support/Environment.h"

namespace {

using WorldEnv = EnvironmentTest;

TEST_F(WorldEnv, EveryShippedFileLoadsAndIsFreedWhole)
{
    const std::pair<std::string, PrecipitationKind> weathers[] = {
        {"world", PrecipitationKind::None},     {"env_nrm", PrecipitationKind::None},
        {"env_cloud", PrecipitationKind::None}, {"env_rain", PrecipitationKind::Rain},
        {"env_snow", PrecipitationKind::Snow},
    };
    for (const std::string area : {"Bel", "Taj", "Sib"}) {
        for (const auto& [name, kind] : weathers) {
            for (const char* range : {"", "3", "1"}) {
                const std::string path = fmt::format("terrain/{}/{}{}.w", area, name, range);
                sWorldEnv* previous = std::exchange(env, world_env_load(path));  // keeps the textures loaded
                world_env_free(previous);
                ASSERT_TRUE(env) << path;
                EXPECT_EQ(list_selection_kind(env), PrecipitationKind::None);
                list_select_entry(*env, 0);
                EXPECT_EQ(list_selection_kind(env), kind) << path;
            }
        }
    }
    const size_t before = bytes_in_use();
    ASSERT_TRUE(load_file("terrain/Bel/env_rain.w") && load_file("terrain/Sib/env_snow1.w"));
    EXPECT_EQ(bytes_in_use(), before);
}

TEST_F(WorldEnv, UnknownBlocksAndMissingElementsAreNoFault)
{
    ASSERT_TRUE(load_text("unheard_of ( 1 2 ( 3 ) ) world_wind ( )"
                          "world_sky ( world_sky_layers ( 3 ) world_sky_satellites ( 1 ) world_sky_lensflares ( 0 ) )"
                          "world_water ( world_water_layers ( 2 ) )"));
    EXPECT_EQ(env->fog_distance, NO_FOG_DISTANCE);
    EXPECT_EQ(env->sky->nlayers_behind_satellites, 2u);

    water_update(*env->water);
    environment_draw(*env, hours(12));
    EXPECT_EQ(count_pixels(grab(), COLOUR_BLACK), grab().pixels.size());
}

TEST_F(WorldEnv, FaultsFailTheWholeFile)
{
    const auto flare = [](const std::string& inside) {
        return sky(SUN_AND_MOON + "world_sky_lensflares ( 2 world_sky_lensflare ( 00000001 " + inside + " ) )");
    };
    const auto water = [](const std::string& inside) {
        return "world_water ( world_water_layers ( 1 world_water_layer ( " + inside + " ) ) )";
    };
    ASSERT_TRUE(load_text(flare("") + water("world_water_layer_sky_reflection ( 0 )" + anim_shader())));

    const std::string faults[] = {
        "world_fog_distance ( )",
        sky("", anim_shader() + ONE_EDGE_STEP),
        sky("", "world_sky_layer_edge ( world_sky_layer_edge_steps ( 0 ) )"),
        sky("", ONE_EDGE_STEP + anim_shader("Diffuse", "2")),
        sky("", ONE_EDGE_STEP + anim_shader("NoSuchShader")),
        sky("", ONE_EDGE_STEP + R"(world_sky_layer_fadein ( "dusk" "20" ))"),
        R"(world_sky ( world_sky_horizon ( world_shader ( "Diffuse" ) ) ))",
        sky("world_sky_lensflares ( 1 )"),
        sky(SUN_AND_MOON + "world_sky_lensflares ( 1 )"),
        flare(R"(world_simple_shaders ( 2 world_simple_shader ( 00000000 "Diffuse" ) ))"),
        flare(R"(world_sky_lens_beads ( 1 world_sky_lens_bead ( 00000001 5 "NULL" world_blit3duvs ( ) ) ))"),
        flare(
            R"(world_sky_lens_beads ( 1 world_sky_lens_bead ( 00000000 5 "none.ace" world_blit3duvs ( 0 0 1 1 ) ) ))"),
        sky("") + water("world_water_layer_sky_reflection ( 1 )"),
        water(anim_shader("Diffuse", "0")),
        "world_precipitation ( world_precipitation_type ( world_wind ) )",
        "world_precipitation ( world_precipitation_density ( 4000000000 )" + anim_shader() + ")",
        "world_wind ( world_wind_layers ( 4000000000 ) )",
    };
    for (const std::string& text : faults) {
        engine_last_error = 0;
        EXPECT_FALSE(load_text(text)) << text;
        EXPECT_EQ(engine_last_error, 0x2000E001u) << text;
    }
}

TEST_F(WorldEnv, AnAnimatedShaderStampsEachFrameAndScrollsWithinIt)
{
    ASSERT_TRUE(load_text(R"(world_water ( world_water_wave_height ( 0.25 ) world_water_wave_speed ( 1 )
        world_water_layers ( 1 world_water_layer ( world_water_layer_height ( 10 )
            world_anim_shader ( world_anim_shader_framelen ( 0.25 ) world_anim_shader_frames ( 2
                world_anim_shader_frame ( world_anim_shader_frame_uvscroll ( 1 0 ) )
                world_anim_shader_frame ( world_anim_shader_frame_uvstamp ( 0.5 0 1 1 )
                                          world_anim_shader_frame_uvtiles ( 4 1 ) ) ) ) ) ) ))"));
    const std::vector<sMeshVertex>& quad = env->water->layers[0].mesh.vertices;
    const Vec2 steps[] = {{0.0f, 10.1f}, {0.1f, 10.2f}, {2.0f, 10.25f}, {2.0f, 10.15f}};  // u and height
    for (const auto [u, height] : steps) {
        water_update(*env->water);
        anim_shaders_advance();
        EXPECT_NEAR(quad[0].uv.x, u, 1e-4f);
        EXPECT_NEAR(quad[0].position.y, height, 1e-4f);
        EXPECT_NEAR(quad[1].position.y, 20.0f - height, 1e-4f);
    }
    frame_clock.frame_time = 0.15f;
    water_update(*env->water);
    EXPECT_EQ(quad[0].uv.x, 0.0f) << "round to the first frame";
}

TEST_F(WorldEnv, WindBlowsBelowItsCeilingAndWhirlsTakeItsPlace)
{
    ASSERT_TRUE(load_text(wind("1 0 0", 10, 1)));
    Vec3 moved;
    EXPECT_EQ(wind_at(*env, {0, 1000, 0}, moved, false), 0.0f);
    EXPECT_EQ(moved, Vec3{});

    wind_update(*env->wind);
    const float speed = wind_at(*env, {0, 999, 0}, moved, false);
    EXPECT_NEAR(speed, 10.0f, 0.2f);
    EXPECT_NE(speed, 10.0f) << "it gusts";
    EXPECT_NEAR(moved.x / speed, 0.1f, 0.02f);
    EXPECT_TRUE(env->wind->whirls[0].active());

    env->wind->whirls.fill({.centre = {0, 500, 0}, .radius = 1, .axis = AXIS_Y, .rate = 0, .life = 9});
    env->wind->whirls[3] = {.centre = {}, .radius = 5, .axis = AXIS_Y, .rate = 10 * PI, .life = 0.6f};
    wind_update(*env->wind);  // its last half second: half the rate, which is a quarter turn in this frame
    EXPECT_EQ(wind_at(*env, {0, 0, 2}, moved, true), 0.0f);
    EXPECT_LT(vec3_length(moved - Vec3{2, 0, -2}), 1e-3f);
    EXPECT_GT(wind_at(*env, {0, 0, 6}, moved, true), 9.0f);
}

}  // namespace
