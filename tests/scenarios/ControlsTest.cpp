// The keys and the joystick, through the shipped input maps. Flying with them is in FlightTest.cpp.
#include <functional>
#include <set>

#include <fmt/core.h>

#include "Platform/Files.h"
#include "SDK/Environment/WorldEnv.h"
#include "SDK/Input/MapState.h"
#include "SDK/Render/Lights/Light.h"
#include "Source/App/Mission.h"
#include "Source/App/Modes.h"
#include "Source/App/Replay.h"
#include "Source/Cockpit/Cockpit.h"
#include "Source/Cockpit/Hud.h"
#include "Source/Cockpit/Instruments.h"
#include "Source/Cockpit/Mfd.h"
#include "Source/Cockpit/Pages.h"
#include "Source/Controls/Controls.h"
#include "Source/Core/ControlWords.h"
#include "Source/Core/Options.h"
#include "Source/Core/Settings.h"
#include "Source/Mission/GroupStatus.h"
#include "Source/Object/Gunnery/Gunner.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/Object/Heli/Vorlak/Components.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/View/Camera.h"
#include "Source/View/MessageLine.h"
#include "Source/View/SceneLights.h"
#include "Source/World/Ground.h"
#include "tests/Support/Game.h"
#include "tests/Support/Joystick.h"
#include "tests/Support/Network.h"
#include "tests/Support/Reports.h"

namespace {

double own_light_level()
{
    Colour colour = 0;
    return cockpit_own_light_colour(colour, false) ? colour_red(colour) : -1;
}

class Controls : public GameTest {
protected:
    bool chord(std::span<const Key> keys)
    {
        for (const Key key : keys)
            press(key);
        run_frames();
        for (const Key key : keys)
            release(key);
        return run_frames();
    }

    bool chord(std::initializer_list<Key> keys) { return chord(std::span(keys.begin(), keys.size())); }

    static std::multimap<InputCode, sInputBinding> bindings_of(const sDeviceAddress& device)
    {
        std::multimap<InputCode, sInputBinding> bindings;
        for (const auto& [code, chain] : iom_find_device(device)->slots) {
            for (const sInputBinding& binding : chain)
                bindings.emplace(code, binding);
        }
        return bindings;
    }

    enum Reading { AFTER, HELD };

    struct sChange {
        std::vector<Key> keys;
        std::function<double()> reading;
        Reading when = AFTER;  // once the keys are up again, or while they are down (and not after)
        double seconds = 0;    // held, beyond the frame in which they go down
    };

    void expect_changes(std::initializer_list<sChange> rows)
    {
        for (const auto& [keys, reading, when, seconds] : rows) {
            const std::string name = key_names(keys);
            const double before = reading();
            for (const Key key : keys)
                press(key);
            run_frames();
            run_seconds(seconds);
            const double held = reading();
            for (const Key key : keys)
                release(key);
            run_seconds(when == HELD ? 0.5 : 0.0);
            run_frames();
            EXPECT_NE(when == HELD ? held : reading(), before) << name;
            if (when == HELD) {
                EXPECT_EQ(reading(), before) << name << ", let go";
            }
        }
    }

