// Squads marching, passing messages and being carried; armed units fighting.
#include <fmt/core.h>

#include "Source/App/Mission.h"
#include "Source/Object/Ground/Grunit.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Game.h"

namespace {

std::string unit(std::string_view form, std::string_view name, std::string_view type, std::string_view shape,
                 Vec3 position, std::string_view squad, std::string_view side = "ENEMY")
{
    const std::string world = fmt::format(
        "KR_Mobile ( KR_World ( KR_ObjName ( {} ) KR_Shape ( {} ) KR_Position ( {} {} {} ) KR_Armour ( ALL ST 10 ) "
        "KR_Common ( KR_Common_Category ( {} ) KR_Side ( {} ) ) ) )",
        name, shape, position.x, position.y, position.z, type, side);
    const std::string grunit = fmt::format("KR_Grunit ( {} KR_GroupName ( {} ) )", world, squad);
    return form == "Grunit"  ? grunit
           : form == "Grall" ? fmt::format("KR_Grall ( {} )", grunit)
                             : fmt::format("KR_Man ( KR_Grall ( {} ) )", grunit);
}

// Three tanks march in line abreast to the ridge and then tell the gunners, who halt when they hear it.
const std::string MARCH =
    "KR_Sargewpt ( KR_World ( KR_ObjName ( Ridge ) KR_Position ( 0 0 300 ) ) ) "
    "KR_Sarge ( KR_World ( KR_ObjName ( Tanks ) ) KR_Group_Type ( KR_Enemy_Armour ) "
    "  KR_Order ( 6 north KR_WayPoint_Marker ( Ridge ) KR_Formation ( Line 0 ) KR_Target ( Guns go ) ) ) "
    "KR_Sarge ( KR_World ( KR_ObjName ( Guns ) ) "
    "  KR_Order ( 2 stand ) KR_Continue ( 4 0 hold KR_Name ( go ) KR_Wait_For_Period ( 5 ) ) ) "
    + unit("Grunit", "T1", "BATTLE_TANK", "tank.s", {0, 0, 0}, "Tanks")
    + unit("Grunit", "T2", "BATTLE_TANK", "tank.s", {-40, 0, -20}, "Tanks")
    + unit("Grunit", "T3", "BATTLE_TANK", "tank.s", {40, 0, -30}, "Tanks")
    + unit("Grall", "G1", "FLAK_GUN", "flakgun.s", {500, 0, 0}, "Guns");

class GroundForces : public GameTest {
protected:
    static sSarge& squad(std::string_view name) { return *sarge_object(world_find_object(name)); }
    static sGrunit& member(std::string_view name) { return *grunit_object(world_find_object(name)); }
};

}  // namespace

TEST_F(GroundForces, ASavedSquadMarchesInFormationAndItsMessageStartsAnotherSquadsContingency)
{
    ASSERT_TRUE(start_flight(MARCH));
    ASSERT_EQ(squad("Tanks").member_count, 3u);
    ASSERT_TRUE(worlddb_save(*world_db, "data/eng/test.dat") && game_restart_mission() && run_frames());
    ASSERT_EQ(squad("Tanks").member_count, 3u) << "the members find their squad again";
    EXPECT_EQ(member("T2").squad_name.view(), "Tanks");

    ASSERT_TRUE(run_until([&] { return squad("Tanks").current == 1; }, 120.0));
    EXPECT_NEAR(member("T1").position.z, 300.0f, 3.0f);
    for (const auto& [name, right] : {std::pair{"T1", 0.0f}, {"T2", -30.0f}, {"T3", 30.0f}})
        EXPECT_NEAR(member(name).position.x, right, 3.0f) << name << " keeps its place in the line";
    EXPECT_EQ(squad("Guns").running_contingency, 0) << "the message started the gunners' contingency";

    run_seconds(6.0);
    EXPECT_EQ(squad("Guns").running_contingency, -1) << "after five seconds it goes back to its orders";
    EXPECT_EQ(squad("Guns").current, 0u);
}
