// The real game from its main menu, under a hail of random keys, pointer moves (past the picture's edges too), clicks
// and changes of focus on frames of random length: through the screens, into flights and out of them, and past
// quitting, which starts it again. The pointer is often aimed at what answers it, as a user's would be, so that even
// the short run flies and sees several screens; it says how many. Nothing may break, report or turn to NaN. The short
// run is part of the suite; a longer one takes a seed and a length from the environment:
//     QUELM_RANDOM_SEED=7 QUELM_RANDOM_MINUTES=30 test.scenarios --gtest_filter='RandomInput.*'
// and QUELM_RANDOM_OPTIONS, the game's command line in place of the quick one.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <set>

#include "Source/Core/GameState.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/GuiScale.h"
#include "Source/Gui/Screen.h"
#include "Source/Object/Heli/Heli.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"

namespace {

constexpr unsigned DEFAULT_SEED = 1;
constexpr double DEFAULT_MINUTES = 5;
// Each frame's length, in seconds, is drawn between these: up to the longest that a flight takes, to shake it hard.
constexpr double SHORT_FRAME = 1.0 / 60, LONG_FRAME = 0.3;
constexpr int ACTIONS_A_FRAME = 2;
constexpr int CHECK_INTERVAL = 50;  // frames
constexpr int OFF_PICTURE = 60;     // pixels by which the pointer may stray past each edge of the picture
constexpr double HELD_KEY_CHANCE = 0.3;
constexpr int MAX_NUDGE = 40;  // pixels of a small mouse movement, which a flight reads as steering
// What even the short run reaches, so that it shakes more than the main menu.
constexpr size_t MIN_SCREENS = 4;
// Without the terrain and the drawing, which is far quicker.
constexpr const char* QUICK_OPTIONS = "-nomovie -dev:nul -noterrain -no_sound";

// The keys that move the user through the game come up far more often than the rest.
constexpr Key STEERING_KEYS[] = {Key::Escape, Key::Enter, Key::Y,     Key::N, Key::Space, Key::Tab, Key::Up,
                                 Key::Down,   Key::Left,  Key::Right, Key::E, Key::F1,    Key::F10, Key::PadEnter};

// Every key that the keyboard has, so that each handler sees its share.
std::vector<Key> every_key()
{
    std::vector<Key> keys;
    for (size_t code = 1; code < KEY_COUNT; ++code)
        keys.push_back(static_cast<Key>(code));
    return keys;
}

double environment_number(const char* name, double otherwise)
{
    const char* value = std::getenv(name);
    return value ? std::strtod(value, nullptr) : otherwise;
}

enum class Action {
    Point,
    Aim,
    Nudge,
    Click,
    RightClick,
    DoubleClick,
    Wheel,
    SteeringKey,
    AnyKey,
    Character,
    Focus,
    Nothing
};

// How often each action comes, in the order above.
constexpr double ACTION_WEIGHTS[] = {30, 20, 10, 18, 4, 3, 3, 10, 10, 4, 1, 60};

class RandomInput : public GameTest {
protected:
    void SetUp() override
    {
        const auto seed = static_cast<unsigned>(environment_number("QUELM_RANDOM_SEED", DEFAULT_SEED));
        minutes = environment_number("QUELM_RANDOM_MINUTES", DEFAULT_MINUTES);
        if (const char* more = std::getenv("QUELM_RANDOM_OPTIONS"))
            options = more;
        random.seed(seed);
        RecordProperty("seed", static_cast<int>(seed));
        std::printf("seed %u, %.1f simulated minutes\n", seed, minutes);
        std::fflush(stdout);  // in sight even if the run dies
    }

    bool start_menus() { return start(options) && run_frames(2); }

    int uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }

    Key any_key() { return keys[static_cast<size_t>(uniform(0, static_cast<int>(keys.size()) - 1))]; }
    Key steering_key() { return STEERING_KEYS[uniform(0, static_cast<int>(std::size(STEERING_KEYS)) - 1)]; }

    // A key either tapped, or held down until a later tap of any key lets all go.
    void strike(Key key)
    {
        press(key);
        if (chance(HELD_KEY_CHANCE)) {
            held.push_back(key);
            return;
        }
        release(key);
        for (const Key down : held)
            release(down);
        held.clear();
    }

    void click(MouseButton button, bool twice)
    {
        window_inject_event({.kind = EventKind::MouseDown, .button = button});
        window_inject_event({.kind = EventKind::MouseUp, .button = button});
        if (twice) {
            window_inject_event({.kind = EventKind::MouseDown, .button = button, .double_click = true});
            window_inject_event({.kind = EventKind::MouseUp, .button = button});
        }
    }

    // The regions that answer the pointer where it stands: the current screen's, or the pop-up's that holds the input,
    // and the navigation bar's.
    static void collect_targets(Handle handle, std::vector<const sRegion*>& targets)
    {
        const sRegion* region = obj_as<sRegion>(handle, form_Region);
        if (!region || !region->is_shown() || region->is_disabled())
            return;
        if (std::ranges::any_of(region->events, [](const sRegionEvent* event) { return event != nullptr; }))
            targets.push_back(region);
        if (region->children) {
            for (const Handle child : *region->children)
                collect_targets(child, targets);
        }
    }

