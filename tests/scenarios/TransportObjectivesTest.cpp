// Helicopter groups win their objectives: a squad picked up and put down where the mission wants it, and a flight
// that reaches its waypoint.
#include <fmt/core.h>

#include "Source/Mission/Group.h"
#include "Source/Mission/Objectives.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/World/Geometry.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"

namespace {

std::string places(float x, float z)
{
    std::string text;
    for (int place = 0; place < 12; ++place)
        text += fmt::format("KR_Position ( {} 0 {} ) ", x + 25.0f * static_cast<float>(place), z);
    return text;
}

std::string man(const std::string& name, float x)
{
    return fmt::format(
        "KR_Man ( KR_Grall ( KR_Grunit ( KR_Mobile ( KR_World ( KR_ObjName ( {} ) KR_Shape ( soldier.s ) "
        "KR_Position ( {} 0 -4500 ) KR_Common ( KR_Common_Category ( RIFLEMAN ) KR_Side ( FRIENDLY ) ) ) ) "
        "KR_GroupName ( Team ) ) ) ) ",
        name, x);
}

// The squad is picked up beside the base, put down 700 m north, and the helicopter lands beyond.
const std::string LIFT =
    "KR_Rally_Point ( KR_World ( KR_ObjName ( Base ) KR_Position ( -4000 0 -4900 ) ) ) "
    "KR_HeliGroup ( KR_World ( KR_ObjName ( Lift ) ) KR_Rally_Point_Name ( Base ) "
    "  KR_WayPoint ( KR_Position ( -4200 0 -4500 ) KR_Speed ( 100 ) KR_Order ( KR_Pickup ( KR_ObjName ( Team ) ) ) ) "
    "  KR_WayPoint ( KR_Position ( -4200 0 -3800 ) "
    "    KR_Order ( KR_Deploy ( KR_ObjName ( Team ) KR_Position ( -4170 0 -3800 ) ) ) ) "
    "  KR_WayPoint ( KR_Position ( -3600 0 -3800 ) KR_Order ( KR_Land ( "
    + places(-3600, -3800)
    + ") ) ) ) "
      "KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( Carrier ) KR_Shape ( mi17.s ) KR_Position ( -4200 0 -4800 ) "
      "KR_Common ( KR_Common_Category ( MI17 ) KR_Side ( FRIENDLY ) ) ) ) KR_GroupName ( Lift ) ) "
      "KR_Sarge ( KR_World ( KR_ObjName ( Team ) ) ) "
    + man("M1", -4180) + man("M2", -4175);

// The pick-up names no criterion, so that only the drop-off ends the mission.
const std::string SCORE = R"("NUM OBJECTIVES" 2 "Disaster Score" -100 0 "Failure Score" 0 1 "Success Score" 100 2
    "Victory Score" 200 3 "Experience Threshold" 0 "DESCRIPTION" "Put the team down"
    "Succ Objective type:" "DropOff Group" 2 of Team by Lift "End string:" "The team is down" "Score" 100
    "Mission Succ End Criteria" 1 "Fail Objective type:" "No Condition" "End string:" "" "Score" 0
    "DESCRIPTION" "Pick the team up" "Succ Objective type:" "PickUp Group" 2 of Team by Lift "End string:" "Aboard"
    "Score" 50 "Fail Objective type:" "No Condition" "End string:" "" "Score" 0)";

}  // namespace

TEST_F(GameTest, ACarriedSquadWinsItsPickUpAndItsDropOff)
{
    frame_time = 0.1;
    write_world("lift.mis", "");
    write_user_file("data/eng/lift.sco", stoken_wrap_text(SCORE));
    ASSERT_TRUE(start_flight(LIFT, "-dev:nul -no_sound -farclip:50 -mission:lift"));
    ASSERT_EQ(mission_score.objectives.size(), 2u);
    ASSERT_TRUE(run_until([] { return mission_score.status != MissionStatus::Running; }, 600));
    EXPECT_EQ(mission_score.status, MissionStatus::Succeeded);
    EXPECT_EQ(mission_score.objectives[1].state, ObjectiveState::Achieved) << "it was picked up first";
    EXPECT_EQ(mission_rating_get().objective_score, 150);
    const sSarge& team = *sarge_object(world_find_object("Team"));
    EXPECT_LT(flat_distance(team.anchor, {-4170, 0, -3800}), 30.0f) << "where the order put it";
    EXPECT_EQ(test_reports(), 0u);
}

namespace {

// The flight's second waypoint takes the place of the marker "Ridge".
const std::string FLIGHT =
    "KR_Rally_Point ( KR_World ( KR_ObjName ( Base ) KR_Position ( -4000 0 -4900 ) ) ) "
    "KR_Sargewpt ( KR_World ( KR_ObjName ( Ridge ) KR_Position ( -4200 0 -4000 ) ) ) "
    "KR_HeliGroup ( KR_World ( KR_ObjName ( Flight ) ) KR_Rally_Point_Name ( Base ) "
    "  KR_WayPoint ( KR_Position ( -4200 0 -4500 ) KR_Speed ( 100 ) ) "
    "  KR_WayPoint ( KR_WayPoint_Marker ( Ridge ) ) "
    "  KR_WayPoint ( KR_Position ( -3600 0 -4000 ) KR_Order ( KR_Land ( "
    + places(-3600, -4000)
    + ") ) ) ) "
      "KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( Scout ) KR_Shape ( gunship.s ) KR_Position ( -4200 0 -4800 ) "
      "KR_Common ( KR_Common_Category ( GUNSHIP ) KR_Side ( FRIENDLY ) ) ) ) KR_GroupName ( Flight ) ) ";

// The marker's name is matched without regard to case.
const std::string REACH = R"("NUM OBJECTIVES" 1 "Disaster Score" -100 0 "Failure Score" 0 1 "Success Score" 100 2
    "Victory Score" 200 3 "Experience Threshold" 0 "DESCRIPTION" "Reach the ridge"
    "Succ Objective type:" "Reach Dest Heli Group" Flight to ridge "End string:" "At the ridge" "Score" 100
    "Mission Succ End Criteria" 1 "Fail Objective type:" "No Condition" "End string:" "" "Score" 0)";

}  // namespace

TEST_F(GameTest, AFlightWinsByReachingItsWaypoint)
{
    frame_time = 0.1;
    write_world("reach.mis", "");
    write_user_file("data/eng/reach.sco", stoken_wrap_text(REACH));
    ASSERT_TRUE(start_flight(FLIGHT, "-dev:nul -no_sound -farclip:50 -mission:reach"));
    const sGroupAI& flight = *group_object(world_find_object("Flight"));
    ASSERT_TRUE(run_until([&] { return flight.waypoint() && flight.waypoint()->number == 2; }, 300));
    EXPECT_EQ(mission_score.status, MissionStatus::Running) << "not before it is there";
    ASSERT_TRUE(run_until([] { return mission_score.status != MissionStatus::Running; }, 300));
    EXPECT_EQ(mission_score.status, MissionStatus::Succeeded);
    EXPECT_EQ(flight.waypoint() ? flight.waypoint()->number : 0, 3u) << "the arrival moves the flight on";
    EXPECT_EQ(test_reports(), 0u);
}
