// Helicopter groups flying their routes: formation, landing, targets, the rally point, and their files.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Source/App/Reports.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/OrderForms.h"
#include "Source/Mission/RallyPoint.h"
#include "Source/Object/Heli/Flier.h"
#include "Source/World/Geometry.h"
#include "tests/Support/Game.h"

namespace {

std::string heli(const std::string& name, float x, float z, const std::string& group = "Flight",
                 const std::string& type = "GUNSHIP")
{
    return fmt::format("KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( {} ) KR_Shape ( gunship.s ) "
                       "KR_Position ( {} 0 {} ) KR_Common ( KR_Common_Category ( {} ) KR_Side ( FRIENDLY ) ) ) ) "
                       "KR_GroupName ( {} ) KR_Weapon_System ( Anti-Armor ) ) ",
                       name, x, z, type, group);
}

// Bel's base is flat and open; the world is Bel's.
constexpr float BASE_X = -4200, BASE_Z = -4800, PLACE_SPACING = 25;

// Twelve places in a row along x, from (x, z).
std::string landing(float x, float z)
{
    std::string places;
    for (int i = 0; i < 12; ++i)
        places += fmt::format("KR_Position ( {} 0 {} ) ", x + PLACE_SPACING * static_cast<float>(i), z);
    return "KR_Land ( " + places + ")";
}

Vec3 landing_place(u32 join_index)
{
    return {BASE_X - 150 + PLACE_SPACING * static_cast<float>(join_index), 0, BASE_Z + 150};
}

const std::string ROUTE =
    fmt::format("KR_WayPoint ( KR_Position ( {0} 0 {1} ) KR_Speed ( 150 ) KR_Height ( KR_Medium ) "
                "KR_Formation ( Wedge ) ) "
                "KR_WayPoint ( KR_Position ( {2} 0 {1} ) ) "
                "KR_WayPoint ( KR_Position ( {3} 0 {4} ) KR_Order ( {5} ) ) ",
                BASE_X, BASE_Z + 1200, BASE_X + 1200, BASE_X - 100, BASE_Z + 150, landing(BASE_X - 150, BASE_Z + 150));

std::string group(const std::string& name, const std::string& route, const std::string& extra = "")
{
    return fmt::format("KR_HeliGroup ( KR_World ( KR_ObjName ( {} ) ) KR_Rally_Point_Name ( Base ) {} {} ) ", name,
                       extra, route);
}

// Far from the groups, on his own.
const std::string PLAYER = "KR_Vorlak ( KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( Player ) KR_Shape ( skarn.s ) "
                           "KR_Position ( -4200 0 -5100 ) KR_Common ( KR_Common_Category ( VORLAK ) "
                           "KR_Side ( FRIENDLY ) ) ) ) ) ) ";

const std::string RALLY_POINT = "KR_Rally_Point ( KR_World ( KR_ObjName ( Base ) KR_Position ( -4000 0 -4900 ) ) "
                                "KR_ARSP_Landing_Pos ( -4000 7 -4900 -3970 0 -4900 ) ) ";

const std::string OPTIONS = "-dev:nul -no_sound -farclip:50";

class GroupTest : public GameTest {
protected:
    static sGroupAI& group_named(const std::string& name) { return *group_object(world_find_object(name)); }
    static sHelis& heli_named(const std::string& name) { return *heli_object(world_find_object(name)); }

    std::string four_helis()
    {
        return heli("One", BASE_X, BASE_Z) + heli("Two", BASE_X + 40, BASE_Z) + heli("Three", BASE_X + 80, BASE_Z)
               + heli("Four", BASE_X + 120, BASE_Z);
    }
};

}  // namespace

TEST_F(GroupTest, FourTakeOffFlyTheRouteInFormationAndLandOnTheirOwnPlaces)
{
    frame_time = 0.1;
    ASSERT_TRUE(start_flight(PLAYER + RALLY_POINT + group("Flight", ROUTE) + four_helis(), OPTIONS));
    sGroupAI& flight = group_named("Flight");
    ASSERT_EQ(flight.member_count, 4u);
    EXPECT_EQ(list_count(*flight.waypoints), 3u);

    const char* names[] = {"One", "Two", "Three", "Four"};
    const auto transit = [&] { return obj_as<sBase>(group_current_order(flight), form_Transit_Order) != nullptr; };
    ASSERT_TRUE(run_until(transit, 120));
    for (const char* name : names)
        EXPECT_GT(heli_named(name).height(), 15.0f) << name << " has taken off";

    // Down the first leg, northwards: each wingman holds its own place behind the leader.
    const sHelis& leader = heli_named("One");
    ASSERT_TRUE(run_until([&] { return leader.position.z > BASE_Z + 900; }, 300));
    const auto offsets = [&] {
        std::vector<Vec3> found;
        for (const char* name : names)
            found.push_back(heli_named(name).position - leader.position);
        return found;
    };
    const std::vector<Vec3> before = offsets();
    ASSERT_TRUE(run_seconds(4));
    const std::vector<Vec3> after = offsets();
    for (size_t i = 1; i < after.size(); ++i) {
        EXPECT_LT(flat_distance(before[i], after[i]), 3.0f) << names[i] << " keeps its place";
        EXPECT_LT(after[i].z, -20.0f) << names[i] << " flies behind the leader";
        for (size_t j = 0; j < i; ++j)
            EXPECT_GT(flat_distance(after[i], after[j]), 30.0f) << names[i] << " and " << names[j];
    }

    ASSERT_TRUE(run_until([&] { return flight.route_finished(); }, 600));
    for (u32 slot = 0; slot < flight.member_count; ++slot) {
        const sHelis& member = *heli_object(flight.members[slot].heli);
        const Vec3 place = landing_place(flight.members[slot].join_index);
        EXPECT_LT(flat_distance(member.position, place), 2.0f) << member.name();
        EXPECT_LT(member.height(), 0.2f) << member.name();
    }
    EXPECT_EQ(app_error_count(), 0u);
}
