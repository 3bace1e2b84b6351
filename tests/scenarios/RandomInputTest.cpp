// The real game under a hail of random keys, pointer moves (past the picture's edges too), clicks, changes of focus and
// joystick moves, on frames of random length. Each run begins at one of the starting points below and keeps going
// through its mode: the main menu and its screens, the campaign's hub, a lesson, the editor in a flight, and a
// head-to-head game hosted on the loopback. A run that wanders out of its mode for a while is taken back in, and one
// that quits starts again. The pointer is often aimed at what answers it, as a user's would be, so that even the short
// run flies and sees several screens; the editor's blocking dialogs get their input as they ask for it. Each run says
// what it reached. Nothing may break, report, hang or turn to NaN. The short runs are part of the suite; a longer one
// takes a seed and a length from the environment:
//     QUELM_RANDOM_SEED=7 QUELM_RANDOM_MINUTES=30 test.scenarios --gtest_filter='RandomInput.*'
// and QUELM_RANDOM_OPTIONS, the game's command line in place of the quick one.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <thread>

#include "Source/App/Modes.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Settings.h"
#include "Source/Gui/GuiScale.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Screens/Network/NetScreens.h"
#include "tests/Support/FrontEnd.h"
#include "tests/Support/Joystick.h"
#include "tests/Support/LoopbackNet.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Sandbox.h"
#include "tests/scenarios/NetworkPlayers.h"

namespace {

constexpr unsigned DEFAULT_SEED = 1;
// Each frame's length, in seconds, is drawn between these: up to the longest that a flight takes, to shake it hard.
constexpr double SHORT_FRAME = 1.0 / 60, LONG_FRAME = 0.3;
constexpr int ACTIONS_A_FRAME = 2;
constexpr int CHECK_INTERVAL = 50;  // frames
constexpr int OFF_PICTURE = 60;     // pixels by which the pointer may stray past each edge of the picture
constexpr double HELD_KEY_CHANCE = 0.3;
constexpr int MAX_NUDGE = 40;  // pixels of a small mouse movement, which a flight reads as steering
// What even the short run from the main menu reaches, so that it shakes more than the main menu.
constexpr size_t MIN_SCREENS = 4;
// Simulated seconds out of its mode before a run is taken back in, and the share of its time that it spends inside.
constexpr double WANDER_LIMIT = 10;
constexpr double LEAST_SHARE_INSIDE = 0.4;
// A loop of the game's own inside a frame, such as a blocking dialog's, gets a handful of input at most this often;
// after the first time, the hands give up on it and press Escape, and after the second it counts as hung.
constexpr auto INNER_FRAME = std::chrono::milliseconds(10);
constexpr auto INNER_PATIENCE = std::chrono::seconds(20), INNER_HUNG = std::chrono::seconds(120);
// Without the terrain and the drawing, which is far quicker.
constexpr const char* QUICK_OPTIONS = "-nomovie -dev:nul -noterrain -no_sound";
constexpr int LESSONS = 7;
// The joining player is this program again, running the peer's test, which only a run that names the host's ports has.
constexpr const char* PEER_PORT_VARIABLE = "QUELM_RANDOM_PEER_PORT";
constexpr const char* PEER_TEST = "RandomInputPeer.JoinsTheHostAndFliesAlong";
constexpr auto PEER_JOIN_LIMIT = std::chrono::seconds(90);  // a busy machine is slow to start
constexpr auto PEER_PATIENCE = std::chrono::seconds(25);    // before the other player starts its search again
constexpr auto REAL_FRAME = std::chrono::milliseconds(30);  // a frame of a game that waits for another
constexpr auto GO_INTERVAL = std::chrono::milliseconds(500);
constexpr double SEARCHING_FRAME = 0.5;  // seconds of the game's clock
constexpr int JOYSTICK_AXES = 6, JOYSTICK_BUTTONS = 8;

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
    StickAxis,
    StickButton,
    StickHat,
    Nothing
};

// How often each action comes, in the order above.
constexpr double ACTION_WEIGHTS[] = {30, 20, 10, 18, 4, 3, 3, 10, 10, 4, 1, 12, 4, 2, 60};