    static std::string key_names(std::span<const Key> keys)
    {
        std::string names;
        for (const Key key : keys)
            names += fmt::format("{}{:#04x}", names.empty() ? "" : "+", static_cast<int>(key));
        return names;
    }
};

// A key map of that name in the user's folder is enough to take the keys away: the flight goes on with the fixed ones,
// and the report names the file.
TEST_F(Controls, AKeyMapThatBindsNoneOfTheGamesActionsIsReported)
{
    write_token_text("iom/eng/game.iom", "io_dev ( 1 0 io_map ( 00010022 nothing_of_ours 0 ) )", 'i', '0');
    const u32 before = test_reports();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(start_flight());
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(test_reports() - before, 1u);
    EXPECT_NE(report.find("iom\\eng\\game.iom binds none of the game's actions"), std::string::npos) << report;
    EXPECT_TRUE(iom_find_device(FIRST_KEYBOARD)) << "the fixed keys";
}

TEST_F(Controls, EveryActionHasAnInputAndNoChordMeansTwoThings)
{
    VirtualJoystick joystick(6);
    ASSERT_TRUE(start_flight("", "-noterrain -dev:nul -e3demo"));
    for (const auto& [code, one] : bindings_of(FIRST_KEYBOARD)) {
        for (const sInputBinding& other : iom_find_device(FIRST_KEYBOARD)->slots[code]) {
            const bool exclusive = (one.modifiers & other.modifiers) >> 8 & (one.modifiers ^ other.modifiers);
            const bool in_movies =
                one.action->symbol->name == "stop_video" || other.action->symbol->name == "stop_video";
            EXPECT_TRUE(exclusive || in_movies || one.action == other.action) << one.action->symbol->name;
        }
    }

    ASSERT_TRUE(bind_replay_controls(true));
    std::set<const sInputAction*> bound;
    for (const sDeviceAddress& device : {FIRST_KEYBOARD, FIRST_JOYSTICK, FIRST_MOUSE}) {
        for (const auto& [code, binding] : bindings_of(device))
            bound.insert(binding.action);
    }
    for (const sInputAction& action : input_map.actions)
        EXPECT_TRUE(bound.contains(&action)) << action.symbol->name;

    ASSERT_TRUE(bind_replay_controls(false) && bind_game_controls(false) && bind_game_controls(false));
    EXPECT_TRUE(input_map.devices.empty());
    for (const sInputAction& action : input_map.actions)
        EXPECT_TRUE(action.handlers.empty()) << action.symbol->name;
}

TEST_F(Controls, AThrottleTakesTheCollectiveFromTheKeys)
{
    ASSERT_TRUE(start_flight());
    EXPECT_TRUE(keyboard_collective);

    VirtualJoystick joystick(6);
    ASSERT_TRUE(chord({Key::LeftCtrl, Key::R}) && run_frames());
    EXPECT_FALSE(keyboard_collective);

    game_options.reverse_collective = true;
    joystick.set_axis(INPUT_AXIS_X, -32768);
    joystick.set_axis(INPUT_AXIS_Y, 32767);
    joystick.set_axis(INPUT_AXIS_Z, 16384);
    joystick.set_axis(INPUT_AXIS_RZ, 8192);
    run_frames();
    EXPECT_FLOAT_EQ(input_roll, -0.50000763f);
    EXPECT_FLOAT_EQ(input_pitch, 0.49999237f);
    EXPECT_NEAR(input_collective, -0.25f, 1e-4f);
    EXPECT_NEAR(input_yaw, 0.125f, 1e-4f);
}

TEST_F(Controls, AHeldTriggerIsANewPressOnlyOnce)
{
    ASSERT_TRUE(start_flight());
    press(Key::Space);
    ASSERT_TRUE(run_until([] { return fire_request; }, 0.1));
    EXPECT_TRUE(fire_new_press);
    fire_request = fire_new_press = false;
    run_frames();
    EXPECT_TRUE(fire_request && !fire_new_press);
}

TEST_F(Controls, TheHatAndTheKeysSteerTheViewFasterWithShift)
{
    VirtualJoystick joystick;
    ASSERT_TRUE(start_flight());
    sMobileCamera& camera = *main_camera_object();
    camera.view_mode = ViewMode::Dropped;
    const auto turn_in_a_second = [&] {
        run_frames();
        const float before = camera.angles.yaw;
        run_seconds(1);
        return camera.angles.yaw - before;
    };
    joystick.set_hat(0, VirtualJoystick::RIGHT);
    EXPECT_NEAR(turn_in_a_second(), -0.1f, 0.01f);

    joystick.set_hat(0, 0);
    for (const Key key : {Key::LeftCtrl, Key::RightShift, Key::Left})
        press(key);
    EXPECT_NEAR(turn_in_a_second(), 1.1f, 0.01f);
    release(Key::RightShift);
    EXPECT_NEAR(turn_in_a_second(), 0.1f, 0.01f);
}

TEST_F(Controls, TheDevelopersKeysStayWithinTheirRanges)
{
    ASSERT_TRUE(start_flight("", "-noterrain -dev:nul -tod:23.75 -ambient:0.98"));
    game_options.terrain_error_tolerance = 10.0f;
    chord({Key::LeftCtrl, Key::LeftShift, Key::T});
    chord({Key::LeftCtrl, Key::LeftShift, Key::O});
    chord({Key::LeftCtrl, Key::LeftShift, Key::Delete});
    chord({Key::LeftCtrl, Key::Insert});
    EXPECT_EQ(game_settings.time_of_day, 900.0f);
    EXPECT_EQ(game_settings.ambient_light, 1.0f);
    EXPECT_FLOAT_EQ(game_options.terrain_error_tolerance, 0.2f);
}

TEST_F(Controls, TheWeatherKeysMakeRainOrSnowFallAndStopIt)
{
    ASSERT_TRUE(start_flight("", "-dev:nul -no_sound"));
    ASSERT_EQ(list_selection_kind(world_env), PrecipitationKind::None) << "the usual environment is clear";
    const std::pair<Key, PrecipitationKind> KEYS[] = {{Key::Digit8, PrecipitationKind::Rain},
                                                      {Key::Digit9, PrecipitationKind::Snow},
                                                      {Key::Digit7, PrecipitationKind::None},
                                                      {Key::Digit8, PrecipitationKind::Rain}};
    for (const auto& [key, falls] : KEYS) {
        chord({Key::LeftCtrl, Key::LeftShift, key});
        EXPECT_EQ(list_selection_kind(world_env), falls) << static_cast<int>(key);
    }
    EXPECT_EQ(world_env->precipitations.size(), 2u) << "each kind is fetched only once";
    EXPECT_TRUE(run_frames(3));
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(Controls, TheDebugKeysHurtKillAndMendThePlayersHelicopter)
{
    ASSERT_TRUE(start_flight("", "-noterrain -dev:nul -no_sound -mission:first"));
    sHelis& heli = *player_heli_object();
    const auto damaged = [&] {
        return std::ranges::count_if(vorlak_damage(heli)->components,
                                     [](const sComponentDamage& part) { return part.amount > 0.0f; });
    };
    chord({Key::LeftCtrl, Key::LeftShift, Key::Digit5});
    EXPECT_GT(damaged(), 0);
    EXPECT_TRUE(heli.is_alive());
    chord({Key::LeftCtrl, Key::LeftShift, Key::Digit6});
    EXPECT_FALSE(heli.is_alive());
    chord({Key::LeftCtrl, Key::LeftShift, Key::R});
    EXPECT_TRUE(heli.is_alive());
    EXPECT_EQ(damaged(), 0);
}

TEST_F(Controls, ThePlaybacksViewKeyStepsThroughItsThreeViews)
{
    ASSERT_TRUE(start_flight("", "-noterrain -dev:nul -no_sound -mission:first -record:views") && run_frames(5));
    replay_set_state(ReplayState::Idle);
    game_settings.replay_request = ReplayState::Playing;
    ASSERT_TRUE(game_restart_mission() && run_frames());
    ASSERT_EQ(replay_state(), ReplayState::Playing);
    for (const ViewMode view : {ViewMode::Chase, ViewMode::GroundUnit, ViewMode::Inside, ViewMode::Chase}) {
        chord({Key::V});
        EXPECT_EQ(main_camera_object()->view_mode, view);
    }

    // A playback that starts over steps from its first view again.
    replay_set_state(ReplayState::Idle);
    ASSERT_TRUE(game_restart_mission() && run_frames());
    ASSERT_EQ(replay_state(), ReplayState::Playing);
    chord({Key::V});
    EXPECT_EQ(main_camera_object()->view_mode, ViewMode::Chase);
}

// The buttons of game.iom's joystick, with a gamepad's shoulder buttons for the collective where there is no throttle.
TEST_F(Controls, TheJoysticksButtonsDoTheirJobs)
{
    VirtualJoystick gamepad(2);
    ASSERT_TRUE(start_flight("", "-dev:nul -no_sound -mission:first"));
    ASSERT_TRUE(keyboard_collective);
    const sHelis& heli = *player_heli_object();
    const sWeaponSystem& weapons = *weapon_system_object(heli.weapon_system);
    ASSERT_TRUE(chord({Key::Backspace}) && weapons.armed);
    const struct {
        int button;
        std::function<double()> reading;
    } BUTTONS[] = {
        {0, [&] { return handle_send(player_heli, Ammo, weapons.current_slot); }},
        {1, [&] { return weapons.current_slot; }},
        {3, [&] { return heli.flare_count; }},
        {5, [] { return cockpit_instrument_state()->collective; }},
        {4, [] { return cockpit_instrument_state()->collective; }},
    };
    for (const auto& [button, reading] : BUTTONS) {
        const double before = reading();
        gamepad.set_button(button, true);
        run_seconds(0.3);
        gamepad.set_button(button, false);
        run_frames();
        EXPECT_NE(reading(), before) << "button " << button;
    }
}

// Without a sun in the sky the scene has a light of its own, which the mouse turns while a Shift key is held.
TEST_F(Controls, TheMouseWithShiftTurnsTheScenesLight)
{
    ASSERT_TRUE(start_flight());
    const auto light = [] { return light_primary()->params.direction; };
    const Vec3 before = light();
    move_mouse(100, 50);
    run_frames();
    EXPECT_EQ(light(), before) << "the mouse alone";
    press(Key::LeftShift);
    run_frames();
    move_mouse(100, 50);
    run_frames();
    release(Key::LeftShift);
    EXPECT_NE(light(), before);
}

// While the front end's options stand over a suspended flight, the flight's keys wait for it to come back.
TEST_F(Controls, TheFlightsKeysRestWhileTheFrontEndStandsOverIt)
{
    ASSERT_TRUE(start_flight("", "-noterrain -dev:nul -no_sound -mission:first"));
    chord({Key::F10});
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::FrontEnd; }, 2.0));
    for (const auto& keys : std::vector<std::vector<Key>>{
             {Key::E}, {Key::P}, {Key::F2}, {Key::LeftCtrl, Key::LeftShift, Key::F11}, {Key::LeftCtrl, Key::R}})
        chord(keys);
    EXPECT_EQ(game_get_mode(), GameMode::FrontEnd);
    EXPECT_EQ(player_heli_object()->engines.state, EngineState::Off);
    EXPECT_EQ(main_camera_object()->view_mode, ViewMode::Inside);
    EXPECT_FALSE(game_state.paused || game_state.restart_requested);
}

