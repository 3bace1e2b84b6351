// The rules of the waypoint dialogs: what a new waypoint takes from the one before it, and the speed in km/h.
#include <gtest/gtest.h>

#include "editor/Rules/Waypoints.h"

namespace {

TEST(WaypointRules, ANewWaypointFliesAsTheOneBeforeIt)
{
    sWaypointInfo previous;
    previous.height_level = HeightLevel::High;
    previous.speed = 40.0f;
    previous.threat_action = ContactAction::Engage;
    previous.damage_level = 2;
    previous.fuel_low_response = Response::Home;
    previous.marker_name = "Hill";
    previous.target_zone = true;
    previous.orders.emplace_back();
    sWaypointInfo fresh;
    waypoint_inherit(fresh, previous);
    EXPECT_EQ(fresh.height_level, HeightLevel::High);
    EXPECT_EQ(fresh.speed, 40.0f);
    EXPECT_EQ(fresh.damage_level, 2u);
    EXPECT_EQ(fresh.fuel_low_response, Response::Home);
    EXPECT_TRUE(fresh.marker_name.empty());
    EXPECT_FALSE(fresh.target_zone);
    EXPECT_TRUE(fresh.orders.empty());

    EXPECT_EQ(waypoint_template(0, std::nullopt), std::nullopt);
    EXPECT_EQ(waypoint_template(3, std::nullopt), 2u);
    EXPECT_EQ(waypoint_template(3, 0), std::nullopt);
    EXPECT_EQ(waypoint_template(3, 2), 1u);
}

TEST(WaypointRules, SpeedIsTypedInKilometresAnHourAndMarkersByName)
{
    sWaypointInfo waypoint;
    EXPECT_TRUE(waypoint_speed_typed(waypoint, "100 km/h"));
    EXPECT_NEAR(waypoint.speed, 27.7777f, 1e-4f);
    EXPECT_EQ(waypoint_speed_text(waypoint.speed), " 100.0");
    EXPECT_FALSE(waypoint_speed_typed(waypoint, "fast"));
    EXPECT_NEAR(waypoint.speed, 27.7777f, 1e-4f);

    sObjRefInfo marker{}, unnamed{};
    marker.name = "Ridge";
    const std::vector<std::string> items = waypoint_marker_items({unnamed, marker});
    EXPECT_EQ(items, (std::vector<std::string>{"None Selected", "Ridge"})) << "no waypoint can name an unnamed marker";
    waypoint.marker_name = "";
    EXPECT_EQ(waypoint_marker_item(items, waypoint.marker_name), 0u);
    waypoint.marker_name = "Elsewhere";
    EXPECT_EQ(waypoint_marker_item(items, waypoint.marker_name), 0u);
    waypoint_marker_chosen(waypoint, items, 0);
    EXPECT_EQ(waypoint.marker_name.view(), "Elsewhere");
    waypoint_marker_chosen(waypoint, items, 1);
    EXPECT_EQ(waypoint_marker_item(items, waypoint.marker_name), 1u);
}

TEST(WaypointRules, AnOrderOfNoKnownKindIsLeftOutOfTheListButKeptInPlace)
{
    std::vector<sOrderInfo> orders(3);
    orders[0].kind = OrderInfoKind::Wait;
    orders[1].kind = static_cast<OrderInfoKind>(9);
    orders[2].kind = OrderInfoKind::Land;
    const sWaypointOrderLines shown = waypoint_order_lines(orders);
    EXPECT_EQ(shown.lines, (std::vector<std::string>{"Wait", "Land"}));
    EXPECT_EQ(shown.orders, (std::vector<size_t>{0, 2}));  // the second line stands for the third order
}

}  // namespace
