// A single combat mission: the player's flight comes from the stable and the team, not from the names in the file.
#include <fmt/core.h>

#include "Source/App/Mission.h"
#include "Source/Campaign/CombatMissions.h"
#include "Source/Campaign/Crew.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/GameState.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/HeliUpdate.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/World/WorldSymbols.h"
#include "tests/Support/CombatChoice.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"

namespace {

class CombatMission : public GameTest {
protected:
    // As the front end starts the game, which it does only when it has one.
    bool start_game()
    {
        write_world("test.dat", "");
        return start("-dev:nul -noterrain -world:test") && run_frames();
    }
};

TEST_F(CombatMission, ThePlayerAndTheWingmanFlyWithTheirCrewsAndLoadouts)
{
    ASSERT_TRUE(start_game());
    ASSERT_TRUE(team_state.loaded);
    choose_combat_mission("taj_c01.mis");
    const sFlightMember& lead = flight_roster.stable[0];
    const float pilot_rating = lead.pilot->ratings[0].derived;
    ASSERT_TRUE(game_start_mission("test.dat", "taj_c01.mis", Area::Taj));

    const sHelis* player = player_heli_object();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->name(), "Player");
    EXPECT_EQ(player->roster_member, &lead);
    EXPECT_EQ(lead.heli, player->handle);
    EXPECT_FLOAT_EQ(player->performance.pilot_skill, pilot_rating);
    EXPECT_EQ(player->loadout_name.view(), "Anti-Armor");
    const sHelis* wingman = heli_object(world_find_object("Falcon2"));
    ASSERT_TRUE(wingman);
    EXPECT_EQ(wingman->roster_member, &flight_roster.stable[1]);
    EXPECT_EQ(lead.pilot->partner.view(), lead.gunner->name.view());
    ASSERT_TRUE(run_frames(3));

    // Nothing destroyed is a failure: the crews and the list of missions hear of it.
    sCrewRecord& pilot = *lead.pilot;
    const i32 flown = pilot.missions_flown;
    game_tidy_mission();
    EXPECT_EQ(pilot.missions_flown, flown + 1);
    EXPECT_EQ(pilot.last_score, -5);
    EXPECT_FALSE(pilot.flight);
    EXPECT_EQ(loaded_team().experience_threshold, 20);
    EXPECT_EQ(combat_missions_selected()->best_level, 2);
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(CombatMission, AHelicopterThatTheStableCannotFillIsTakenAway)
{
    std::string objects =
        "KR_HeliGroup ( KR_World ( KR_ObjName ( Red ) ) KR_Editable_Group ( ) KR_Rally_Point_Name ( Home ) ) "
        "KR_Rally_Point ( KR_World ( KR_ObjName ( Home ) ) ) ";
    for (size_t number = 0; number <= STABLE_SIZE; ++number) {
        objects += fmt::format("KR_Vorlak ( KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( Red{} ) KR_Shape ( skarn.s ) "
                               "KR_Position ( {} 0 0 ) KR_Common ( KR_Common_Category ( VORLAK ) ) ) ) "
                               "KR_GroupName ( Red ) ) ) ",
                               number, 30 * number);
    }
    write_world("crowd.mis", objects);
    write_token_text("data/eng/crowd.sco", R"("NUM OBJECTIVES" 0 "Disaster Score" -100 0 "Failure Score" 0 1
                                               "Success Score" 100 2 "Victory Score" 200 3 "Experience Threshold" 0)");
    ASSERT_TRUE(start_game());
    choose_combat_mission("crowd.mis");
    ASSERT_TRUE(game_start_mission("test.dat", "crowd.mis", Area::Bel));
    for (size_t number = 0; number < STABLE_SIZE; ++number)
        EXPECT_TRUE(heli_object(world_find_object(fmt::format("Red{}", number)))) << number;
    EXPECT_FALSE(world_find_object(fmt::format("Red{}", STABLE_SIZE)));
    EXPECT_EQ(player_heli, world_find_object("Red0"));
    EXPECT_TRUE(run_frames(2));
    EXPECT_EQ(test_reports(), 0u);
}

}  // namespace

TEST_F(CombatMission, ACrewMemberHitSeverelyIsKilledForTheTeam)
{
    ASSERT_TRUE(start_game());
    choose_combat_mission("taj_c01.mis");
    ASSERT_TRUE(game_start_mission("test.dat", "taj_c01.mis", Area::Taj));
    sHelis* wingman = heli_object(world_find_object("Falcon2"));
    ASSERT_TRUE(wingman && wingman->roster_member);
    const sFlightMember& wing = *wingman->roster_member;
    const sFlightMember& lead = flight_roster.stable[0];

    obj_send(*wingman, MSG_VORLAK_111, Component::Pilot, 10000.0f);
    obj_send(*player_heli_object(), MSG_VORLAK_111, Component::WeaponsOfficer, 1.0f);
    EXPECT_EQ(wing.pilot->killed, 1) << "a wingman's crew as well as the player's";
    EXPECT_EQ(wing.gunner->killed, 0);
    EXPECT_EQ(lead.gunner->killed, 0) << "a light wound kills nobody";
}

TEST_F(CombatMission, ABetterCrewScansForTargetsSooner)
{
    ASSERT_TRUE(start_game());
    choose_combat_mission("taj_c01.mis");
    ASSERT_TRUE(game_start_mission("test.dat", "taj_c01.mis", Area::Taj));
    sHelis& player = *player_heli_object();
    player.roster_member->pilot->ratings[1].derived = 40.0f;

    const float before = player.last_scan_time;
    game_state.sim_time = before + TARGET_SCAN_INTERVAL + 0.1f;
    obj_send(player, MSG_UPDATE);
    EXPECT_NEAR(player.last_scan_time - before, 3.0f - 0.4f, 1e-4f);
}