// While a recording plays, the keys look around and the stick or Escape end it; Enter, or a button, flies on.
TEST_F(Controls, ThePlaybacksKeysLookAroundAndTheStickOrAButtonEndsIt)
{
    VirtualJoystick joystick;
    ASSERT_TRUE(start_flight("", "-noterrain -dev:nul -no_sound -mission:first -record:keys") && run_seconds(20));
    const auto play_back = [&] {
        replay_set_state(ReplayState::Idle);
        game_settings.replay_request = ReplayState::Playing;
        return game_restart_mission() && run_frames() && replay_state() == ReplayState::Playing;
    };
    ASSERT_TRUE(play_back());
    const sMobileCamera& camera = *main_camera_object();
    const auto view = [&] { return static_cast<double>(camera.view_mode); };
    const auto orbit = [&] { return camera.orbit_yaw * 100 + camera.orbit_distance; };
    using enum Key;
    expect_changes({
        {{F9}, view},
        {{Left}, orbit, AFTER, 0.3},
        {{PageDown}, orbit, AFTER, 0.3},
        {{F2}, view},
        {{F1}, view},
        {{Pad4}, [] { return cockpit_get()->head.goal.yaw; }, AFTER, 0.3},
        {{Home}, [] { return cockpit_get()->head.goal.yaw; }},
    });
    EXPECT_EQ(replay_state(), ReplayState::Playing);

    joystick.set_button(0, true);
    run_frames(2);
    joystick.set_button(0, false);
    EXPECT_EQ(replay_state(), ReplayState::Idle) << "the flight goes on from here";

    // Each asks whether to leave; the answer no goes back to the flight.
    for (const bool by_stick : {false, true}) {
        ASSERT_TRUE(play_back());
        joystick.set_axis(INPUT_AXIS_X, 13107);  // no further than a hand that rests on it
        run_frames();
        EXPECT_EQ(gui_flight_request, FlightRequest::None);
        if (by_stick)
            joystick.set_axis(INPUT_AXIS_X, 13108);
        else
            chord({Escape});
        ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::FrontEnd; }, 1.0)) << by_stick;
        joystick.set_axis(INPUT_AXIS_X, 0);
        tap(Escape);
        ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::Flight; }, 1.0));
    }
}

