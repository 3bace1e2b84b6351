// Missions won and lost by their objectives: kills, a squad's arrival, and the end that the player is told of.
#include <fmt/core.h>

#include "Source/Mission/Objectives.h"
#include "Source/View/MessageLine.h"
#include "Source/World/Damage.h"
#include "Source/World/World.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"

namespace {

std::string tank(std::string_view name, float x)
{
    return fmt::format(
        "KR_Grunit ( KR_Mobile ( KR_World ( KR_ObjName ( {} ) KR_Shape ( tank.s ) KR_Position ( {} 0 0 ) "
        "KR_Armour ( ALL ST 10 ) KR_Common ( KR_Common_Category ( BATTLE_TANK ) KR_Side ( ENEMY ) ) ) ) "
        "KR_GroupName ( Tanks ) )",
        name, x);
}

// A squad of so many tanks, which marches to the ridge when it is told to.
std::string squad(int tanks, bool marches)
{
    std::string text = "KR_Sargewpt ( KR_World ( KR_ObjName ( Ridge ) KR_Position ( 0 0 300 ) ) ) "
                       "KR_Sarge ( KR_World ( KR_ObjName ( Tanks ) ) ";
    text += marches ? "KR_Order ( 6 north KR_WayPoint_Marker ( Ridge ) KR_Formation ( Line 0 ) ) ) " : ") ";
    for (int index = 0; index < tanks; ++index)
        text += tank(fmt::format("T{}", index + 1), static_cast<float>(index) * 40.0f);
    return text;
}

// One objective, whose success side ends the mission with criterion 1 and whose failure ends it with criterion 1.
std::string score_file(std::string_view success)
{
    return fmt::format(R"("NUM OBJECTIVES" 1 "Disaster Score" -100 0 "Failure Score" 0 1 "Success Score" 100 2
        "Victory Score" 200 3 "Experience Threshold" 0 "DESCRIPTION" "The tanks"
        "Succ Objective type:" {} "End string:" "Done" "Score" 100 "Mission Succ End Criteria" 1
        "Fail Objective type:" "No Condition" "End string:" "Lost" "Score" -100 "Mission Fail End Criteria" 1)",
                       success);
}

class Objectives : public GameTest {
protected:
    bool fly(const std::string& objects, std::string_view success)
    {
        write_world("objectives.mis", "");
        write_user_file("data/eng/objectives.sco", stoken_wrap_text(score_file(success)));
        return start_flight(objects, "-noterrain -dev:nul -mission:objectives");
    }

    bool destroy(std::string_view name)
    {
        constexpr float OVERWHELMING = 1e4f;  // whatever the armour
        handle_send(world_find_object(name), MSG_TAKE_DAMAGE, OVERWHELMING, OVERWHELMING, Handle{0}, 0u);
        return run_frames(2);
    }
};

}  // namespace

TEST_F(Objectives, ThreeOfFiveIsWonAtTheThirdKill)
{
    ASSERT_TRUE(fly(squad(5, false), R"("Destroy Group" 3 of Tanks)"));
    ASSERT_EQ(mission_score.objectives.size(), 1u);
    EXPECT_EQ(mission_score.objectives[0].sides[0].living_count, 5);
    for (const std::string_view name : {"T1", "T2"}) {
        ASSERT_TRUE(destroy(name));
        EXPECT_EQ(mission_score.status, MissionStatus::Running) << name;
    }
    ASSERT_TRUE(destroy("T3"));
    EXPECT_EQ(mission_score.status, MissionStatus::Succeeded);
    EXPECT_EQ(message_line_text(), "MISSION ACCOMPLISHED: DONE");
    EXPECT_EQ(combat_score_get(), 300);
    EXPECT_EQ(mission_rating_get().level, 3);
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(Objectives, ASquadsArrivalWinsItsReachObjective)
{
    ASSERT_TRUE(fly(squad(3, true), R"("Reach Dest Group" 3 of Tanks to Ridge)"));
    ASSERT_TRUE(run_until([] { return mission_score.status != MissionStatus::Running; }, 120.0));
    EXPECT_EQ(mission_score.status, MissionStatus::Succeeded);
    EXPECT_EQ(mission_score.objectives[0].sides[0].done_count, 3);
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(Objectives, ALossBeforeTheArrivalFailsTheMission)
{
    ASSERT_TRUE(fly(squad(3, true), R"("Reach Dest Group" 3 of Tanks to Ridge)"));
    ASSERT_TRUE(run_seconds(2) && destroy("T2"));
    EXPECT_EQ(mission_score.status, MissionStatus::Failed);
    EXPECT_EQ(message_line_text(), "MISSION FAILED: LOST");
    EXPECT_EQ(mission_rating_get().level, 1);
}

TEST_F(Objectives, TheFirstMissionIsWonByStoppingItsArmour)
{
    ASSERT_TRUE(start_flight("", "-noterrain -dev:nul -mission:first"));
    ASSERT_EQ(mission_score.objectives.size(), 2u);
    ASSERT_TRUE(destroy("Tank0") && destroy("Tank2"));
    EXPECT_EQ(mission_score.status, MissionStatus::Succeeded);
    EXPECT_EQ(message_line_text(), "MISSION ACCOMPLISHED: THE ARMOUR IS STOPPED");
    EXPECT_EQ(mission_rating_get().level, 3);
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(Objectives, TheBattleSetsOutItsForcesAndObjectives)
{
    frame_time = 0.1;
    ASSERT_TRUE(start_flight("", "-dev:nul -no_sound -farclip:50 -mission:battle"));
    u32 helicopters = 0, ground_units = 0;
    for (const Handle handle : world_db->actives.handles()) {
        helicopters += handle_send(handle, MSG_IS_HELI) ? 1 : 0;
        ground_units += handle_send(handle, MSG_IS_GRUNIT) ? 1 : 0;
    }
    EXPECT_GE(helicopters, 12u);
    EXPECT_GE(ground_units, 100u);
    EXPECT_NE(world_find_object("Olsha strike"), 0u);
    EXPECT_EQ(mission_score.objectives.size(), 4u);
    ASSERT_TRUE(run_seconds(30));
    EXPECT_EQ(mission_score.status, MissionStatus::Running);
    EXPECT_EQ(test_reports(), 0u);
}
