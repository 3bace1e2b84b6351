// The maps in the running game: the planner's edits and a dragged rally point are what the flight flies, and the
// flight map, opened from the flight, places its icons where the world puts them at either display size.
#include <cmath>

#include <fmt/core.h>

#include "Source/App/Mission.h"
#include "Source/Campaign/CombatMissions.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Options.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/GuiScale.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Mission/Waypoint.h"
#include "Source/Screens/Maps/MapWidget.h"
#include "Source/World/World.h"
#include "Source/World/WorldSymbols.h"
#include "tests/Support/CombatChoice.h"
#include "tests/Support/Events.h"
#include "tests/Support/Game.h"
#include "tests/Support/Gui.h"
#include "tests/Support/Reports.h"

namespace {

constexpr std::string_view MISSION = "taj_c01.mis";

class MapScreens : public GameTest {
protected:
    // Until the shipped front end opens on its main menu, a main menu of its own leads to the shipped map screens,
    // whose widgets, pictures and strings are the shipped ones.
    MapScreens()
    {
        const auto screen = [](std::string_view form, std::string_view name, std::string_view widgets) {
            const std::string block = fmt::format("KR_Screen ( KR_Region ( KR_Region_Name ( {} ) KR_Region_Area ( 0 0 "
                                                  "640 480 ) ) KR_Widget ( {} ) )",
                                                  name, widgets);
            return form.empty() ? block : fmt::format("{} ( {} )", form, block);
        };
        write_gui_objects("screens.dat", screen("", "mainmenu", "mainwid")
                                             + screen("KR_MissPlan", "missplan", "missplan")
                                             + screen("KR_Flight_Map_Screen", "flightmapscreen", "flightmp")
                                             + screen("", "combat", "mainwid"));
        for (const std::string_view name : {"dialogs.dat", "widgets/naviwidg.dat", "widgets/mainwid.dat"})
            write_gui_objects(name, "");
    }

    // On the front end, or with a world named, straight into a flight.
    bool start_game(const std::string& options)
    {
        write_world("test.dat", "");
        return start("-dev:nul -noterrain " + options + " -nomovie") && run_frames(2);
    }

    static Handle current_screen()
    {
        const sGuiController* controller = gui_get_controller();
        return controller ? controller->current_screen : 0;
    }

    // A layout point of the front end, as the pointer reaches it in the game's picture.
    static void point_at_layout(sMapPoint at)
    {
        point_at(static_cast<int>(std::lround(at.x * gui_scale_x())),
                 static_cast<int>(std::lround(at.y * gui_scale_y())));
    }

    static sMapPoint centre_of(std::string_view region)
    {
        const sRegion* found = find_region(region);
        return found ? sMapPoint{found->area.x + found->area.width / 2, found->area.y + found->area.height / 2}
                     : sMapPoint{};
    }

    bool click(sMapPoint at, MouseButton button = MouseButton::Left)
    {
        point_at_layout(at);
        tap(button);
        return run_frames(2);
    }

    static sGuiSargeWaypoint* ambush()
    {
        for (sGuiSargeWaypoint* point : gui_world_list_collect<sGuiSargeWaypoint>()) {
            if (point->name == "Ambush")
                return point;
        }
        return nullptr;
    }