    // The pointer onto something that a click would work, as a user would aim it.
    void aim()
    {
        std::vector<const sRegion*> targets;
        if (const sGuiController* controller = gui_get_controller()) {
            collect_targets(controller->input_root, targets);
            if (controller->navigation_enabled && controller->navigation) {
                for (const Handle widget : *controller->navigation)
                    collect_targets(widget, targets);
            }
        }
        if (targets.empty())
            return;
        const sRect& area = targets[static_cast<size_t>(uniform(0, static_cast<int>(targets.size()) - 1))]->area;
        point_at(area.x + area.width / 2, area.y + area.height / 2);
    }

    // The user looks away to another window and comes back, keys still down.
    void refocus()
    {
        window_inject_event({.kind = EventKind::FocusLost});
        window_inject_event({.kind = EventKind::FocusGained});
    }

    void act(Action action)
    {
        switch (action) {
        case Action::Point:
            point_at(uniform(-OFF_PICTURE, GUI_LAYOUT_WIDTH + OFF_PICTURE),
                     uniform(-OFF_PICTURE, GUI_LAYOUT_HEIGHT + OFF_PICTURE));
            break;
        case Action::Aim: aim(); break;
        case Action::Nudge: move_mouse(uniform(-MAX_NUDGE, MAX_NUDGE), uniform(-MAX_NUDGE, MAX_NUDGE)); break;
        case Action::Click: click(MouseButton::Left, false); break;
        case Action::RightClick: click(MouseButton::Right, false); break;
        case Action::DoubleClick: click(MouseButton::Left, true); break;
        case Action::Wheel: window_inject_event({.kind = EventKind::MouseWheel, .dy = uniform(-3, 3)}); break;
        case Action::SteeringKey: strike(steering_key()); break;
        case Action::AnyKey: strike(any_key()); break;
        case Action::Character: type_text(std::string(1, static_cast<char>(uniform(1, 255)))); break;
        case Action::Focus: refocus(); break;
        case Action::Nothing: break;
        }
    }

    void act_at_random() { act(static_cast<Action>(pick_action(random))); }

    // The game chose to quit: it must have done so cleanly, and it starts again.
    void restart()
    {
        held.clear();
        ASSERT_EQ(stop(), 0);
        ++restarts;
        ASSERT_TRUE(start_menus());
    }

    static void expect_a_sound_helicopter()
    {
        if (const sHelis* heli = player_heli_object(); heli && game_is_in_flight()) {
            for (const float coordinate : {heli->position.x, heli->position.y, heli->position.z})
                ASSERT_TRUE(std::isfinite(coordinate)) << "at " << game_state.sim_time << " s of the flight";
        }
    }

    // Where the run has been, to show that it went further than the first screen.
    void note_the_place()
    {
        const bool flying = game_get_mode() == GameMode::Flight;
        flights += flying && !was_flying;
        was_flying = flying;
        if (const sScreen* screen = obj_as<sScreen>(gui_get_controller()->current_screen, form_Screen))
            screens.emplace(screen->name.view());
    }

    void run()
    {
        const u32 errors = test_reports();
        std::uniform_real_distribution<double> frame_length(SHORT_FRAME, LONG_FRAME);
        long frame = 0;
        for (double simulated = 0; simulated < minutes * 60 && !HasFatalFailure(); simulated += frame_time, ++frame) {
            for (int i = 0; i < ACTIONS_A_FRAME; ++i)
                act_at_random();
            frame_time = frame_length(random);
            if (!run_frames())
                restart();
            note_the_place();
            if (frame % CHECK_INTERVAL == 0) {
                expect_a_sound_helicopter();
                ASSERT_EQ(test_reports(), errors) << "after " << frame << " frames";
            }
        }
        std::printf("%d restarts, %d flights, %zu screens:", restarts, flights, screens.size());
        for (const std::string& name : screens)
            std::printf(" %s", name.c_str());
        std::printf("\n");
        RecordProperty("flights", flights);
        RecordProperty("screens", static_cast<int>(screens.size()));
        EXPECT_GE(flights, 1) << "the run never left the menus";
        EXPECT_GE(screens.size(), MIN_SCREENS) << "the run saw too little of the front end";
    }

    std::mt19937 random;
    std::discrete_distribution<int> pick_action{std::begin(ACTION_WEIGHTS), std::end(ACTION_WEIGHTS)};
    std::vector<Key> keys = every_key();
    std::vector<Key> held;
    double minutes = DEFAULT_MINUTES;
    std::string options = QUICK_OPTIONS;
    int restarts = 0;
    int flights = 0;
    bool was_flying = false;
    std::set<std::string> screens;
};

TEST_F(RandomInput, TheGameWithstandsRandomKeysAndClicksThroughMenusAndFlights)
{
    ASSERT_TRUE(start_menus());
    run();
}

}  // namespace