// A player whose network games keep to this machine, away from other games: the front end's network screens and the
// command line's alike.
class LoopbackPlayer : public FrontEndClicks {
protected:
    static void keep_to_the_loopback(std::string_view name, u16 first_port)
    {
        write_user_file("settings.ini", net_players_settings(first_port));
        write_user_file("save/netname.txt", name);
        net_configure(loopback_net_config(true, first_port));
    }

    // Frames at about a player's pace, beside another game that runs in real time, until the condition holds; false
    // when the game quits or the time is up. Until then, Go on the network's status panel now and then, as a player
    // would press it.
    bool play_along(const auto& condition, bool go = true, std::chrono::seconds limit = PEER_JOIN_LIMIT)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        for (auto next_go = std::chrono::steady_clock::now(); !condition();) {
            if (go && std::chrono::steady_clock::now() >= next_go) {
                tap(Key::Enter);
                next_go += GO_INTERVAL;
            }
            if (std::chrono::steady_clock::now() > end)
                return condition();
            if (!run_frames()) {
                game_quit = true;
                return condition();
            }
            std::this_thread::sleep_for(REAL_FRAME);
        }
        return true;
    }

    bool game_quit = false;  // in the last play along
};

class RandomInput;

// Where a run begins and which mode it keeps to.
struct sStart {
    const char* name;
    void (RandomInput::*begin)();  // starts the game and takes it into the mode
    bool (*inside)();              // null: anywhere will do
    double short_minutes;          // simulated, of the suite's run
};

void PrintTo(const sStart& start, std::ostream* out)
{
    *out << start.name;
}

RandomInput* hands = nullptr;  // whose the window's made-up input is

class RandomInput : public LoopbackPlayer, public testing::WithParamInterface<sStart> {
protected:
    void SetUp() override
    {
        const auto seed = static_cast<unsigned>(environment_number("QUELM_RANDOM_SEED", DEFAULT_SEED));
        minutes = environment_number("QUELM_RANDOM_MINUTES", GetParam().short_minutes);
        if (const char* more = std::getenv("QUELM_RANDOM_OPTIONS"))
            options = more;
        random.seed(seed);
        RecordProperty("seed", static_cast<int>(seed));
        std::printf("%s: seed %u, %.1f simulated minutes\n", GetParam().name, seed, minutes);
        std::fflush(stdout);  // in sight even if the run dies
        keep_to_the_loopback("MONKEY", test_ports());
        hands = this;
        window_set_event_source([] { hands->feed_a_loop_of_its_own(); });
    }

    void TearDown() override
    {
        window_set_event_source(nullptr);
        hands = nullptr;
    }

public:
    // The starting points' ways in.
    void begin_in_menus() { ASSERT_TRUE(start(options) && run_frames(2)); }

    void begin_in_campaign()
    {
        begin_in_menus();
        ASSERT_TRUE(click_on("gocamp") && click_on("claunchnew"));
        ASSERT_TRUE(click_on("cnteambut") && click_on("cncreatecamp"));  // the crews rest by themselves
        ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::Movie; }, 2.0));
        tap(Key::Space);
        ASSERT_TRUE(run_until([] { return campaign_is_active() && screen_name() == "campaign"; }, 5.0));
    }

    void begin_in_lesson()
    {
        const std::string lesson =
            fmt::format(" -skipgui -world:belworld -area:bel -mission:trn{}", uniform(1, LESSONS));
        ASSERT_TRUE(start(options + lesson) && run_frames(2));
    }

    void begin_in_editor()
    {
        ASSERT_TRUE(start(options + " -skipgui -world:belworld -mission:strike") && run_frames(2));
        press(Key::LeftCtrl);
        press(Key::LeftShift);
        tap(Key::F11);
        release(Key::LeftShift);
        release(Key::LeftCtrl);
        ASSERT_TRUE(run_frames(2));
        ASSERT_EQ(game_get_mode(), GameMode::Editor);
    }

    // A head-to-head game that this machine hosts, and the player who joins it, in a process of its own; Go starts it
    // once the other player is there.
    void begin_in_network_game()
    {
        ASSERT_TRUE(start(options
                          + " -world:sibworld -mission:death1 -area:sib -terrain:siberia -env:env_nrm -tod:12"
                            " -dm:600,0,0,0 -nethost:MONKEY")
                    && run_frames(2));
        if (!peer || !peer->running()) {
            peer = std::make_unique<ChildProcess>(
                std::vector<std::string>{"/proc/self/exe", std::string("--gtest_filter=") + PEER_TEST},
                std::vector<std::string>{fmt::format("{}={}", PEER_PORT_VARIABLE, net_config().first_port)},
                user_path("peer.log"));
        }
        ASSERT_TRUE(play_along([] { return net_connect_status == NetConnect::Running && game_state.mission_live; }))
            << read_user_file("peer.log");
    }

    static bool in_campaign() { return campaign_is_active(); }
    static bool in_lesson()
    {
        return game_get_mode() == GameMode::Flight && game_settings.mission_file.starts_with("trn");
    }
    static bool in_editor() { return game_get_mode() == GameMode::Editor; }
    static bool in_network_game() { return game_get_mode() == GameMode::NetSession; }

