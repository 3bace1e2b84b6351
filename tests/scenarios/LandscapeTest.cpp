// A mission's terrain and environment.
#include "SDK/Environment/Sky.h"
#include "SDK/Environment/WorldEnv.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/App/Mission.h"
#include "Source/App/MissionWorld.h"
#include "Source/View/Craters.h"
#include "Source/World/Ground.h"
#include "Source/World/Viewpoint.h"
#include "tests/Support/Display.h"
#include "tests/Support/Events.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"

TEST_F(GameTest, TheEnvironmentGivesWaterWeatherAndASunThatTheGroundCanHide)
{
    ASSERT_TRUE(start_flight("", "-dev:nul -env:env_snow -farclip:2000"));
    EXPECT_EQ(water_level, 20.0f);
    EXPECT_EQ(list_selection_kind(world_env), PrecipitationKind::Snow);
    EXPECT_LE(world_env->fog_distance, 2500.0f);

    sSky& sky = *world_env->sky;
    for (const float height : {2000.0f, -300.0f}) {
        frame_viewpoint.position = {0.0f, height, 0.0f};
        sky.satellites[0].visible = true;
        sky.draw_hook(sky, sky.draw_hook_word);
        EXPECT_EQ(sky.satellites[0].visible, height > 0.0f);
    }
    game_tidy_mission();
    EXPECT_EQ(water_level, 0.0f);
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(GameTest, CratersDentTheGroundAndKeepTheirDistance)
{
    const Vec3 field = {-4200.0f, 0.0f, -4800.0f};
    ASSERT_TRUE(start_flight("", "-dev:nul"));
    const float level = ground_height_at(field.x, field.z);
    for (const float east : {0.0f, 50.0f, 150.0f})
        crater_create(field + AXIS_X * east);
    EXPECT_EQ(crater_count(), 2u);
    EXPECT_LT(ground_height_at(field.x, field.z), level - 3.0f);
    ASSERT_TRUE(run_frames() && game_restart_mission());
    EXPECT_EQ(crater_count(), 0u);
    EXPECT_EQ(test_reports(), 0u);
}

TEST(UvScroll, AdvancesOnceInEachFrame)
{
    frame_clock.frame_time = 0.02f;
    EXPECT_EQ(uv_scroll_callback()[5], 0.0f);
    ++frame_clock.frame_number;
    uv_scroll_callback();
    EXPECT_FLOAT_EQ(uv_scroll_callback()[5], 0.003f);
}

namespace {

// The mean of the three channels over the ground before the nose, on the smallest screen.
double ground_brightness()
{
    const sBitmap picture = grab();
    double sum = 0;
    int count = 0;
    for (i32 y = 250; y < 300; ++y) {
        for (i32 x = 240; x < 400; ++x, ++count) {
            const Colour seen = picture.at(x, y);
            sum += (colour_red(seen) + colour_green(seen) + colour_blue(seen)) / 3.0;
        }
    }
    return sum / count;
}

}  // namespace

// The time key moves the clock from the morning to the evening: the ground darkens with the sky, as it is at that hour
// when the flight begins then, and it comes back as it was when the clock comes round to the morning again.
TEST_F(GameTest, TheGroundFollowsTheClockThatTheTimeKeyMoves)
{
    ASSERT_TRUE(start("-skipgui -nomovie -no_sound -mission:first -tod:21") && run_frames(3));
    const double evening = ground_brightness();
    ASSERT_TRUE(start("-skipgui -nomovie -no_sound -mission:first -tod:9") && run_frames(3));
    const double morning = ground_brightness();
    ASSERT_GT(morning, evening + 20) << "the sun lights the ground by day";

    const auto move_clock = [this](int half_hours) {
        press(Key::LeftCtrl);
        press(Key::LeftShift);
        for (int step = 0; step < half_hours; ++step) {
            tap(Key::T);
            run_frames();
        }
        release(Key::LeftShift);
        release(Key::LeftCtrl);
        return run_frames(3);
    };
    ASSERT_TRUE(move_clock(24));
    ASSERT_EQ(game_settings.time_of_day, 21 * SECONDS_PER_HOUR);
    EXPECT_NEAR(ground_brightness(), evening, 3);
    ASSERT_TRUE(move_clock(24));
    ASSERT_EQ(game_settings.time_of_day, 9 * SECONDS_PER_HOUR);
    EXPECT_NEAR(ground_brightness(), morning, 3);
    EXPECT_EQ(test_reports(), 0u);
}