// Each key changes what it is there for, in a flight of the first mission.
TEST_F(Controls, EveryKeyOfTheCockpitTheViewsAndTheGunnerDoesItsJob)
{
    ASSERT_TRUE(start_flight("", "-dev:nul -no_sound -mission:first"));
    const sVorlak& heli = *vorlak_object(player_heli);
    const sMobileCamera& camera = *main_camera_object();
    const sWeaponSystem& weapons = *weapon_system_object(heli.weapon_system);
    const auto page = [](u32 display) {
        const std::optional<sMfdSelection> shown = mfd_get_page(display);
        return shown ? shown->page * 10000.0 + shown->state * 100.0 + shown->mode : -1.0;
    };
    using enum Key;
    const struct {
        std::vector<Key> keys;
        std::function<double()> reading;
        double seconds = 0;  // held, beyond the frame in which it goes down
    } KEYS[] = {
        {{L}, [&] { return heli.spotlight.on; }},
        {{LeftShift, L}, [&] { return heli.nav_lights_on; }},
        {{I}, [] { return infrared_view; }},
        {{I}, [] { return infrared_view; }},
        {{F3}, [&] { return static_cast<double>(camera.view_mode); }},
        {{F5}, [&] { return static_cast<double>(camera.view_mode); }},
        {{F11}, [&] { return camera.orbit_target; }},
        {{LeftCtrl, F12}, [&] { return camera.orbit_target; }},
        {{F1}, [&] { return static_cast<double>(camera.view_mode); }},
        {{LeftCtrl, Q}, [&] { return page(0); }},
        {{LeftShift, LeftBracket}, [&] { return page(0); }},
        {{LeftBracket}, [&] { return page(0); }},
        {{LeftCtrl, LeftBracket}, [&] { return page(0); }},
        {{LeftCtrl, LeftShift, LeftBracket}, [&] { return page(0); }},
        {{RightBracket}, [&] { return page(1); }},
        {{Semicolon}, [&] { return page(2); }},
        {{Apostrophe}, [&] { return page(3); }},
        {{Q}, [] { return radar_shows_friendlies; }},
        {{LeftShift, Q}, [] { return radar_shows_labels; }},
        {{LeftShift, H}, [] { return cockpit_set_view_mode(COCKPIT_QUERY); }},
        {{LeftCtrl, H}, [] { return cockpit_light_colour(HudLight::Text); }},
        {{LeftCtrl, Minus}, [] { return cockpit_light_colour(HudLight::Text); }, 0.5},
        {{LeftCtrl, LeftShift, Minus}, own_light_level, 0.5},
        {{LeftShift, U}, [] { return hud_shows_radar; }},
        {{LeftShift, C}, [] { return handle_send(cockpit_object, Cockpit_Set_Mode, COCKPIT_QUERY); }},
        {{LeftShift, Backslash}, [] { return wipers_intermittent; }},
        {{Backslash}, [] { return cockpit_instrument_state()->wipers; }},
        {{K}, [&] { return static_cast<double>(gunner_object(heli.gunner)->preference); }},
        {{J}, [&] { return static_cast<double>(gunner_object(heli.gunner)->preference); }},
        {{Y}, [&] { return static_cast<double>(gunner_object(heli.gunner)->preference); }},
        {{LeftShift, O}, [&] { return gunner_object(heli.gunner)->waits_for_orders; }},
        {{B}, [&] { return weapons.burst_size; }},
        {{LeftShift, B}, [&] { return weapons.aim_flags; }},
        {{O}, [&] { return weapons.officer_fires; }},
    };
    for (const auto& [keys, reading, seconds] : KEYS) {
        const double before = reading();
        for (const Key key : keys)
            press(key);
        run_seconds(seconds);
        chord(keys);
        EXPECT_NE(reading(), before) << testing::PrintToString(keys);
    }

    press(Key::Tab);
    run_frames();
    EXPECT_TRUE(hud_shows_scores) << "while it is held";
    release(Key::Tab);
    run_frames();
    EXPECT_FALSE(hud_shows_scores);
    EXPECT_EQ(test_reports(), 0u);
}

