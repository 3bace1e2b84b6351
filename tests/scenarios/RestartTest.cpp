// A mission started again, with Ctrl+R or from the menu after a flight, begins as it began the first time.
#include <map>

#include <fmt/core.h>

#include "Source/Campaign/FlightRoster.h"
#include "Source/Cockpit/Cockpit.h"
#include "Source/Cockpit/Hud.h"
#include "Source/Cockpit/Mfd.h"
#include "Source/Core/ControlWords.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Screen.h"
#include "Source/Mission/Objectives.h"
#include "Source/Object/Ground/Grunit.h"
#include "Source/Object/Gunnery/Gunner.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/Object/Heli/Vorlak/Hits.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/View/Camera.h"
#include "Source/View/SceneLights.h"
#include "Source/World/Damage.h"
#include "Source/World/Ground.h"
#include "Source/World/WorldDb.h"
#include "Source/World/WorldSymbols.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"

namespace {

using Picture = std::map<std::string, std::string>;

constexpr float DESTROYS_ANYTHING = 10000.0f;

class Restart : public GameTest {
protected:
    static sVorlak& heli() { return *vorlak_object(player_heli); }

    // Handles change from one flight to the next; names do not.
    static std::string name_of(Handle handle)
    {
        const sWorld* object = world_object(handle);
        return handle == player_heli ? "the player" : object && object->symbol ? std::string(object->symbol->name) : "";
    }

    static sWorld* first_in_mission(const auto& wanted)
    {
        for (const Handle handle : world_db->actives) {
            if (sWorld* object = world_object(handle); object && handle != player_heli && wanted(handle))
                return object;
        }
        return nullptr;
    }

    // The first of the mission's enemy units and of its friendly helicopters, which the flight below destroys.
    void choose_victims()
    {
        const sWorld* enemy =
            first_in_mission([](Handle unit) { return grunit_object(unit) && object_get_side(unit) == Side::Enemy; });
        const sWorld* friendly = first_in_mission(
            [](Handle other) { return vorlak_object(other) && object_get_side(other) == Side::Friendly; });
        ASSERT_TRUE(enemy && friendly);
        enemy_name = name_of(enemy->handle);
        wingman_name = name_of(friendly->handle);
        ASSERT_FALSE(enemy_name.empty() || wingman_name.empty());
    }

    static std::string state_of(std::string_view name)
    {
        const sWorld* object = world_object(world_find_object(name));
        const sHelis* heli = object ? heli_object(object->handle) : nullptr;
        return fmt::format("{} {}", object && object->is_alive(), heli ? static_cast<int>(heli->fitness) : -1);
    }

    // Everything that the flight below changes.
    Picture picture() const
    {
        const sVorlak& own = heli();
        const sWeaponSystem& weapons = *weapon_system_object(own.weapon_system);
        const sGunner& gunner = *gunner_object(own.gunner);
        const sMobileCamera& camera = *main_camera_object();
        const sCockpit& cockpit = *cockpit_get();
        const auto displays = [] {
            std::string pages;
            for (u32 display = 0; display < MFD_COUNT; ++display)
                pages += fmt::format("{} ", mfd_get_page(display)->page);
            return pages;
        };
        return {
            {"engines",
             fmt::format("{} {} {}", static_cast<int>(own.engines.state), own.engines.power, own.engines.rotor_speed)},
            {"fuel", fmt::format("{}", own.fuel)},
            {"autopilot", fmt::format("{}", static_cast<int>(get_autopilot_mode()))},
            {"damage", fmt::format("{} {}", static_cast<int>(own.fitness), own.has_been_hit)},
            {"gear", fmt::format("{}", own.gear_up)},
            {"lights",
             fmt::format("{} {} {}", own.spotlight.on, own.nav_lights_on, cockpit_own_light_switch(COCKPIT_QUERY))},
            {"flares", fmt::format("{}", own.flare_count)},
            {"weapons", fmt::format("{} {} {} {} {}", weapons.armed, weapons.slot_array[GUN_SLOT].shots_left,
                                    weapons.current_slot, weapons.burst_size, weapons.officer_fires)},
            {"gunner", fmt::format("{} {} {}", static_cast<int>(gunner.preference), gunner.offers_friendlies,
                                   name_of(own.gun_target))},
            {"view", fmt::format("{} {} {} {}", static_cast<int>(camera.view_mode), ground_unit_view,
                                 name_of(camera.follow), flyby_preset)},
            {"unit cursors", fmt::format("{} {}", name_of(camera.side_cursors[static_cast<size_t>(Side::Enemy)]),
                                         name_of(camera.heli_cursor))},
            {"infrared", fmt::format("{} {}", infrared_view, ir_view_wanted)},
            {"cockpit", fmt::format("{}", cockpit.mode)},
            {"displays", displays()},
            {"head-up display", fmt::format("{} {:x} {}", cockpit_set_view_mode(COCKPIT_QUERY),
                                            cockpit_light_colour(HudLight::Text), hud_shows_radar)},
            {"radar switches", fmt::format("{} {}", radar_shows_friendlies, radar_shows_labels)},
            {"paused", fmt::format("{}", game_state.paused)},
            {"enemy", fmt::format("{} {}", state_of(enemy_name), mission_score.combat_score)},
            {"wingman", state_of(wingman_name)},
        };
    }

