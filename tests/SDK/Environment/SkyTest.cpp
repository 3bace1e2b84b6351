// The sky: a horizon band, then domes one over the other, with the satellites somewhere among them.
#include "SDK/Environment/Sky.h"
#include "SDK/Render/Lights/Lighting.h"
#include "tests/SDK/Environment/Samples.h"
#include "tests/Support/Environment.h"

namespace {

constexpr Colour BACKGROUND = 0xFFFF00FF;

int pixels_that_differ(const sBitmap& a, const sBitmap& b)
{
    int count = 0;
    for (i32 y = 0; y < a.height; ++y) {
        for (i32 x = 0; x < a.width; ++x)
            count += a.at(x, y) != b.at(x, y);
    }
    return count;
}

class Sky : public EnvironmentTest {
protected:
    // With something 10 m off over the area that is covered, as the ground or a house would stand before the sky.
    sBitmap picture(float time, Colour background = BACKGROUND, std::optional<sRect> covered = {})
    {
        render_clear(CLEAR_TARGET | CLEAR_DEPTH, {}, background);
        if (covered)
            render_clear(CLEAR_DEPTH, covered, 0, 10.0f);
        render_begin_scene();
        environment_draw(*env, time);
        lensflare_draw_all(*env->sky);
        render_end_scene();
        return grab();
    }
};

TEST_F(Sky, LightAndFogFollowTheTimeOfDay)
{
    ASSERT_TRUE(load_text("world_fog_day_colour ( ffc0c0e0 ) world_fog_night_colour ( ff000020 )" + sky(SUN_AND_MOON)));
    const struct {
        float hour;
        Colour light, ambient, fog;
    } cases[] = {
        {5.0f, 0x000000, 0x000000, 0x000020},          {5 + 2 / 3.0f, 0x402000, 0x101010, 0x000020},
        {6.0f, 0x804000, 0x202020, 0x000020},          {9.0f, 0xB89060, 0x505050, 0x606080},
        {12.0f, 0xF0E0C0, 0x808080, 0xC0C0E0},         {15.0f, 0xD88060, 0x505050, 0x606080},
        {18 + 1 / 3.0f, 0x601000, 0x101010, 0x000020}, {0.0f, 0x202040, 0x808080, 0x000020},
        {1.0f, 0x181830, 0x686868, 0x000020},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.hour);
        const sSkyColours colours = env_satellite_lighting(*env, hours(expected.hour));
        EXPECT_TRUE(colour_near(colours.light, expected.light, 0));
        EXPECT_TRUE(colour_near(colours.fog, expected.fog, 0));
        EXPECT_TRUE(colour_near(colour_pack(light_ambient(), 0), expected.ambient));
    }

    env->sky->satellites[0].set_time = env->sky->satellites[0].rise_time;
    EXPECT_FALSE(satellite_progress(env->sky->satellites[0], hours(6)));
    env->sky->satellites[0].rise_time = hours(20);
    env->sky->satellites[0].set_time = hours(4);
    EXPECT_TRUE(colour_near(env_satellite_lighting(*env, 0).light, 0xFFFFFF, 0)) << "sums saturate";
}

TEST_F(Sky, TheSunCrossesFromEastToWestAndTheMoonTakesOver)
{
    ASSERT_TRUE(load_text(sky(SUN_AND_MOON)));
    const sLight& sun = *env->sky->satellites[0].light;
    const std::pair<float, Vec3> places[] = {{6, {0.995f, -0.0995f, 0}}, {12, AXIS_Y}, {18, {-0.995f, -0.0995f, 0}}};
    for (const auto& [hour, direction] : places) {
        look({0, 300, 0}, direction);
        const Colour seen = picture(hours(hour)).at(80, 60);
        EXPECT_LT(vec3_length(sun.params.direction + direction), 1e-3f) << hour;
        EXPECT_TRUE(colour_near(seen, colour_pack(sun.params.colour, 0))) << hour;
        EXPECT_EQ(light_primary(), &sun);
    }
    look({}, AXIS_Y);
    EXPECT_EQ(count_pixels(picture(hours(12)), 0xFFF0E0C0), 12u * 12u) << "100 m either way at 2000 m";

    EXPECT_EQ(picture(hours(0)).at(80, 60), BACKGROUND);
    EXPECT_FALSE(light_is_on(sun));
    EXPECT_EQ(light_primary(), env->sky->satellites[1].light.get());
}

