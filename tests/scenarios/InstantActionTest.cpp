// Every mission that instant action offers, started from its area's list as the screen would start it: it has a
// briefing, and within two minutes of the start, with the player taking off on the autopilot, the enemy is shooting at
// the player's side.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "SDK/GEN/Base/TimeUnits.h"
#include "Source/Campaign/Briefing.h"
#include "Source/Core/GameState.h"
#include "Source/Mission/MissionSet.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/Object/Weapons/Weapon.h"
#include "Source/World/World.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"
#include "tests/Support/ShippedMissions.h"

namespace {

constexpr float FIGHT_BY = 120;        // seconds after the start
constexpr double LOOK_INTERVAL = 0.1;  // seconds: shorter than any round's flight

std::string_view set_file_of(Area area)
{
    return INSTANT_SET_FILES[area == Area::Taj ? 1 : 0];
}

class InstantActionTest : public GameTest {
protected:
    // The area's list, as the screen reads it.
    MissionSet offered(Area area)
    {
        if (!start("-appstop -nomovie -no_sound -dev:nul") || !run_frames(2))
            return {};
        MissionSet missions = mission_set_read(set_file_of(area), false);
        stop();
        return missions;
    }
};

// The test below takes its missions from the built game's lists: each area's list offers some.
TEST_F(InstantActionTest, TakesEveryMissionOfBothLists)
{
    for (const Area area : {Area::Bel, Area::Taj}) {
        std::vector<std::string> listed, tested;
        for (const auto& entry : offered(area))
            listed.emplace_back(mission_stem(entry->mission_file));
        for (const sShippedMission& mission : instant_missions()) {
            if (mission.area == area)
                tested.emplace_back(mission.name);
        }
        EXPECT_THAT(listed, testing::UnorderedElementsAreArray(tested)) << set_file_of(area);
        EXPECT_FALSE(listed.empty()) << set_file_of(area);
    }
}

class InstantAction : public InstantActionTest, public testing::WithParamInterface<sShippedMission> {
protected:
    // The game's parameters that the screen sets for the entry, as options.
    static std::string flight_options(Area area, const sMissionSetEntry& entry)
    {
        return fmt::format(
            "-skipgui -nomovie -appstop -no_sound -dev:nul -area:{} -world:{} -mission:{} -tod:{} -env:{}",
            area_option(area), mission_stem(area_world_file(area)), mission_stem(entry.mission_file),
            entry.time_of_day / SECONDS_PER_HOUR, mission_stem(entry.world_file));
    }

    const sMissionSetEntry* entry_of(const MissionSet& missions)
    {
        for (const auto& entry : missions) {
            if (mission_stem(entry->mission_file) == GetParam().name)
                return entry.get();
        }
        return nullptr;
    }

    // When a round fired by the enemy is first in the air, if it is.
    void note_enemy_fire()
    {
        for (const Handle handle : world_db->actives.handles()) {
            const sWeapon* round = obj_as<sWeapon>(handle, form_Weapon);
            if (round && object_get_side(round->owner) == Side::Enemy && enemy_fires_at < 0)
                enemy_fires_at = game_state.sim_time;
        }
    }

    float enemy_fires_at = -1;
};

}  // namespace

TEST_P(InstantAction, IsBriefedAndTheEnemyOpensFireWithinTwoMinutesOfTheStart)
{
    const MissionSet missions = offered(GetParam().area);
    const sMissionSetEntry* entry = entry_of(missions);
    ASSERT_TRUE(entry) << "not in " << set_file_of(GetParam().area);
    ASSERT_TRUE(start(flight_options(GetParam().area, *entry)) && run_frames(2));
    EXPECT_GT(load_briefing_text(briefing_path(entry->mission_file)), 0u);
    ASSERT_TRUE(player_heli_object());

    tap(Key::E);
    run_until(
        [&] {
            note_enemy_fire();
            return player_heli_object()->engines.rotor_speed >= 1.0f;
        },
        FIGHT_BY);
    tap(Key::U);
    frame_time = LOOK_INTERVAL;
    run_until(
        [&] {
            note_enemy_fire();
            return enemy_fires_at >= 0 || game_state.sim_time > FIGHT_BY;
        },
        FIGHT_BY);
    EXPECT_EQ(get_autopilot_mode(), AutopilotMode::Autopilot);
    EXPECT_GE(enemy_fires_at, 0.0f) << "quiet for two minutes";
    EXPECT_LE(enemy_fires_at, FIGHT_BY);
    EXPECT_EQ(test_reports(), 0u);
    RecordProperty("enemy_fires_at", std::to_string(enemy_fires_at));
}

INSTANTIATE_TEST_SUITE_P(Missions, InstantAction, testing::ValuesIn(instant_missions()), shipped_mission_name);