// The rest of the flight's keys, each by what it changes: once it has gone up, or while it is held down. Their
// neighbours in the input map (the other radio channels, the other displays) are made by the same lines.
TEST_F(Controls, EveryOtherKeyOfTheFlightDoesItsJob)
{
    ASSERT_TRUE(start_flight("", "-dev:nul -no_sound -mission:first"));
    ASSERT_TRUE(chord({Key::E}) && run_until([] { return player_heli_object()->engines_running(); }, 60));
    const sHelis& heli = *player_heli_object();
    const sMobileCamera& camera = *main_camera_object();
    const auto view = [&] { return static_cast<double>(camera.view_mode); };
    const auto head = [] { return cockpit_get()->head.goal.yaw * 100 + cockpit_get()->head.goal.pitch; };
    const auto stick = [](float sInstrumentState::*lever) {
        return [lever] { return static_cast<double>(cockpit_instrument_state()->*lever); };
    };
    const auto autopilot = [] { return static_cast<double>(get_autopilot_mode()); };
    using enum Key;
    expect_changes({
        {{U}, autopilot},
        {{U}, autopilot},
        {{Up}, stick(&sInstrumentState::stick_pitch), HELD, 0.3},
        {{Down}, stick(&sInstrumentState::stick_pitch), HELD, 0.3},
        {{Left}, stick(&sInstrumentState::stick_roll), HELD, 0.3},
        {{Right}, stick(&sInstrumentState::stick_roll), HELD, 0.3},
        {{A}, stick(&sInstrumentState::pedals), HELD, 0.3},
        {{X}, stick(&sInstrumentState::pedals), HELD, 0.3},
        {{Minus}, stick(&sInstrumentState::collective), AFTER, 0.5},
        {{Equals}, stick(&sInstrumentState::collective), AFTER, 0.5},
        {{F2}, view},
        {{F4}, view},
        {{F8}, [] { return drop_view.stored; }},
        {{F8}, view},
        {{F9}, [] { return ground_unit_view; }},
        {{LeftShift, F11}, [&] { return camera.orbit_target; }},
        {{LeftCtrl, F11}, [&] { return camera.orbit_target; }},
        {{F12}, [&] { return camera.orbit_target; }},
        {{LeftShift, F12}, [&] { return camera.orbit_target; }},
        {{End}, [&] { return camera.heli_cursor; }},
        {{LeftShift, End}, [&] { return camera.heli_cursor; }},
        {{F1}, view},
        {{LeftCtrl, Left}, head, AFTER, 0.3},
        {{Home}, head},
        {{LeftCtrl, Up}, head, AFTER, 0.3},
        {{Pad5}, head},
        {{PageUp}, [] { return cockpit_get()->head.zoom; }, AFTER, 0.5},
        {{PageDown}, [] { return cockpit_get()->head.zoom; }, AFTER, 0.5},
        {{Comma}, head, HELD},
        {{Slash}, head, HELD},
        {{LeftShift, Slash}, head, HELD},
        {{Pad9}, head, HELD},
        {{LeftShift, Comma}, view},
        {{F1}, view},
        {{LeftCtrl, Period}, view},
        {{F1}, view},
        {{LeftCtrl, L}, [] { return cockpit_own_light_switch(COCKPIT_QUERY); }},
        {{LeftCtrl, Minus}, [] { return cockpit_light_colour(HudLight::Text); }, AFTER, 0.5},
        {{LeftCtrl, Equals}, [] { return cockpit_light_colour(HudLight::Text); }, AFTER, 0.5},
        {{LeftCtrl, LeftShift, Minus}, own_light_level, AFTER, 0.5},
        {{LeftCtrl, LeftShift, Equals}, own_light_level, AFTER, 0.5},
        {{LeftCtrl, G}, [] { return files_list("", ".pcx").size(); }},
        {{LeftCtrl, LeftShift, U}, [] { return game_settings.world_update; }},
        {{LeftCtrl, LeftShift, U}, [] { return game_settings.world_update; }},
        {{LeftCtrl, I}, [] { return game_settings.ambient_light; }},
    });

    // Those that want the helicopter off the ground.
    press(Key::W);
    ASSERT_TRUE(run_until([&] { return heli.height() > 40; }, 30));
    release(Key::W);
    expect_changes({
        {{H}, autopilot},
        {{G}, [&] { return heli.gear_up; }},
        {{LeftCtrl, E}, [&] { return vorlak_object(heli.handle)->eject_object; }},
    });
    EXPECT_EQ(test_reports(), 0u);
}