    static const sWaypoint* flown_waypoint(u32 number)
    {
        const sGroupAI* group = group_object(world_find_object("Falcon"));
        if (!group)
            return nullptr;
        for (const sWaypoint* waypoint : *group->waypoints) {
            if (waypoint->number == number)
                return waypoint;
        }
        return nullptr;
    }
};

TEST_F(MapScreens, ThePlannedSpeedHeightAndDraggedRallyPointAreWhatTheGroupFlies)
{
    ASSERT_TRUE(start_game(""));
    ASSERT_EQ(game_get_mode(), GameMode::FrontEnd);
    choose_combat_mission(MISSION);
    handle_send(gui_controller, MSG_GUI_SHOW_SCREEN, find_region_handle("missplan"), 0);
    ASSERT_TRUE(run_frames(3));
    ASSERT_EQ(current_screen(), find_region_handle("missplan"));
    const size_t reports = test_reports();  // the stand-in menus' own lack no map
    sMapState* map = map_widget_state(find_region_handle("ompmissmap"));
    ASSERT_TRUE(map);
    ASSERT_EQ(map->groups.size(), 1u);
    ASSERT_TRUE(map->group_visible[0]);
    EXPECT_FALSE(find_region("ompflymiss")->is_disabled());  // the roster is whole

    // The second waypoint flies NOE, whose top speed of 90 km/h holds at once; a right click slows it a step.
    ASSERT_TRUE(click(map->waypoint_at[0][1]));
    EXPECT_EQ(map->selected_waypoint, 1u);
    ASSERT_TRUE(click(centre_of("ompwptspdbtn"), MouseButton::Right));
    ASSERT_TRUE(click(centre_of("ompwpthgtbtn")));
    const sGuiWaypoint& planned = map->groups[0].record->waypoints[1];
    EXPECT_NEAR(planned.speed * KMH_PER_MS, 85.0f, 0.01f);
    EXPECT_EQ(planned.height_level, HeightLevel::Low);
    EXPECT_EQ(find_region("ompwptspdbtn")->text, std::string("85"));

    // The rally point where the third waypoint waits is dragged some way east and south.
    sGuiSargeWaypoint* point = ambush();
    ASSERT_TRUE(point);
    const Vec3 before = point->position;
    ASSERT_TRUE(click(map->rally_at[0]));
    point_at_layout(map->rally_at[0]);
    press(MouseButton::Left);
    ASSERT_TRUE(run_seconds(0.5));
    point_at_layout({map->rally_at[0].x + 20, map->rally_at[0].y + 10});
    ASSERT_TRUE(run_frames(3));
    release(MouseButton::Left);
    ASSERT_TRUE(run_frames(2));
    EXPECT_NEAR(point->position.x - before.x, 20 * 62.5f, 70.0f);  // world units a layout pixel at zoom 2
    EXPECT_NEAR(point->position.z - before.z, -10 * 62.5f, 70.0f);
    EXPECT_EQ(map->groups[0].record->waypoints[2].position.x, point->position.x);

    ASSERT_TRUE(game_start_mission("test.dat", std::string(MISSION), Area::Taj));
    const sWaypoint* second = flown_waypoint(2);
    const sWaypoint* third = flown_waypoint(3);
    ASSERT_TRUE(second && third);
    EXPECT_FLOAT_EQ(second->speed, planned.speed);
    EXPECT_EQ(second->height_level, HeightLevel::Low);
    EXPECT_FLOAT_EQ(third->position.x, point->position.x);
    EXPECT_FLOAT_EQ(third->position.z, point->position.z);
    const sWorld* marker = world_object(world_find_object("Ambush"));
    ASSERT_TRUE(marker);
    EXPECT_FLOAT_EQ(marker->position.x, point->position.x);
    EXPECT_EQ(test_reports(), reports);
}

// Over a flight at 640 by 480 the layout is the display: clicks select on the map, the briefing takes its place and
// stops its controls, and the resume button goes back to the flight.
TEST_F(MapScreens, ClicksOnTheFlightMapSelectAWaypointAndSwitchToTheBriefing)
{
    ASSERT_TRUE(start_game("-skipgui -world:test -mission:taj_c01 -area:taj"));
    gui_mission_load(MISSION);
    combat_mission_set_active(true);  // only a combat mission or a campaign offers the briefing
    ASSERT_TRUE(run_frames(2));
    tap(Key::M);
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::FrontEnd; }, 2.0));
    ASSERT_TRUE(run_frames(4));
    sMapState* map = map_widget_state(find_region_handle("fmgflightmap"));
    ASSERT_TRUE(map);

    ASSERT_TRUE(click(map->waypoint_at[0][1]));
    EXPECT_EQ(map->selected_waypoint, 1u);
    ASSERT_TRUE(run_frames(1));
    const sRegion* number = find_region("fmgwptnum");
    ASSERT_TRUE(number && number->text);
    EXPECT_EQ(std::string(number->text).back(), '2');

    ASSERT_TRUE(click(centre_of("fmgtogglemapbrief")));
    EXPECT_TRUE(map->briefing_shown);
    EXPECT_FALSE(find_region("fmgflightmap")->is_shown());
    EXPECT_TRUE(find_region("fmgbrieftxt")->is_shown());
    const char* briefing = find_region("fmgbrieftxt")->text;  // the mission's own file
    EXPECT_TRUE(briefing && std::string_view(briefing).starts_with("CHINOR CROSSING"));
    const float zoom = map->view.zoom;
    handle_send(current_screen(), CB_SETTING_CHANGE, 10);
    EXPECT_EQ(map->view.zoom, zoom);

    ASSERT_TRUE(click(centre_of("fmgresume")));
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::Flight; }, 2.0));
}