TEST_F(Sky, ANightLayerFadesInAndOut)
{
    ASSERT_TRUE(load_text(
        sky(SUN_AND_MOON, ONE_EDGE_STEP + anim_shader("BlendAlphaDiff") + R"(world_sky_layer_fadein ( "19" "19:30" )
                                                     world_sky_layer_fadeout ( "4:30" "5" ))")));
    look({}, AXIS_Y);
    // No satellite shines at these times, so the layer is black.
    EXPECT_TRUE(colour_near(picture(hours(4.25f), COLOUR_WHITE).at(80, 60), 0x000000));
    EXPECT_TRUE(colour_near(picture(hours(4.875f), COLOUR_WHITE).at(80, 60), 0xBFBFBF));
    EXPECT_TRUE(colour_near(picture(hours(5.1f), COLOUR_WHITE).at(80, 60), 0xFFFFFF));
    EXPECT_TRUE(colour_near(picture(hours(19.25f), COLOUR_WHITE).at(80, 60), 0x808080));
}

TEST_F(Sky, AFlareRunsThroughTheMiddleOfTheScreen)
{
    const std::string bead = R"(world_sky_lens_bead ( 00000000 3 "NULL" world_blit3duvs ( ) ))";
    ASSERT_TRUE(load_text(sky(SUN_AND_MOON + R"(world_sky_lensflares ( 3 world_sky_lensflare ( 00000001
        world_simple_shaders ( 1 world_simple_shader ( 00000000 "Diffuse" ) )
        world_sky_lens_beads ( 2 )"
                              + bead + bead + R"( )
        world_glares ( 1 world_glare ( 00000000 30 0 255 0 255 world_simple_shader ( 00000000 "BlendAlphaDiff" )
                                       "NULL" world_blit3duvs ( ) ) ) ) ))")));
    const sSatellite& sun = env->sky->satellites[0];
    look({}, AXIS_Y);
    EXPECT_TRUE(colour_near(picture(hours(12), COLOUR_BLACK).at(2, 2), colour_pack(190, 0, 152)))
        << "201/255 of the tint";

    look({}, {0, 1, 0.4f});
    const sBitmap aside = picture(hours(12), COLOUR_BLACK);
    EXPECT_NEAR(sun.screen.y, 12.0f, 0.1f);
    EXPECT_EQ(aside.at(80, 60), sun.current_colour);
    EXPECT_EQ(aside.at(80, 108), sun.current_colour);
    EXPECT_EQ(aside.at(80, 84), COLOUR_BLACK) << "no glare so far from the middle";
    const sBitmap hidden = picture(hours(12), COLOUR_BLACK, sRect{76, 8, 9, 9});
    EXPECT_EQ(hidden.at(80, 60), COLOUR_BLACK) << "no flare while the sun is hidden";
    EXPECT_EQ(hidden.at(80, 108), COLOUR_BLACK);
    EXPECT_EQ(picture(hours(12), COLOUR_BLACK, sRect{76, 104, 9, 9}).at(80, 60), sun.current_colour)
        << "what covers the far bead hides the sun of nothing";

    look({}, {0, 1, 0.52f});
    EXPECT_EQ(picture(hours(12), COLOUR_BLACK).at(80, 60), COLOUR_BLACK) << "the sun's centre is off the screen";
}

TEST_F(Sky, ShippedSkiesHaveNoHolesAndMeetTheFogAtTheHorizon)
{
    frame_clock.frame_time = 0.0f;  // the clouds stand still
    for (const char* name : {"terrain/Bel/world.w", "terrain/Bel/env_rain.w"}) {
        ASSERT_TRUE(load_file(name));
        for (const auto& [far, height] : {std::pair(1000.0f, 500.0f), std::pair(5000.0f, 30.0f)}) {
            camera_set_depth_range(*camera, 1.0f, far);
            for (const Vec3& direction : {AXIS_Y, Vec3{1, 1, 2}, AXIS_Z}) {
                look({0, height, 0}, direction);
                EXPECT_EQ(pixels_that_differ(picture(hours(9), COLOUR_WHITE), picture(hours(9), COLOUR_BLACK)), 0)
                    << name;
            }
            EXPECT_TRUE(colour_near(grab().at(80, 61), env_satellite_lighting(*env, hours(9)).fog, 3)) << name;
        }
    }
}

}  // namespace