// The gunner's and the target's keys, with a tank ahead.
TEST_F(Controls, TheTargetKeysFindTheTankAheadAndLookAtIt)
{
    ASSERT_TRUE(start_flight(
        "KR_Vorlak ( KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( Player ) KR_Shape ( skarn.s ) KR_Position ( 0 0 0 ) "
        "KR_Common ( KR_Common_Category ( VORLAK ) KR_Side ( FRIENDLY ) ) ) ) KR_Weapon_System ( Anti-Armor ) ) ) "
        "KR_Mobile ( KR_World ( KR_ObjName ( Tank ) KR_Shape ( tank.s ) KR_Position ( 0 0 900 ) "
        "KR_Common ( KR_Common_Category ( BATTLE_TANK ) KR_Side ( ENEMY ) ) ) ) "
        "KR_Mobile ( KR_World ( KR_ObjName ( Truck ) KR_Shape ( tank.s ) KR_Position ( 100 0 800 ) "
        "KR_Common ( KR_Common_Category ( BATTLE_TANK ) KR_Side ( ENEMY ) ) ) ) "));
    const sHelis& heli = *player_heli_object();
    const sGunner& gunner = *gunner_object(heli.gunner);
    const sMobileCamera& camera = *main_camera_object();
    const auto view = [&] { return static_cast<double>(camera.view_mode); };
    const auto target = [&] { return heli.gun_target; };
    using enum Key;
    expect_changes({
        {{T}, target},
        {{T}, target},
        {{LeftShift, T}, target},
        {{LeftCtrl, T}, [&] { return gunner.offers_friendlies; }},
        {{LeftShift, R}, [&] { return gunner.holds_target; }},
        {{F6}, view},
        {{F1}, view},
        {{V}, view},
        {{LeftShift, V}, target},
        {{LeftCtrl, V}, target},
    });
    EXPECT_EQ(camera.view_mode, ViewMode::Padlock);
    EXPECT_EQ(camera.follow, heli.gun_target);
}

