// The rules of the bombing run dialog: the bombers' route and aircraft.
#include <gtest/gtest.h>

#include "editor/Rules/Routes.h"

namespace {

TEST(BombingRun, ARoutePassesEachObjectOnce)
{
    sBombersEditRecord run;
    EXPECT_TRUE(route_insert(run.ingress, "Wp1", std::nullopt));
    EXPECT_FALSE(route_insert(run.ingress, "Wp1", std::nullopt));
    EXPECT_TRUE(route_insert(run.egress, "Wp1", std::nullopt));
    EXPECT_FALSE(route_insert(run.ingress, std::nullopt, std::nullopt));
    EXPECT_TRUE(route_insert(run.ingress, "Wp0", 0));
    ASSERT_EQ(run.ingress.size(), 2u);
    EXPECT_EQ(run.ingress[0].name, "Wp0");
    EXPECT_EQ(run.ingress[1].height, ROUTE_POINT_HEIGHT);
    EXPECT_EQ(route_line(run.ingress[0]), "       Wp0 50.000");

    EXPECT_FALSE(route_set_height(run.ingress, 1, "high"));
    EXPECT_EQ(run.ingress[1].height, ROUTE_POINT_HEIGHT);
    EXPECT_TRUE(route_set_height(run.ingress, 1, "120 m"));
    EXPECT_EQ(run.ingress[1].height, 120.0f);
}

TEST(BombingRun, TheAircraftTypeIsFoundExactlyBeforeByItsStart)
{
    const std::vector<std::string> types = {"Bomber_Mk2", "Bomber", "Jet"};
    EXPECT_EQ(route_type_item(types, "Bomber"), 1u);
    EXPECT_EQ(route_type_item(types, "Bomb"), 0u);
    EXPECT_EQ(route_type_item(types, "Glider"), std::nullopt);
    EXPECT_EQ(route_type_item(types, ""), std::nullopt) << "no type is chosen for a run that names none";
}

TEST(BombingRun, OkStoresTheNumbersThatScanAndKeepsWhatIsNotChosen)
{
    sBombersEditRecord run;
    run.aircraft_type = "Glider";
    run.aircraft_count = 12;
    run.common_types = {"Bomber", "Jet"};
    run.bomb_height = 300.0f;
    sBombersForm form{"Raid_on_the_bridge_at_dawn_today", {"100", "200.5x", "high", "75", "600"}, {}, {}};
    route_accept(run, form);
    EXPECT_EQ(run.name, "Raid_on_the_bridge_at_da");
    EXPECT_EQ(run.position[0], 100.0f);
    EXPECT_EQ(run.position[2], 200.5f);
    EXPECT_EQ(run.bomb_height, 300.0f);
    EXPECT_EQ(run.target_radius, 75.0f);
    EXPECT_EQ(run.strike_time, 600.0f);
    EXPECT_EQ(run.aircraft_type, "Glider");
    EXPECT_EQ(run.aircraft_count, 12u);
    form.type_item = 1;
    form.count_item = 0;
    route_accept(run, form);
    EXPECT_EQ(run.aircraft_type, "Jet");
    EXPECT_EQ(run.aircraft_count, 1u);
}

}  // namespace
