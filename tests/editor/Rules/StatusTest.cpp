#include <gtest/gtest.h>

#include "editor/Rules/Status.h"
#include "editor/Rules/Waypoints.h"

namespace {

TEST(EditorCursors, EachToolAndTargetHasItsCursorOrTheArrow)
{
    using enum EditorCursor;
    const struct {
        i32 tool, target;
        std::optional<EditorCursor> cursor;
    } cases[] = {
        {0, 1, SelectObject},
        {0, 2, SelectGround},
        {1, 1, MoveObject},
        {1, 2, MoveGround},
        {2, 1, RotateObject},
        {2, 2, RotateGround},
        {2, 4097, RotateObjectAlt},
        {2, 4098, RotateGroundAlt},
        {3, 1, Create},
        {4, 1, Idle},
        {3, 2, {}},
        {0, 4097, {}},
        {5, 1, {}},
        {-1, 1, {}},
        {0, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor_cursor(c.tool, c.target), c.cursor) << c.tool << " " << c.target;
}

TEST(EditorStatus, TheInfoLineDescribesWhatIsPicked)
{
    EXPECT_EQ(status_info_unit("", "").line, "NIL, (Unattached)");
    EXPECT_EQ(status_info_unit("Tank1", "sarge0").line, "Tank1, (sarge0)");
    EXPECT_EQ(status_info_object(42, nullptr).line, "42, (?\?\?)");
    EXPECT_EQ(status_info_object(42, "tank.s").heading, "Info: Object ID, (Shape)");
    EXPECT_EQ(status_info_ground({1.25f, 2.0f, -3.0f}, {0.0f, 1.0f, 0.0f}).line,
              "(1.2, 2.0, -3.0), (0.00, 1.00, 0.00)");
    EXPECT_EQ(status_angle_text(3.14159265f), "180.00");
    EXPECT_NEAR(status_angle_typed(180.0f), 3.14159f, 1e-4f);
}

TEST(EditorStatus, AVersionServesWhenNoPartIsOlder)
{
    EXPECT_TRUE(editor_version_accepted({1, 0, 0, 0}, {1, 0, 0, 0}));
    EXPECT_TRUE(editor_version_accepted({1, 2, 3, 4}, {1, 3, 3, 4}));
    EXPECT_FALSE(editor_version_accepted({1, 2, 3, 4}, {2, 0, 3, 4}));  // part by part, not as one number
}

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