// The colour key counts its presses, so a mission that starts amber again goes on from the colour after the last one.
TEST_F(Controls, TheHudColourKeyStepsThroughItsColoursAcrossMissions)
{
    constexpr Colour COLOURS[] = {HUD_DEFAULT_COLOUR, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    const auto shown = [] { return cockpit_light_colour(HudLight::Text) | COLOUR_ALPHA_MASK; };
    const auto after = [&](Colour colour) {
        const size_t index = std::ranges::find(COLOURS, colour) - std::begin(COLOURS);
        return COLOURS[(index + 1) % std::size(COLOURS)];
    };
    ASSERT_TRUE(start_flight("", "-noterrain -dev:nul -no_sound -mission:first"));
    chord({Key::LeftCtrl, Key::H});
    Colour last = shown();
    ASSERT_TRUE(std::ranges::count(COLOURS, last));
    for (int press = 0; press < 5; ++press) {
        chord({Key::LeftCtrl, Key::H});
        EXPECT_EQ(shown(), after(last));
        last = shown();
    }
    while (last == HUD_DEFAULT_COLOUR) {  // which a key that began again would also come to
        chord({Key::LeftCtrl, Key::H});
        last = shown();
    }
    ASSERT_TRUE(game_restart_mission() && run_frames());
    cockpit_set_light_colour(HudLight::All, HUD_DEFAULT_COLOUR);
    chord({Key::LeftCtrl, Key::H});
    EXPECT_EQ(shown(), after(last)) << "the key does not begin again with the mission";
}

TEST_F(Controls, TheGroupsAndTheDamageOverlaysHaveAKeyEach)
{
    ASSERT_TRUE(start_flight("", "-noterrain -dev:nul"));
    EXPECT_FALSE(show_damage_status) << "the damage page is for developers only";
    chord({Key::LeftCtrl, Key::LeftShift, Key::B});
    EXPECT_TRUE(show_damage_status);
    EXPECT_FALSE(show_group_status);
    chord({Key::LeftCtrl, Key::LeftShift, Key::G});
    chord({Key::LeftCtrl, Key::LeftShift, Key::B});
    EXPECT_FALSE(show_damage_status);
    EXPECT_TRUE(show_group_status);
    show_group_status = false;
}

TEST_F(Controls, EscapeLeavesEvenAPausedFlight)
{
    ASSERT_TRUE(start_flight("", "-noterrain"));
    ASSERT_TRUE(chord({Key::P}) && chord({Key::PrintScreen}));
    EXPECT_FALSE(message_line_text().empty());
    EXPECT_EQ(files_list("", ".pcx").size(), 1u) << "numbered on from the pictures of other flights";
    chord({Key::Escape});
    EXPECT_FALSE(run_frames() && game_get_mode() == GameMode::Flight);
}

TEST_F(Controls, ChatTakesTheKeyboardUntilTheLineIsSent)
{
    ASSERT_TRUE(start_flight());
    chord({Key::LeftCtrl, Key::Enter});
    EXPECT_FALSE(chat_active);

    StandInSession session;
    chord({Key::LeftCtrl, Key::Enter});
    type_text("\bhelp\blo\r" + std::string(70, '!'));
    chord({Key::Space});
    EXPECT_FALSE(fire_request);
    type_text("`");
    run_frames();
    ASSERT_EQ(session.sent.size(), 1u);
    const std::string sent(reinterpret_cast<const char*>(session.sent[0].bytes.data()), session.sent[0].bytes.size());
    EXPECT_NE(sent.find("hello" + std::string(58, '!')), sent.npos);
    EXPECT_EQ(std::ranges::count(sent, '!'), 58);

    chord({Key::P});
    EXPECT_FALSE(game_state.paused);
    press(Key::Space);
    EXPECT_TRUE(run_until([] { return fire_request; }, 0.1));
}

// A slow frame reads the key after the first letters have come: they are the line's, and those before the key are not.
TEST_F(Controls, ChatKeepsWhatIsTypedInTheFrameThatOpensIt)
{
    ASSERT_TRUE(start_flight());
    StandInSession session;
    type_text("no");
    press(Key::LeftCtrl);
    press(Key::Enter);
    type_text("\rhel");
    release(Key::Enter);
    type_text("lo");
    release(Key::LeftCtrl);
    run_frames();
    ASSERT_TRUE(chat_active);
    EXPECT_EQ(chat_line, "hello");
    type_text("`");
    run_frames();
    EXPECT_FALSE(chat_active);
}

}  // namespace
