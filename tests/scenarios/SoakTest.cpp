// Every shipped mission left to the autopilot for ten minutes (for two and a half under the sanitizers), the real
// program flying one, and three won from the keyboard.
#include <algorithm>
#include <array>
#include <cmath>

#include <gmock/gmock.h>

#include "Platform/Files.h"
#include "Source/Core/GameState.h"
#include "Source/Mission/Objectives.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/View/MessageLine.h"
#include "Source/World/Geometry.h"
#include "Source/World/Mobile.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Game.h"
#include "tests/Support/KeyboardPilot.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Sandbox.h"
#include "tests/Support/ShippedMissions.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
// The sanitizers run the game several times slower: there each mission flies a quarter of the soak.
constexpr double SOAK_SECONDS = 150;
#else
constexpr double SOAK_SECONDS = 600;
#endif
constexpr double LONG_FRAME = 0.25;  // the simulation steps no further than this in one frame

std::string flight_options(const sShippedMission& mission)
{
    const std::string_view world = area_world_file(mission.area);
    return fmt::format("-skipgui -nomovie -appstop -no_sound -dev:nul -world:{} -area:{} -mission:{}",
                       world.substr(0, world.find('.')), area_option(mission.area), mission.name);
}

// The first name of what has lost its place or its speed to a NaN, or nothing.
std::string first_unsound_object()
{
    for (const Handle handle : world_db->actives.handles()) {
        const sWorld* object = world_object(handle);
        const Vec3 velocity = object ? object_velocity(*object) : Vec3{};
        const float sum = object ? object->position.x + object->position.y + object->position.z : 0;
        if (!std::isfinite(sum) || !std::isfinite(velocity.x + velocity.y + velocity.z))
            return std::string(object->name());
    }
    return "";
}

class Soak : public GameTest, public testing::WithParamInterface<sShippedMission> {};

}  // namespace

TEST_P(Soak, MinutesOnTheAutopilotRaiseNoReportAndNoNaN)
{
    ASSERT_TRUE(start(flight_options(GetParam())) && run_frames(2));
    ASSERT_TRUE(player_heli_object());
    tap(Key::E);
    ASSERT_TRUE(run_until([] { return player_heli_object()->engines.rotor_speed >= 1.0f; }, 60));
    tap(Key::U);
    ASSERT_TRUE(run_frames());
    EXPECT_EQ(get_autopilot_mode(), AutopilotMode::Autopilot);

    frame_time = LONG_FRAME;
    const float end = game_state.sim_time + static_cast<float>(SOAK_SECONDS);
    while (game_state.sim_time < end && run_seconds(10))
        ASSERT_EQ(first_unsound_object(), "") << "at " << game_state.sim_time << " s";
    EXPECT_GE(game_state.sim_time, end);
    EXPECT_EQ(test_reports(), 0u);
}

INSTANTIATE_TEST_SUITE_P(ShippedMissions, Soak, testing::ValuesIn(shipped_missions()), shipped_mission_name);

// The soak, the winning and instant action take their missions from the built game: its sets must offer only what it
// ships, in the area of the set.
TEST_F(Soak, TheMissionSetsOfferOnlyShippedMissionsOfTheirArea)
{
    ASSERT_THAT(shipped_missions(), testing::SizeIs(testing::Ge(8u)));
    ASSERT_TRUE(start("-appstop -nomovie -no_sound -dev:nul") && run_frames(2));
    for (const auto& set_files : {COMBAT_SET_FILES, INSTANT_SET_FILES}) {
        for (const Area area : {Area::Bel, Area::Taj}) {
            const std::string_view set_file = set_files[area == Area::Bel ? 0 : 1];
            const MissionSet missions = mission_set_read(set_file, false);
            EXPECT_FALSE(missions.empty()) << set_file;
            for (const auto& entry : missions) {
                EXPECT_TRUE(files_exist("data/eng/" + entry->mission_file)) << set_file << ": " << entry->mission_file;
                EXPECT_EQ(shipped_mission(mission_stem(entry->mission_file)).area, area) << entry->mission_file;
                EXPECT_EQ(entry->area, static_cast<i32>(area)) << set_file << ": " << entry->mission_file;
            }
        }
    }
    EXPECT_EQ(test_reports(), 0u);
}

// The program itself, as a player starts it: it flies until a grabbed frame shows that a hundred have gone by, and
// then ends cleanly on the signal that a window manager or a shell sends.
TEST(Program, FliesAShippedMissionAndEndsCleanly)
{
    const sCommandResult result =
        run_command("timeout -k 5 60 Quelm -worldlog -pjrecord:shot,100,102 " + flight_options(shipped_mission("first"))
                    + " & while [ ! -e shot00101.pcx ] && kill -0 $!; do sleep 0.05; done; kill -TERM $!; wait $!");
    EXPECT_EQ(result.exit_code, 0) << result.output;
    EXPECT_TRUE(user_file_exists("shot00101.pcx"));
    EXPECT_THAT(read_user_file("world.log"), testing::HasSubstr("Starting <first.mis> in <belworld.dat>"));
    EXPECT_THAT(result.output, testing::Not(testing::HasSubstr("Error")));
}