protected:
    void begin() { (this->*GetParam().begin)(); }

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

    // Often back to the middle, where a stick comes to rest, else anywhere.
    void move_stick()
    {
        const i16 position = chance(0.3) ? i16{0} : static_cast<i16>(uniform(-32768, 32767));
        joystick.set_axis(uniform(0, JOYSTICK_AXES - 1), position);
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
        case Action::StickAxis: move_stick(); break;
        case Action::StickButton: joystick.set_button(uniform(0, JOYSTICK_BUTTONS - 1), chance(0.5)); break;
        case Action::StickHat: joystick.set_hat(0, static_cast<u8>(uniform(0, 15))); break;
        case Action::Nothing: break;
        }
    }

    void act_at_random()
    {
        for (int i = 0; i < ACTIONS_A_FRAME; ++i)
            act(static_cast<Action>(pick_action(random)));
    }

    // A frame of the run. The frame's own look at the window belongs to the game's loop; a later one that finds nothing
    // waiting is a loop of the game's own inside the frame, a blocking dialog's or a loading bar's, which gets its
    // input there.
    bool step()
    {
        act_at_random();
        frame_time = frame_length(random);
        polls_in_frame = 0;
        frame_began = last_fed = std::chrono::steady_clock::now();
        in_frame = true;
        const bool running = run_frames();
        in_frame = false;
        return running;
    }

    void feed_a_loop_of_its_own()
    {
        const auto now = std::chrono::steady_clock::now();
        if (!in_frame || ++polls_in_frame == 1 || now - last_fed < INNER_FRAME)
            return;
        last_fed = now;
        ++inner_frames;
        if (now - frame_began > INNER_HUNG && !hung) {
            hung = true;
            ADD_FAILURE() << "a loop inside a frame still ran after " << INNER_HUNG.count() << " s of input";
            window_inject_event({.kind = EventKind::Close});  // which cancels every dialog
        } else if (now - frame_began > INNER_PATIENCE) {
            tap(Key::Escape);
        } else {
            act_at_random();
        }
    }

    // The game chose to quit: it must have done so cleanly, and it starts again where the run began.
    void restart()
    {
        held.clear();
        ASSERT_EQ(stop(), 0);
        ++restarts;
        begin();
    }

    // Out of its mode for too long: back into it, as a user who came to play it would go.
    void return_to_the_mode()
    {
        held.clear();
        stop();
        ++returns;
        begin();
        outside = 0;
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
        const bool flying = game_is_in_flight();
        flights += flying && !was_flying;
        was_flying = flying;
        if (const sGuiController* controller = gui_get_controller()) {
            if (const sScreen* screen = obj_as<sScreen>(controller->current_screen, form_Screen))
                screens.emplace(screen->name.view());
        }
        if (!GetParam().inside)
            return;
        const bool there = GetParam().inside();
        time_inside += there ? frame_time : 0;
        outside = there ? 0 : outside + frame_time;
    }

    void report_the_figures(long frames, double simulated)
    {
        std::printf("%s: %ld frames, %.1f simulated minutes, %.0f%% in its mode, %d restarts, %d returns, %d flights, "
                    "%ld inner frames, %zu screens:",
                    GetParam().name, frames, simulated / 60, 100 * time_inside / simulated, restarts, returns, flights,
                    inner_frames, screens.size());
        for (const std::string& name : screens)
            std::printf(" %s", name.c_str());
        std::printf("\n");
        RecordProperty("frames", static_cast<int>(frames));
        RecordProperty("flights", flights);
        RecordProperty("screens", static_cast<int>(screens.size()));
        RecordProperty("inner_frames", static_cast<int>(inner_frames));
    }

    void run()
    {
        const u32 errors = test_reports();
        long frame = 0;
        double simulated = 0;
        for (; simulated < minutes * 60 && !HasFatalFailure(); simulated += frame_time, ++frame) {
            if (!step())
                restart();
            else if (outside > WANDER_LIMIT)
                return_to_the_mode();
            note_the_place();
            if (frame % CHECK_INTERVAL == 0) {
                expect_a_sound_helicopter();
                ASSERT_EQ(test_reports(), errors) << "after " << frame << " frames";
            }
        }
        report_the_figures(frame, simulated);
        if (GetParam().inside) {
            EXPECT_GE(time_inside / simulated, LEAST_SHARE_INSIDE) << "the run kept out of its mode";
        } else {
            EXPECT_GE(flights, 1) << "the run never left the menus";
            EXPECT_GE(screens.size(), MIN_SCREENS) << "the run saw too little of the front end";
        }
    }

    std::mt19937 random;
    std::uniform_real_distribution<double> frame_length{SHORT_FRAME, LONG_FRAME};
    std::discrete_distribution<int> pick_action{std::begin(ACTION_WEIGHTS), std::end(ACTION_WEIGHTS)};
    std::vector<Key> keys = every_key();
    std::vector<Key> held;
    VirtualJoystick joystick{JOYSTICK_AXES, JOYSTICK_BUTTONS};
    double minutes = 0;
    std::string options = QUICK_OPTIONS;
    int restarts = 0, returns = 0, flights = 0;
    bool was_flying = false;
    std::set<std::string> screens;
    double time_inside = 0, outside = 0;  // simulated seconds
    bool in_frame = false, hung = false;
    int polls_in_frame = 0;
    std::chrono::steady_clock::time_point frame_began, last_fed;
    long inner_frames = 0;
    std::unique_ptr<ChildProcess> peer;  // ended by its id with the test, however it ends
};