    bool key(Key key)
    {
        tap(key);
        return run_frames();
    }

    bool chord(Key modifier, Key key)
    {
        press(modifier);
        press(key);
        run_frames();
        release(key);
        release(modifier);
        return run_frames();
    }

    bool hold(Key key, double seconds)
    {
        press(key);
        const bool running = run_seconds(seconds);
        release(key);
        return running && run_frames();
    }

    // Up to a hover on the autopilot, with the crew's, the cockpit's and the view's switches all moved.
    void fly_and_change_everything()
    {
        ASSERT_TRUE(key(Key::E) && run_until([] { return heli().engines.rotor_speed >= 1.0f; }, 60));
        ASSERT_TRUE(hold(Key::W, 4) && run_seconds(3));
        ASSERT_TRUE(key(Key::H) && key(Key::U));
        for (const Key each : {Key::G, Key::L, Key::Backspace, Key::Enter, Key::B, Key::F, Key::Y, Key::T,
                               Key::LeftBracket, Key::Q, Key::I, Key::F5, Key::F5, Key::F11, Key::End})
            ASSERT_TRUE(key(each));
        for (const auto& [modifier, each] : {std::pair{Key::LeftShift, Key::L},
                                             {Key::LeftShift, Key::B},
                                             {Key::LeftCtrl, Key::T},
                                             {Key::LeftShift, Key::Q},
                                             {Key::LeftShift, Key::H},
                                             {Key::LeftCtrl, Key::H},
                                             {Key::LeftShift, Key::U},
                                             {Key::LeftShift, Key::C},
                                             {Key::LeftCtrl, Key::L}})
            ASSERT_TRUE(chord(modifier, each));
        ASSERT_TRUE(hold(Key::Space, 1));
        press(Key::LeftCtrl);
        press(Key::LeftShift);
        ASSERT_TRUE(key(Key::Digit5));  // a hit that no armour stops
        release(Key::LeftShift);
        release(Key::LeftCtrl);
        object_inflict_damage(*world_object(world_find_object(enemy_name)), DESTROYS_ANYTHING, DESTROYS_ANYTHING,
                              player_heli);
        object_inflict_damage(*world_object(world_find_object(wingman_name)), DESTROYS_ANYTHING, DESTROYS_ANYTHING, 0,
                              WHOLE_OBJECT_HIT);
        ASSERT_TRUE(key(Key::F3) && key(Key::F9) && key(Key::P));
    }

    std::string enemy_name, wingman_name;

