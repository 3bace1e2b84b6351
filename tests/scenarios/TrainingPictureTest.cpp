// What the first lesson points at, as drawn: the torque on the head-up display flashes while the instructor asks for
// the engines, and a box runs round the whole panel while the rotor comes up to speed.
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Cockpit/Hud.h"
#include "Source/View/MessageLine.h"
#include "tests/Support/Cockpit.h"

namespace {

constexpr i32 PANEL_TOP = 326;  // the row of the box's upper edge, on the smallest screen

class TrainingPicture : public CockpitTest {
protected:
    // At a whole second of the frame clock the pulses stand at their first colour, red.
    sBitmap look_when_red()
    {
        run_until([] { return std::fmod(frame_clock.run_time, 1.0f) < 1.0f / 30; }, 2);
        return grab();
    }

    static int red_on_the_edge(const sBitmap& picture)
    {
        return count_in(picture, {0, PANEL_TOP, 640, 1}, [](Colour seen, i32, i32) {
            return colour_red(seen) > colour_green(seen) + 80 && colour_red(seen) > colour_blue(seen) + 80;
        });
    }
};

TEST_F(TrainingPicture, TheTorqueFlashesAndABoxRunsRoundThePanel)
{
    ASSERT_TRUE(start("-skipgui -nomovie -no_sound -noterrain -area:bel -world:belworld -mission:trn1"));
    ASSERT_TRUE(run_until([] { return message_line_text().starts_with("Press E"); }, 5));
    std::set<Colour> torque;
    for (int frame = 0; frame < 30; ++frame, run_frames())
        torque.insert(cockpit_light_colour(HudLight::Torque));
    EXPECT_GT(torque.size(), 10u) << "it pulses";
    EXPECT_EQ(cockpit_light_colour(HudLight::Heading), HUD_DEFAULT_COLOUR);
    EXPECT_LT(red_on_the_edge(look_when_red()), 100);

    tap(Key::E);
    ASSERT_TRUE(run_until([] { return message_line_text().starts_with("The rotor comes up"); }, 5));
    EXPECT_EQ(cockpit_light_colour(HudLight::Torque), HUD_DEFAULT_COLOUR) << "switched off";
    EXPECT_GT(red_on_the_edge(look_when_red()), 600);

    ASSERT_TRUE(run_until([] { return message_line_text().starts_with("Hold W"); }, 20));
    EXPECT_LT(red_on_the_edge(look_when_red()), 100) << "the box is gone again";
}

}  // namespace
