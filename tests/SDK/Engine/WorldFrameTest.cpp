// The fixed order in which one view of the world is drawn.
#include "SDK/Engine/WorldFrame.h"
#include "SDK/Environment/Precipitation.h"
#include "SDK/Environment/Sky.h"
#include "SDK/Render/Lights/Lighting.h"
#include "tests/SDK/Environment/Samples.h"
#include "tests/Support/Environment.h"
#include "tests/Support/Landscape.h"

namespace {

constexpr float PLAIN_HEIGHT = 50.0f;

int brightness(Colour colour)
{
    return colour_red(colour) + colour_green(colour) + colour_blue(colour);
}

std::string precipitation(std::string_view type, int frames = 1)
{
    return fmt::format(R"(world_precipitation ( world_precipitation_type ( world_precipitation_type_{} )
        world_precipitation_density ( 200 ) world_precipitation_radius ( 0.5 ) {} ))",
                       type, anim_shader("BlendAlphaDiff", std::to_string(frames)));
}

// A grey plain, with a sea west of x = -200.
class WorldFrame : public EnvironmentTest {
protected:
    WorldFrame()
    {
        sLandscape landscape = small_landscape([](float x, float) { return x < -200.0f ? 0.0f : PLAIN_HEIGHT; }, 2);
        landscape.colour = [](float, float) { return 0xFF808080; };
        landscape.water_level = 20.0f;
        write_terrain_files(landscape_files(landscape, LANDSCAPE_INDEX));
        terrain = terrain_create(landscape.size);
        EXPECT_TRUE(terrain_load(*terrain, LANDSCAPE_INDEX));
        camera_set_depth_range(*camera, 1.0f, 3000.0f);
        look({500, 150, 0}, AXIS_Z);
    }

    bool attach()
    {
        list_select_entry(*env, 0);
        return world_env_attach(*env, *terrain);
    }

    sBitmap frame(float time = hours(12), const std::function<void()>& draw_objects = nullptr)
    {
        frame_clock.frame_number += 3;  // long enough for the terrain to be lit afresh
        render_clear(CLEAR_TARGET | CLEAR_DEPTH);
        render_begin_scene();
        EXPECT_TRUE(frame_render_world(*env, draw_objects, time, 10.0f));
        render_end_scene();
        return grab();
    }

    std::vector<sParticle> drops() const
    {
        const std::span all = particle_emitter_particles(*env->precipitation_current->emitter);
        return {all.begin(), all.end()};
    }
};

TEST_F(WorldFrame, DawnNoonAndMidnightDiffer)
{
    ASSERT_TRUE(load_file("terrain/Bel/world.w") && attach());
    EXPECT_FALSE(world_env_attach(*env, *terrain));
    const sBitmap dawn = frame(hours(6)), noon = frame(hours(12)), night = frame(hours(0));
    for (const int row : {5, 50, 115}) {  // sky, haze and ground
        EXPECT_GT(brightness(noon.at(80, row)), brightness(dawn.at(80, row)) + 50) << row;
        EXPECT_GT(brightness(dawn.at(80, row)), brightness(night.at(80, row)) + 20) << row;
    }
    EXPECT_GT(colour_blue(noon.at(80, 5)), colour_red(noon.at(80, 5)));
    EXPECT_GT(colour_red(dawn.at(80, 119)), colour_red(night.at(80, 119)) * 3 / 2);

    // The ground ends 4 rows below the horizon.
    for (const auto& [picture, fog] :
         {std::pair(&noon, env->fog_day_colour), std::pair(&night, env->fog_night_colour)}) {
        for (int row = 60; row <= 64; ++row)
            EXPECT_TRUE(colour_near(picture->at(80, row), fog, 12)) << row;
    }
}

TEST_F(WorldFrame, WaterCoversLowGroundInLayersAndTakesTheFog)
{
    const std::string layer = "world_water_layer ( world_water_layer_height ( 20 ) ";
    ASSERT_TRUE(load_text("world_fog_start_distance ( 1000 ) world_fog_distance ( 1400 )"
                          "world_water ( world_water_layers ( 1 "
                          + layer + anim_shader() + ") ) )")
                && attach());
    light_set_ambient({1.0f, 0.0f, 0.0f, 0.5f});
    const Ref<sLight> sun = light_create(LightKind::Directional, LIGHT_ON | LIGHT_GLOBAL,
                                         {.colour = {1.0f, 1.0f, 0.0f, 0.0f}, .direction = -AXIS_Y});
    light_set_primary(sun.get());
    const auto seen_below = [&](const Vec3& eye) {
        look(eye, -AXIS_Y);
        return frame().at(80, 60);
    };
    EXPECT_TRUE(colour_near(seen_below({-800, 500, 0}), 0xFF0080, 2)) << "white water";
    EXPECT_TRUE(colour_near(seen_below({-100, 500, 0}), 0x800080, 4)) << "grey land";
    EXPECT_TRUE(colour_near(seen_below({-800, 1220, 0}), 0xFF80C0, 3)) << "half way into white fog";
}

TEST_F(WorldFrame, TheSkysHookRunsAfterTheObjectsAndCanHideTheFlare)
{
    ASSERT_TRUE(load_file("terrain/Bel/world.w"));
    look({}, AXIS_Y);
    const Colour glaring = frame(hours(12.5f)).at(2, 2);

    bool objects_drawn = false;
    const SkyDrawHook hide = [](sSky& sky, Word drawn) { sky.satellites[0].visible = !from_word<bool&>(drawn); };
    EXPECT_EQ(environment_set_draw_hook(*env->sky, hide, to_word<bool&>(objects_drawn)), nullptr);
    EXPECT_LT(brightness(frame(hours(12.5f), [&] { objects_drawn = true; }).at(2, 2)), brightness(glaring) - 30);
}