TEST_P(RandomInput, TheGameWithstandsRandomKeysClicksAndJoystickMoves)
{
    begin();
    if (!HasFatalFailure())
        run();
}

const sStart STARTS[] = {
    {"MainMenu", &RandomInput::begin_in_menus, nullptr, 5},
    {"CampaignHub", &RandomInput::begin_in_campaign, &RandomInput::in_campaign, 2},
    {"Lesson", &RandomInput::begin_in_lesson, &RandomInput::in_lesson, 2},
    {"Editor", &RandomInput::begin_in_editor, &RandomInput::in_editor, 2},
    {"NetworkGame", &RandomInput::begin_in_network_game, &RandomInput::in_network_game, 1},
};
INSTANTIATE_TEST_SUITE_P(From, RandomInput, testing::ValuesIn(STARTS),
                         [](const testing::TestParamInfo<sStart>& start) { return start.param.name; });

// The other player of the network game: it joins the host whose ports it is given, flies along, and joins again
// whenever the host begins anew, until its game is closed.
class RandomInputPeer : public LoopbackPlayer {
public:
    void TestBody() override
    {
        keep_to_the_loopback("WINGMAN", static_cast<u16>(std::atoi(std::getenv(PEER_PORT_VARIABLE))));
        const auto in_session = [] { return game_get_mode() == GameMode::NetSession; };
        // A game that it joined in the host's front end instead, which the host has left, is given up in a while.
        while (start(std::string(QUICK_OPTIONS) + " -netclient:127.0.0.1") && run_frames(2)) {
            frame_time = SEARCHING_FRAME;  // the status panel looks for games every so many seconds of the game's clock
            if (!play_along([] { return net_connect_status == NetConnect::Running; }, true, PEER_PATIENCE)) {
                if (game_quit)
                    return;
                continue;
            }
            frame_time = std::chrono::duration<double>(REAL_FRAME).count();
            if (!play_along([&] { return !in_session(); }, false, std::chrono::hours(24)) && game_quit)
                return;
        }
    }
};

const bool peer_registered =
    std::getenv(PEER_PORT_VARIABLE)
    && testing::RegisterTest("RandomInputPeer", "JoinsTheHostAndFliesAlong", nullptr, nullptr, __FILE__, __LINE__,
                             []() -> LoopbackPlayer* { return new RandomInputPeer; });

}  // namespace
