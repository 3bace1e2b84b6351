// What the first lesson points at, as drawn: the torque on the head-up display flashes while the instructor asks for
// the engines, and a box runs round the whole panel while the rotor comes up to speed, and stays on the panel when the
// pilot turns his head. The instructor's line reads clear of all of it.
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Cockpit/Hud.h"
#include "Source/Core/Options.h"
#include "Source/Tutorial/Tutor.h"
#include "Source/View/GameDisplay.h"
#include "Source/View/MessageLine.h"
#include "tests/Support/Cockpit.h"

namespace {

constexpr i32 PANEL_TOP = 326;  // the row of the box's upper edge, on the smallest screen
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

    // The red that the box adds, by column: what is red with it and not without it.
    std::array<int, 640> box_columns()
    {
        const sBitmap with_box = look_when_red();
        handle_send(tutor_object, Highlight, HIGHLIGHT_BOX | WHOLE_PANEL << HIGHLIGHT_SLOT_SHIFT);
        run_frames();
        const sBitmap without = look_when_red();
        handle_send(tutor_object, Highlight, HIGHLIGHT_BOX | WHOLE_PANEL << HIGHLIGHT_SLOT_SHIFT | HIGHLIGHT_ON);
        std::array<int, 640> columns{};
        count_in(with_box, {0, 0, 640, 480}, [&](Colour colour, i32 x, i32 y) {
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

struct sScreenSize {
    i32 resolution_index;  // a row of the flight's resolutions
    i32 width, height;
};

class InstructorLine : public TrainingPicture, public testing::WithParamInterface<sScreenSize> {};

// The line stands at the foot of the screen, clear of every mark of the head-up display, on a band so dark under its
// text that the red of its pulse reads over the panel's lamps and the brightest ground.
TEST_P(InstructorLine, ReadsAtTheFootOnADarkBand)
{
    const auto [resolution_index, width, height] = GetParam();
    ASSERT_TRUE(start("-skipgui -nomovie -no_sound -area:bel -world:belworld -mission:trn1"));
    game_options.resolution_index = resolution_index;  // as the options screen leaves it, before the flight begins
    display_choose_resolution();
    ASSERT_TRUE(run_until([] { return message_line_text().starts_with("Press E"); }, 5));
    ASSERT_EQ(display_bounds().width, width);

    constexpr float PULSE_CYCLE = 4.0f;  // seconds from red to red
    run_until([this] { return std::fmod(frame_clock.clock_time, PULSE_CYCLE) < frame_time; }, PULSE_CYCLE + 1);
    const sBitmap with_line = grab();
    const sRect text = message_line_box();
    const i32 margin = text.height / 4;
    const sRect band = {text.x - margin, std::max(text.y - margin, 0), text.width + 2 * margin,
                        text.height + 2 * margin};
    debug_text_set_line("", 0, 0.0f);
    const sBitmap without = look();

    const int changed_in_band = count_changed(with_line, without, band);
    EXPECT_GT(changed_in_band, 0);
    EXPECT_LT(count_changed(with_line, without, {0, 0, width, height}) - changed_in_band, changed_in_band / 100)
        << "beside its band only the odd pixel of the next frame's world";
    EXPECT_GT(band.y, height * 9 / 10) << "at the foot";
    EXPECT_LE(band.y + band.height, height) << "whole on the screen";
    EXPECT_EQ(count_near(without, band, HUD_DEFAULT_COLOUR), 0) << "over no mark of the head-up display";

    const int red = count_in(with_line, text, [](Colour seen, i32, i32) { return is_red(seen); });
    // Under the band, the lamps' and the ground's green and blue stay low.
    const int sky = count_in(
        with_line, text, [](Colour seen, i32, i32) { return std::max(colour_green(seen), colour_blue(seen)) > 100; });
    EXPECT_GT(red, text.width * text.height / 10) << "the text in its red";
    EXPECT_EQ(sky, 0) << "around it, only the dark band";
}

INSTANTIATE_TEST_SUITE_P(Sizes, InstructorLine, testing::Values(sScreenSize{1, 640, 480}, sScreenSize{7, 1280, 1024}),
                         [](const auto& row) { return fmt::format("{}x{}", row.param.width, row.param.height); });

}  // namespace