struct sDisplayCase {
    i32 display_mode;     // a row of the flight's resolutions
    float width, height;  // of the display
    sMapPoint armour;     // where the enemy armour's icon is centred, in pixels of the display
};

class FlightMapOpens : public MapScreens, public testing::WithParamInterface<sDisplayCase> {};

// The map key opens the live map over the flight, its window scaled with the display on each axis. The armour stands
// at (-280, 440): picture pixel (251.52, 248.96), which the start's view puts 123.52 and 120.96 layout pixels into
// the window at (24, 66).
TEST_P(FlightMapOpens, TheMapKeyOpensTheLiveMapScaledToTheDisplay)
{
    write_world("test.dat", "");
    ASSERT_TRUE(start("-dev:nul -noterrain -skipgui -world:test -mission:taj_c01 -area:taj -nomovie"));
    game_options.resolution_index =
        GetParam().display_mode;  // as the options screen leaves it, before the flight begins
    ASSERT_TRUE(run_frames(2));
    gui_mission_load(MISSION);  // as the combat screen leaves it
    ASSERT_TRUE(run_frames(2));
    ASSERT_EQ(game_get_mode(), GameMode::Flight);
    tap(Key::M);
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::FrontEnd; }, 2.0));
    ASSERT_TRUE(run_frames(4));
    ASSERT_EQ(current_screen(), find_region_handle(FLIGHT_MAP_SCREEN));
    const sMapState* map = map_widget_state(find_region_handle("fmgflightmap"));
    ASSERT_TRUE(map);
    const float sx = GetParam().width / 640, sy = GetParam().height / 480;
    EXPECT_FLOAT_EQ(map->view.window_left, 24 * sx);
    EXPECT_FLOAT_EQ(map->view.window_top, 66 * sy);
    EXPECT_FLOAT_EQ(map->view.window_width, 256 * sx);
    EXPECT_FLOAT_EQ(map->view.window_height, 256 * sy);
    EXPECT_EQ(map->area, 2u);
    ASSERT_EQ(map->units.size(), 2u);
    EXPECT_EQ(map->units[0]->name, "Armour");
    EXPECT_EQ(map->unit_at[0].x, GetParam().armour.x);
    EXPECT_EQ(map->unit_at[0].y, GetParam().armour.y);
    ASSERT_EQ(map->groups.size(), 1u);
    EXPECT_EQ(map->groups[0].record->waypoints.size(), 4u);
    EXPECT_TRUE(map->group_visible[0]);
    EXPECT_FALSE(map->groups[0].has_no_heli);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FlightMapOpens,
                         testing::Values(sDisplayCase{0, 640, 480, {148, 187}},
                                         sDisplayCase{6, 1280, 1024, {295, 399}}));

}  // namespace