    // Each line of the picture was changed by the flight, and is back as it was at the start.
    static void expect_as_at_first(const Picture& first, const Picture& changed, const Picture& again)
    {
        for (const auto& [part, value] : first) {
            EXPECT_NE(changed.at(part), value) << part << " was not changed by the flight";
            EXPECT_EQ(again.at(part), value) << part;
        }
    }
};

TEST_F(Restart, CtrlRPutsTheMissionBackAsItBeganAndTheEnginesStartAgain)
{
    ASSERT_TRUE(start("-skipgui -dev:nul -no_sound -farclip:50") && run_frames(2));
    ASSERT_NO_FATAL_FAILURE(choose_victims());
    const Picture first = picture();
    ASSERT_NO_FATAL_FAILURE(fly_and_change_everything());
    const Picture changed = picture();

    ASSERT_TRUE(chord(Key::LeftCtrl, Key::R));
    expect_as_at_first(first, changed, picture());
    EXPECT_NEAR(game_state.sim_time, frame_time, 1e-4);

    ASSERT_TRUE(key(Key::E));
    EXPECT_EQ(heli().engines.state, EngineState::Starting);
    EXPECT_EQ(test_reports(), 0u);
}

class FlightsFromTheMenu : public Restart {
protected:
    struct sPoint {
        int x, y;
    };
    static constexpr sPoint COMBAT_BUTTON = {500, 224}, FLY_COMBAT = {540, 460};

    static std::string_view screen_name()
    {
        const sScreen* screen = obj_as<sScreen>(gui_get_controller()->current_screen, form_Screen);
        return screen ? screen->name.view() : std::string_view();
    }

    bool click(sPoint at)
    {
        point_at(at.x, at.y);
        run_frames();
        tap(MouseButton::Left);
        return run_frames(2);
    }

    bool fly_the_combat_mission()
    {
        return click(FLY_COMBAT) && click(FLY_COMBAT)
               && run_until([] { return game_get_mode() == GameMode::Flight && game_state.mission_live; }, 20)
               && run_frames(2);
    }

    // Escape asks, Y answers; Escape leaves the debriefing for the list of missions.
    bool quit_to_the_missions()
    {
        tap(Key::Escape);
        if (!run_until([] { return game_get_mode() == GameMode::FrontEnd; }, 2))
            return false;
        tap(Key::Y);
        return run_until([] { return screen_name() == "odebrief"; }, 10) && key(Key::Escape) && run_frames()
               && screen_name() == "combat";
    }
};

TEST_F(FlightsFromTheMenu, TheSecondFlightOfAMissionBeginsAsTheFirstDid)
{
    ASSERT_TRUE(start("-appstop -nomovie -dev:nul -no_sound -farclip:50") && run_frames(2));
    ASSERT_TRUE(click(COMBAT_BUTTON) && fly_the_combat_mission());
    ASSERT_NO_FATAL_FAILURE(choose_victims());
    const Picture first = picture();
    ASSERT_NO_FATAL_FAILURE(fly_and_change_everything());
    const Picture changed = picture();
    ASSERT_TRUE(quit_to_the_missions() && fly_the_combat_mission());
    expect_as_at_first(first, changed, picture());
    EXPECT_EQ(test_reports(), 0u);
}

// As a test may start the game twice: what the first game had on, and the combat mission's flights, are gone from the
// second.
TEST_F(FlightsFromTheMenu, ASecondGameInTheSameProcessBeginsAfresh)
{
    ASSERT_TRUE(start("-appstop -nomovie -dev:nul -no_sound -noterrain") && run_frames(2));
    ASSERT_TRUE(click(COMBAT_BUTTON) && fly_the_combat_mission());
    ASSERT_TRUE(key(Key::E) && run_until([] { return heli().engines_running(); }, 60) && key(Key::U));
    ASSERT_EQ(get_autopilot_mode(), AutopilotMode::Autopilot);

    ASSERT_TRUE(start("-skipgui -dev:nul -no_sound -farclip:50") && run_frames(2));
    EXPECT_NE(world_terrain, nullptr);
    EXPECT_FALSE(flight_roster.flights);
    EXPECT_EQ(get_autopilot_mode(), AutopilotMode::Off);
    ASSERT_NO_FATAL_FAILURE(choose_victims());  // the wingman is there
    ASSERT_TRUE(key(Key::E));
    EXPECT_EQ(heli().engines.state, EngineState::Starting);
    ASSERT_TRUE(run_until([] { return heli().engines_running(); }, 60) && key(Key::U));
    EXPECT_EQ(get_autopilot_mode(), AutopilotMode::Autopilot);
    EXPECT_EQ(test_reports(), 0u);
}

}  // namespace
