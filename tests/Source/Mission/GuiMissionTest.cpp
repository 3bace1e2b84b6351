// The front end's view of a mission: its route, the player's start, and what the screens leave out.
#include "Source/Core/GameState.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Mission/Paragraphs.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Tokens.h"

namespace {

class GuiMissions : public HeapTest {
protected:
    ~GuiMissions() override { gui_world_lists_free(); }

    static void load(const std::string& objects)
    {
        write_token_text("data/eng/gui.mis", "KR_WorldFile ( " + objects + " )", 'w', '1');
        gui_mission_load("gui.mis");
    }

    static std::string group(const std::string& items)
    {
        return "KR_HeliGroup ( KR_World ( KR_ObjName ( Red ) KR_Position ( 1 2 3 ) ) KR_Editable_Group ( ) "
               "KR_Rally_Point_Name ( home ) "
               + items + " ) ";
    }

    static const sGuiHeliGroup& only_group()
    {
        const auto groups = gui_world_list_collect<sGuiHeliGroup>();
        EXPECT_EQ(groups.size(), 1u);
        return *groups.at(0);
    }
};

TEST_F(GuiMissions, TheShippedCombatMissionShowsItsFlightRouteAndPlayer)
{
    gui_mission_load("taj_c01.mis");
    const sGuiHeliGroup& falcon = only_group();
    EXPECT_EQ(falcon.name, "Falcon");
    ASSERT_EQ(falcon.waypoints.size(), 4u) << "out, and home to land";
    EXPECT_EQ(falcon.waypoint_count, 4u);
    EXPECT_EQ(falcon.rally_point_position, (Vec3{-4600, 33, 1700}));
    const auto helis = gui_world_list_collect<sGuiPlayerHeli>();
    ASSERT_EQ(helis.size(), 2u);
    EXPECT_EQ(helis[0]->object_name, "Player");
    EXPECT_EQ(helis[0]->weapon_system, "Anti-Armor");
    EXPECT_EQ(helis[1]->group_name, "Falcon");
    ASSERT_TRUE(gui_mission.player_start);
    EXPECT_EQ(*gui_mission.player_start, (Vec3{-5600, 36, -2300}));
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(GuiMissions, AWaypointRepeatsTheOneBeforeItAndTheOrdersAreMadeWhole)
{
    load(
        group(
            "KR_WayPoint ( KR_Position ( 5 6 7 ) KR_Height ( KR_Low ) KR_Speed ( 400 ) KR_Damage ( KR_PMC KR_RallyPt ) "
            "KR_Order ( KR_Engage ( ) KR_Transit ( ) ) ) "
            "KR_WayPoint ( ) KR_WayPoint ( KR_Height ( KR_NOE ) KR_Speed ( 1000 ) KR_Order ( KR_Land ( ) ) )")
        + "KR_Rally_Point ( KR_World ( KR_ObjName ( HOME ) KR_Position ( 9 9 9 ) ) )");
    const auto& waypoints = only_group().waypoints;
    ASSERT_EQ(waypoints.size(), 3u);
    using enum GuiOrderCode;
    EXPECT_EQ(waypoints[0].orders, (std::vector{TakeOff, Engage, Other, Land}));
    EXPECT_NEAR(waypoints[0].speed, 111.1f, 0.02f);
    EXPECT_EQ(waypoints[0].damage_level, 1u);

    const sGuiWaypoint& copy = waypoints[1];
    EXPECT_EQ(copy.number, 2u);
    EXPECT_EQ(copy.position, (Vec3{5, 6, 7}));
    EXPECT_EQ(copy.damage_response, Response::RallyPoint);
    EXPECT_EQ(copy.marker_name.view(), "NO_NAME");
    EXPECT_EQ(copy.orders, (std::vector{None, Land}));

    EXPECT_FLOAT_EQ(waypoints[2].speed, 90.0f);
    EXPECT_EQ(waypoints[2].orders, (std::vector{Land}));
    EXPECT_EQ(only_group().rally_point_position, (Vec3{9, 9, 9}));
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(GuiMissions, WhatTheScreensCannotUseIsLeftOut)
{
    const std::string sarge_waypoint = "KR_Sargewpt ( KR_World ( KR_ObjName ( Ford ) KR_Position ( 4 0 4 ) ) ) ";
    const std::string player_late =
        "KR_Vorlak ( KR_Heli ( KR_Mobile ( KR_World ( KR_Position ( 1 1 1 ) KR_ObjName ( Player ) ) ) ) ) ";
    load(sarge_waypoint + player_late + "KR_HeliGroup ( KR_World ( KR_ObjName ( Hidden ) ) ) "
         + group("KR_WayPoint ( KR_WayPoint_Marker ( FORD ) )") + sarge_waypoint
         + "KR_Sarge ( KR_Group_Type ( KR_Enemy_Armour ) KR_World ( KR_ObjName ( Tanks ) KR_Shape ( tank.s ) ) ) "
         + "KR_Sarge ( KR_Group_Type ( KR_Low ) ) ");
    EXPECT_FALSE(gui_mission.player_start);
    EXPECT_EQ(only_group().name, "Red");
    const auto sarges = gui_world_list_collect<sGuiSargeWaypoint>();
    ASSERT_EQ(sarges.size(), 1u);
    EXPECT_TRUE(sarges[0]->used_by[0]);
    EXPECT_EQ(only_group().waypoints[0].position, (Vec3{4, 0, 4}));
    const auto ground = gui_world_list_collect<sGuiSargeGroup>();
    ASSERT_EQ(ground.size(), 1u);
    EXPECT_EQ(ground[0]->unit_type, 23u);
    // The early sarge waypoint, the unknown unit type, and no rally point.
    EXPECT_EQ(test_reports(), 3u);

    gui_mission_load("absent.mis");
    EXPECT_TRUE(gui_mission.objects.empty());
}

TEST_F(GuiMissions, ThePlayersStartIsScannedFromTheFirstObject)
{
    mission_scan_player("taj_c02.mis");
    ASSERT_TRUE(gui_mission.player_start);
    EXPECT_EQ(gui_mission.player_start->x, -5600);
    write_token_text("data/eng/other.mis", "KR_WorldFile ( KR_Mobile ( ) " + std::string("KR_Vorlak ( ) )"), 'w', '1');
    mission_scan_player("other.mis");
    EXPECT_FALSE(gui_mission.player_start);
    EXPECT_EQ(test_reports(), 1u);
}

TEST_F(GuiMissions, AMissionIsFoundWithItsExtensionOrWithoutWhetherACampaignRunsOrNot)
{
    for (const bool campaign : {false, true}) {
        game_state.campaign_active = campaign;
        for (const char* name : {"taj_c02.mis", "taj_c02"}) {
            gui_mission.player_start.reset();
            mission_scan_player(name);
            EXPECT_TRUE(gui_mission.player_start) << name << (campaign ? " in a campaign" : "");
        }
    }
    game_state.campaign_active = false;
    EXPECT_EQ(test_reports(), 0u);
}

TEST(Paragraphs, TheMaskPicksTextsBetweenMarksAndWhatLiesOutsideIsPassedOver)
{
    write_user_file("camp/news.pap", "~a~x~b~~c~ ~unclosed");
    EXPECT_EQ(pap_build_text("camp/", "news", 3), "ab");
    EXPECT_EQ(pap_build_text("camp/", "news", 0b110), "bc");
    EXPECT_EQ(pap_split("~one~ and ~two"), (std::vector<std::string>{"one"}));
    EXPECT_FALSE(pap_build_text("camp/", "absent", 1));
}

}  // namespace
