// The editor's copies of a group: taken from the running group and given back unchanged or edited.
#include <fmt/core.h>

#include "Source/Mission/Group.h"
#include "Source/Mission/GroupInfo.h"
#include "Source/Mission/OrderForms.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"

namespace {

std::string heli(const std::string& name, float x, const std::string& group = "Flight")
{
    return fmt::format("KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( {} ) KR_Shape ( gunship.s ) "
                       "KR_Position ( {} 0 -4800 ) KR_Common ( KR_Common_Category ( GUNSHIP ) KR_Side ( FRIENDLY ) ) "
                       ") ) KR_GroupName ( {} ) ) ",
                       name, x, group);
}

// Twelve places in a row.
std::string landing()
{
    std::string places;
    for (int place = 0; place < 12; ++place)
        places += fmt::format("KR_Position ( {} 0 -3000 ) ", -3000 + 25 * place);
    return places;
}

// A route of a transit, a timed wait and a landing.
const std::string FLIGHT = "KR_Rally_Point ( KR_World ( KR_ObjName ( Base ) KR_Position ( -4000 0 -4900 ) ) ) "
                           "KR_HeliGroup ( KR_World ( KR_ObjName ( Flight ) ) KR_Rally_Point_Name ( Base ) "
                           "  KR_WayPoint ( KR_Position ( -4200 0 -3000 ) KR_Speed ( 100 ) KR_Order ( KR_Wait ( "
                           "KR_Wait_For_Period ( 30 ) ) ) ) "
                           "  KR_WayPoint ( KR_Position ( -3000 0 -3000 ) KR_Order ( KR_Land ( "
                           + landing() + " ) ) ) ) " + heli("One", -4200) + heli("Two", -4160)
                           + "KR_Mobile ( KR_World ( KR_ObjName ( Taken ) ) ) ";

class GroupInfo : public GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(start_flight(FLIGHT, "-dev:nul -noterrain")); }

    static sGroupAI& flight() { return *group_object(world_find_object("Flight")); }

    static std::vector<std::pair<Handle, std::string>> route(const sGroupAI& group)
    {
        std::vector<std::pair<Handle, std::string>> orders;
        for (const sWaypoint* waypoint : *group.waypoints) {
            for (const Handle order : *waypoint->orders)
                orders.emplace_back(obj_get(order)->form,
                                    fmt::format("{} {}", waypoint->position.x, waypoint->position.z));
        }
        return orders;
    }
};

}  // namespace

TEST_F(GroupInfo, AnUnchangedCopyGivesBackTheSameGroup)
{
    sHeligroupInfo info{};
    ASSERT_TRUE(heligroup_info_get(flight().handle, info));
    EXPECT_EQ(info.name.view(), "Flight");
    ASSERT_EQ(info.members.size(), 2u);
    EXPECT_EQ(info.members[1].name.view(), "Two");
    EXPECT_EQ(info.rally_point, world_find_object("Base"));
    ASSERT_EQ(info.waypoints.size(), 2u);

    const auto before = route(flight());
    ASSERT_EQ(info.waypoints[0].orders.size() + info.waypoints[1].orders.size(), 2u) << "the wait and the landing";
    ASSERT_TRUE(heligroup_info_apply(info));
    EXPECT_EQ(flight().member_count, 2u);
    EXPECT_EQ(flight().rally_point, world_find_object("Base"));
    EXPECT_EQ(flight().current_waypoint, nullptr) << "the route starts afresh";
    const auto after = route(flight());
    ASSERT_FALSE(after.empty());
    for (const auto& order : after) {
        EXPECT_TRUE(order.first == form_Wait_Order || order.first == form_Land_Order) << order.second;
        EXPECT_NE(std::ranges::find(before, order), before.end()) << "at its waypoint: " << order.second;
    }
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(GroupInfo, EditsAreAppliedAndWhatCannotBeIsReported)
{
    sGroupAI& group = flight();
    sHeligroupInfo info{};
    ASSERT_TRUE(heligroup_info_get(group.handle, info));
    info.name = "Taken";
    for (int extra = 0; extra < 11; ++extra)
        info.members.push_back({.name = {}, .second = {}, .value = world_find_object("One")});
    ASSERT_TRUE(heligroup_info_apply(info));
    EXPECT_EQ(group.name(), "Flight") << "the name is another object's";
    EXPECT_GE(test_reports(), 1u);

    info.name = "Renamed";
    info.members.resize(1);
    info.waypoints.pop_back();
    ASSERT_TRUE(heligroup_info_apply(info));
    EXPECT_EQ(world_find_object("Renamed"), group.handle);
    EXPECT_EQ(world_find_object("Flight"), 0u);
    EXPECT_EQ(group.member_count, 1u);
    EXPECT_EQ(list_count(*group.waypoints), 1u);
}

TEST_F(GroupInfo, CopiesOwnTheirContents)
{
    sHeligroupInfo* original = nullptr;
    sHeligroupInfo* copy = nullptr;
    ASSERT_TRUE(heligroup_info_alloc(original) && heligroup_info_get(flight().handle, *original));
    ASSERT_TRUE(heligroup_info_copy(original, copy));
    heligroup_info_free(original);
    EXPECT_EQ(original, nullptr);
    ASSERT_EQ(copy->waypoints.size(), 2u);
    EXPECT_EQ(copy->waypoints[0].waypoint, nullptr) << "a copy does not point into the group";
    EXPECT_TRUE(heligroup_info_apply(*copy));
    heligroup_info_free(copy);
    EXPECT_FALSE(heligroup_info_copy(nullptr, copy));
}