namespace {

// A mission won as a player would win it: up from the pad, by a way round what guards the road if need be, to a place
// short of the targets' guns, and a shot of the chosen weapon at whichever target the target key comes to, every few
// seconds, while the helicopter hovers there.
struct sScriptedWin {
    std::string_view mission;
    Vec3 from_the_pad_to_the_wait;
    std::array<std::string_view, 2> targets;  // the starts of the names of those worth a shot
    std::string_view message;
    float height;                // metres above the ground: clear of the rises between the pad and the wait
    bool faces_targets = false;  // for the weapons that fire ahead, or within the turret's swing
    int weapon_steps = 1;        // presses of the next-weapon key from the gun: 0 keeps the gun
    Vec3 from_the_pad_by = {};   // a place passed on the way, away from guns beside the road; none when zero
};

// The Taj convoy is shot at from the north with the gun, whose turret finds it: from the road's side the village of
// Dara stands in front of it, and from afar only the luck of the rockets' scatter could win it.
const sScriptedWin SCRIPTED_WINS[] = {
    {"first", {1100, 0, 2500}, {"Tank"}, "MISSION ACCOMPLISHED: THE ARMOUR IS STOPPED", 60},
    {"bel_c01", {3200, 0, 3500}, {"Tank1", "Gun1"}, "MISSION ACCOMPLISHED: THE BRIDGE IS OPEN TO US", 60},
    {"taj_c02",
     {8250, 0, -565},
     {"Tanker1", "Escort1"},
     "MISSION ACCOMPLISHED: THE ESCORT IS SILENT",
     150,
     true,
     0,
     {4000, 0, 2000}},
};

class ScriptedPlay : public GameTest, public testing::WithParamInterface<sScriptedWin> {
protected:
    static constexpr float BETWEEN_SHOTS = 3;

    static sHelis& heli() { return *player_heli_object(); }

    // True once `done` holds, false when the limit passes or the helicopter is lost first.
    bool fly_until(const Vec3& place, double limit, const auto& done)
    {
        const float deadline = game_state.sim_time + static_cast<float>(limit);
        while (!done() && game_state.sim_time < deadline && heli().is_alive()) {
            const sWorld* target =
                GetParam().faces_targets && aims_at_a_target() ? world_object(heli().gun_target) : nullptr;
            pilot.steer(place, GetParam().height, target ? target->position : place);
            run_seconds(KeyboardPilot::LOOK_INTERVAL);
        }
        return done();
    }

    void hit(Key key)
    {
        press(key);
        run_frames(2);
        release(key);
        run_frames(2);
    }

    static i32 rounds_left()
    {
        i32 rounds = 0;
        for (const sWeaponSlot& slot : weapon_system_object(heli().weapon_system)->slots())
            rounds += slot.shots_left;
        return rounds;
    }

    static bool aims_at_a_target()
    {
        const sWorld* target = world_object(heli().gun_target);
        if (!target || !target->is_alive())
            return false;
        return std::ranges::any_of(GetParam().targets, [&](std::string_view start) {
            return !start.empty() && target->name().starts_with(start);
        });
    }

    // One look of the gunner's, between two of the pilot's: the trigger let go, the target key or a shot.
    void shoot_at_targets()
    {
        if (std::exchange(firing_, false))
            release(Key::Space);
        else if (game_state.sim_time < next_shot_)
            return;
        else if (!aims_at_a_target())
            tap(Key::T);
        else {
            press(Key::Space);
            firing_ = true;
            next_shot_ = game_state.sim_time + BETWEEN_SHOTS;
        }
    }

    KeyboardPilot pilot;
    bool firing_ = false;
    float next_shot_ = 0;
};

}  // namespace

TEST_P(ScriptedPlay, TheMissionIsWonFromTheKeyboard)
{
    ASSERT_TRUE(start(flight_options(shipped_mission(GetParam().mission)) + " -farclip:50") && run_frames(2));
    hit(Key::E);
    ASSERT_TRUE(run_until([] { return heli().engines.rotor_speed >= 1.0f; }, 60));
    const Vec3 pad = heli().position, wait = pad + GetParam().from_the_pad_to_the_wait;
    if (const Vec3 by = pad + GetParam().from_the_pad_by; by != pad) {
        ASSERT_TRUE(fly_until(by, 300, [&] { return flat_distance(heli().position, by) < 200; }));
    }
    ASSERT_TRUE(fly_until(wait, 300, [&] { return flat_distance(heli().position, wait) < 100; }));

    hit(Key::Backspace);
    for (int step = 0; step < GetParam().weapon_steps; ++step)
        hit(Key::Enter);
    const i32 rounds = rounds_left();
    const bool won = fly_until(wait, 400, [&] {
        shoot_at_targets();
        return mission_score.status == MissionStatus::Succeeded;
    });
    EXPECT_TRUE(won) << "at " << game_state.sim_time << " s";
    EXPECT_LT(rounds_left(), rounds) << "won by the player's own shots";
    EXPECT_TRUE(heli().is_alive());
    EXPECT_EQ(message_line_text(), GetParam().message);
    EXPECT_EQ(test_reports(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Missions, ScriptedPlay, testing::ValuesIn(SCRIPTED_WINS),
                         [](const auto& row) { return std::string(row.param.mission); });
