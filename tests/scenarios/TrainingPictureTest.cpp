// What the first lesson points at, as drawn: the torque on the head-up display flashes while the instructor asks for
// the engines, and a box runs round the whole panel while the rotor comes up to speed, and stays on the panel when the
// pilot turns his head.
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Cockpit/Hud.h"
#include "Source/Tutorial/Tutor.h"
#include "Source/View/MessageLine.h"
#include "tests/Support/Cockpit.h"

namespace {

constexpr i32 PANEL_TOP = 326;  // the row of the box's upper edge, on the smallest screen
constexpr i32 ABOVE_THE_MESSAGE = 440;
constexpr u32 WHOLE_PANEL = 6;  // the box's slot
constexpr int SIDE_PIXELS = 40;

class TrainingPicture : public CockpitTest {
protected:
    // At a whole second of the frame clock the pulses stand at their first colour, red.
    sBitmap look_when_red()
    {
        run_until([] { return std::fmod(frame_clock.run_time, 1.0f) < 1.0f / 30; }, 2);
        return grab();
    }

    static bool is_red(Colour seen)
    {
        return colour_red(seen) > colour_green(seen) + 80 && colour_red(seen) > colour_blue(seen) + 80;
    }

    static int red_on_the_edge(const sBitmap& picture)
    {
        return count_in(picture, {0, PANEL_TOP, 640, 1}, [](Colour seen, i32, i32) { return is_red(seen); });
    }

    // The red that the box adds above the message line, by column: what is red with it and not without it.
    std::array<int, 640> box_columns()
    {
        const sBitmap with_box = look_when_red();
        handle_send(tutor_object, Highlight, HIGHLIGHT_BOX | WHOLE_PANEL << HIGHLIGHT_SLOT_SHIFT);
        run_frames();
        const sBitmap without = look_when_red();
        handle_send(tutor_object, Highlight, HIGHLIGHT_BOX | WHOLE_PANEL << HIGHLIGHT_SLOT_SHIFT | HIGHLIGHT_ON);
        std::array<int, 640> columns{};
        count_in(with_box, {0, 0, 640, ABOVE_THE_MESSAGE}, [&](Colour colour, i32 x, i32 y) {
            columns[static_cast<size_t>(x)] += is_red(colour) && !is_red(without.at(x, y));
            return false;
        });
        return columns;
    }

    // The box's right side: the rightmost column that it crosses from top to bottom, not only a lamp that blinks.
    i32 right_side()
    {
        const std::array<int, 640> columns = box_columns();
        for (i32 x = 639; x >= 0; --x) {
            if (columns[static_cast<size_t>(x)] > SIDE_PIXELS)
                return x;
        }
        return -1;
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

    EXPECT_GT(right_side(), 630);

    // Looking to the right, the panel is seen further to the left, and its box with it: the weapons display, on the
    // panel's right end, is then near the middle of the screen.
    cockpit_get()->head = {{0.6f, 0.0f}, {0.6f, 0.0f}, 1.0f};
    run_frames();
    const i32 turned = right_side();
    EXPECT_GT(turned, 220);
    EXPECT_LT(turned, 330);
    cockpit_get()->head = {{}, {}, 1.0f};

    ASSERT_TRUE(run_until([] { return message_line_text().starts_with("Hold W"); }, 20));
    EXPECT_LT(red_on_the_edge(look_when_red()), 100) << "the box is gone again";
}

}  // namespace