TEST_F(WorldFrame, RainDriftsAndLeansWithTheWind)
{
    ASSERT_TRUE(load_text(precipitation("rain") + wind("1 0 0", 3)) && attach());
    const u32 seed = engine_rand.seed;
    precip_draw_pass(*env, *env->precipitation_current);
    EXPECT_EQ(engine_rand.seed, seed) << "the game's generator is left alone";

    const std::vector<sParticle> before = drops();
    frame();
    const std::vector<sParticle> after = drops();
    int drifted = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        const Vec3 step = after[i].position - before[i].position;
        drifted += std::abs(step.y + 1.59f) < 0.1f && std::abs(step.x - 0.3f) < 0.09f && std::abs(step.z) < 0.07f;
    }
    EXPECT_GT(drifted, 180);
    const auto below_eye = [](const sParticle& drop) { return drop.position.y < 150.0f; };
    EXPECT_NEAR(std::ranges::count_if(after, below_eye), 100, 25) << "it falls evenly, not in showers";

    const auto& corners = env->precipitation_current->emitter->corners;
    const Vec3 down = vec3_normalize(corners[3] - corners[0]);
    EXPECT_NEAR(down.x, std::sin(radians(30)), 0.05f);

    const sBitmap wet = frame();
    list_select_entry(*env, 1);
    EXPECT_NE(wet.pixels, frame().pixels);
}

TEST_F(WorldFrame, SnowStaysRoundTheCameraAndAboveTheGround)
{
    ASSERT_TRUE(load_text(precipitation("snow")) && attach());
    // The second place is beside the terrain's edge, so that some flakes lie beyond it.
    for (const Vec3& eye : {Vec3{500, 300, 0}, Vec3{4090, PLAIN_HEIGHT + 2, 0}}) {
        look(eye, AXIS_Z);
        for (int count = 0; count < 30; ++count)
            precip_draw_pass(*env, *env->precipitation_current);
        for (const sParticle& flake : drops()) {
            ASSERT_GE(flake.position.y, std::max(PLAIN_HEIGHT, eye.y - 30));
            ASSERT_LT(vec3_length(flake.position - eye), 110.0f);
        }
    }
    look({5000, 100, 0}, AXIS_Z);
    precip_draw_pass(*env, *env->precipitation_current);
    EXPECT_LT(drops()[0].position.x, 4200.0f) << "nothing happens where there is no tile";
}

TEST_F(WorldFrame, ADropThatComesAtTheLensSplashesForASecond)
{
    ASSERT_TRUE(load_text(precipitation("rain", 4)) && attach());
    look({500, 150, 0}, AXIS_Y);
    frame();
    sParticle& drop = env->precipitation_current->emitter->particles[0];
    const float size = env->precipitation_current->drop_size;
    drop = {.flags = PARTICLE_LIVE, .position = {500, 160, 0}, .size = size};
    frame();
    ASSERT_TRUE(drop.flags & PARTICLE_ON_SCREEN);
    EXPECT_NEAR(drop.position.x, 80.0f, 0.1f);
    EXPECT_NEAR(drop.position.y, 60.0f, 0.1f);

    frame_clock.frame_time = 0.3f;
    for (const int expected : {2, 3, 3, 0}) {
        frame();
        EXPECT_EQ(drop.frame, expected);
    }
    EXPECT_FALSE(drop.flags & PARTICLE_ON_SCREEN);
    EXPECT_EQ(drop.size, size);
    EXPECT_EQ(drop.position.y, 180.0f);
}

TEST_F(WorldFrame, AWipedSplashFallsAgainAndOthersStay)
{
    ASSERT_TRUE(load_text(precipitation("rain", 4)) && attach());
    look({500, 150, 0}, AXIS_Y);
    frame();
    sPrecipitation& rain = *env->precipitation_current;
    const std::span all = particle_emitter_particles(*rain.emitter);
    for (sParticle& drop : all)
        drop.flags &= ~PARTICLE_ON_SCREEN;
    sParticle &wiped = all[0], &missed = all[1];
    wiped = {.flags = PARTICLE_LIVE | PARTICLE_ON_SCREEN, .frame = 1, .position = {80, 60, 0.5f}, .age = 1.0f};
    missed = wiped;
    missed.position.x = 120;

    const Vec2 line[] = {{70, 60}, {90, 60}, {110, 60}, {70, 60}};
    EXPECT_EQ(precip_wipe(rain, line), 0u) << "an outline without area";
    const Vec2 square[] = {{70, 50}, {90, 50}, {90, 70}, {70, 70}};
    const Vec2 turned[] = {{70, 50}, {70, 70}, {90, 70}, {90, 50}};
    EXPECT_EQ(precip_wipe(rain, square), 1u);
    EXPECT_EQ(precip_wipe(rain, turned), 0u) << "once only";
    frame();
    EXPECT_FALSE(wiped.flags & PARTICLE_ON_SCREEN);
    EXPECT_EQ(wiped.position.y, 180.0f);
    EXPECT_TRUE(missed.flags & PARTICLE_ON_SCREEN);

    missed.age = 1.0f;
    EXPECT_EQ(precip_wipe(rain, turned), 0u);
    missed.position = {80, 55, 0.5f};
    EXPECT_EQ(precip_wipe(rain, turned), 1u) << "either turn";
}

}  // namespace
