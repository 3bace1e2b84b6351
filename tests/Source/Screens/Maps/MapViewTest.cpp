// The map widgets' window onto the area's picture, their waypoint ETAs and the panel's texts.
#include <set>

#include <gtest/gtest.h>

#include "Source/Gui/FrameTime.h"
#include "Source/Screens/Maps/MapScreenParts.h"
#include "Source/Screens/Maps/MapShades.h"
#include "Source/Screens/Maps/MapView.h"
#include "Source/Screens/Maps/MapWidget.h"

namespace {

sMapView view_at(float left, float top, float width, float height)
{
    sMapView view{};
    map_view_reset(view, left, top, width, height);
    return view;
}

TEST(MapView, StartsAtZoomTwoOnTheMiddleAndZoomsBetweenOneAndFive)
{
    sMapView view = view_at(24, 66, 256, 256);
    EXPECT_EQ(view.zoom, 2.0f);
    EXPECT_EQ(view.left, 128.0f);
    EXPECT_EQ(view.top, 128.0f);
    EXPECT_EQ(view.right, 384.0f);
    EXPECT_EQ(view.bottom, 384.0f);

    map_view_set_zoom(view, 1.0f, nullptr);
    EXPECT_EQ(view.left, 0.0f);
    EXPECT_EQ(view.right, MAP_PICTURE_SIZE);
    map_view_move(view, 20.0f, 20.0f);  // nothing moves while the whole picture shows
    EXPECT_EQ(view.left, 0.0f);
    EXPECT_EQ(view.top, 0.0f);

    for (int step = 0; step < 40; ++step)
        map_view_set_zoom(view, view.zoom + MAP_ZOOM_STEP, nullptr);
    EXPECT_EQ(view.zoom, 5.0f);
    map_view_set_zoom(view, view.zoom + MAP_ZOOM_STEP, nullptr);
    EXPECT_EQ(view.zoom, 5.0f);
    for (int step = 0; step < 50; ++step)
        map_view_set_zoom(view, view.zoom - MAP_ZOOM_STEP, nullptr);
    EXPECT_EQ(view.zoom, 1.0f);
}

TEST(MapView, ScrollingStopsInsideThePicture)
{
    sMapView view = view_at(0, 0, 256, 256);
    map_view_move(view, -500.0f, 1000.0f);
    EXPECT_EQ(view.left, MAP_EDGE_MARGIN);
    EXPECT_EQ(view.bottom, MAP_PICTURE_SIZE - MAP_EDGE_MARGIN);
    EXPECT_EQ(view.right - view.left, 256.0f);
    EXPECT_TRUE(view.changed);
}

TEST(MapView, WorldPointsLieWhereThePictureShowsThemOnEitherAxisOfTheWindow)
{
    EXPECT_EQ(map_picture_x(0.0f), 256.0f);
    EXPECT_EQ(map_picture_y(0.0f), 256.0f);
    EXPECT_EQ(map_picture_x(16000.0f), 512.0f);
    EXPECT_EQ(map_picture_y(-16000.0f), 512.0f);

    struct sCase {
        float scale_x, scale_y;  // of the display over 640 by 480
        Vec3 world;
        sMapPoint expected;
    };
    // The window at (24, 66) of the layout shows picture pixels 128 to 384 at the start.
    const sCase cases[] = {
        {1.0f, 1.0f, {0, 0, 0}, {24 + 128, 66 + 128}},
        {1.0f, 1.0f, {-280, 0, 440}, {148, 187}},
        {2.0f, 1024.0f / 480, {-280, 0, 440}, {295, 399}},
        {2.0f, 1024.0f / 480, {-8000, 0, 8000}, {48, 141}},  // the window's top left corner
    };
    for (const sCase& c : cases) {
        const sMapView view = view_at(24 * c.scale_x, 66 * c.scale_y, 256 * c.scale_x, 256 * c.scale_y);
        const sMapPoint at = map_to_window(view, c.world);
        EXPECT_EQ(at.x, c.expected.x) << c.world.x << " at " << c.scale_x;
        EXPECT_EQ(at.y, c.expected.y) << c.world.z << " at " << c.scale_y;
        const Vec3 back = map_from_window(view, static_cast<float>(at.x), static_cast<float>(at.y));
        EXPECT_NEAR(back.x, c.world.x, 32.0f);
        EXPECT_NEAR(back.z, c.world.z, 32.0f);
    }
}

sGuiWaypoint waypoint(u32 number, Vec3 position, float speed)
{
    sGuiWaypoint point{};
    point.number = number;
    point.position = position;
    point.speed = speed;
    return point;
}

TEST(MapEtas, EachLegAddsItsTimeAndALegAtNoSpeedAddsNone)
{
    sGuiHeliGroup record;
    record.position = {0, 50, 0};
    record.waypoints = {waypoint(1, {300, 0, 400}, 10), waypoint(2, {300, 0, 1400}, 0),
                        waypoint(3, {300, 0, 1900}, 25)};
    sMapState state{};
    state.groups.push_back({&record, {}, 0, false, 0});
    state.etas_stale = true;
    map_compute_etas(state);
    ASSERT_EQ(state.groups[0].etas.size(), 3u);
    EXPECT_NEAR(state.groups[0].etas[0], 50.0f, 0.5f);  // the first leg starts at the group
    EXPECT_NEAR(state.groups[0].etas[1], 50.0f, 0.5f);
    EXPECT_NEAR(state.groups[0].etas[2], 70.0f, 0.5f);
    EXPECT_FALSE(state.etas_stale);
}

// The selected waypoint pulses in its group's colour: the channels that the shade lacks stay dark.
TEST(MapPulse, EachGroupPulsesInItsOwnColourBetweenItsBounds)
{
    gui_frame_elapsed = 0.05f;
    for (size_t group = 0; group < MAP_GROUPS; ++group) {
        sMapState state{};
        state.kind = MapKind::Flight;
        state.pulse.state = 1;
        state.selected_group = static_cast<u32>(group);
        map_pulse_start(state, group);
        const Colour shade = map_shade(MapKind::Flight, group, MapShade::Route);
        std::set<Colour> seen;
        for (int frame = 0; frame < 60; ++frame) {
            map_pulse_step(state);
            seen.insert(state.pulse.colour);
            for (const int shift : {16, 8, 0}) {
                const u32 had = (shade >> shift) & 0xFF, has = (state.pulse.colour >> shift) & 0xFF;
                EXPECT_EQ(has == 0, had == 0) << "group " << group << " channel " << shift;
                const bool within = has == 0 || (group == 2 ? has >= 1 && has <= 105 : has >= 150);
                EXPECT_TRUE(within) << "group " << group << " channel " << shift;
            }
        }
        EXPECT_GT(seen.size(), 10u) << "group " << group << " pulses";
    }
}

TEST(MapPanel, TimesAndSpeedsReadAsThePanelShowsThem)
{
    EXPECT_EQ(map_eta_text(3725.0f, true), "H + 01:02:05");
    EXPECT_EQ(map_eta_text(25 * 3600.0f, true), "H + 25:00:00");
    EXPECT_EQ(map_eta_text(3725.0f, false), "H + 1:02:05");
    EXPECT_EQ(map_speed_text(25.0f), "90");
}

}  // namespace
