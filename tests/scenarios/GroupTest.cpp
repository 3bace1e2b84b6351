// Helicopter groups flying their routes: formation, landing, targets, the rally point, and their files.
#include <cmath>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "SDK/GEN/Base/ScopeGuard.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Shared/Editor/Interchange.h"
#include "Source/App/Mission.h"
#include "Source/Core/GameState.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Mission/Objectives.h"
#include "Source/Mission/OrderForms.h"
#include "Source/Mission/RallyPoint.h"
#include "Source/Network/Messages.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/Object/Heli/Flier.h"
#include "Source/Screens/Network/NetSession.h"
#include "Source/World/Geometry.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Game.h"
#include "tests/Support/NetReceive.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Sandbox.h"
#include "tests/Support/ShippedMissions.h"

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
constexpr float BASE_X = -4200, BASE_Z = -4800, BASE_GROUND = 30, PLACE_SPACING = 25;

// Twelve places in a row along x, from (x, z). The shipped missions give them the height of the ground.
std::string landing(float x, float z, float height = 0)
{
    std::string places;
    for (int i = 0; i < 12; ++i)
        places += fmt::format("KR_Position ( {} {} {} ) ", x + PLACE_SPACING * static_cast<float>(i), height, z);
    return "KR_Land ( " + places + ")";
}

Vec3 landing_place(u32 join_index)
{
    return {BASE_X - 150 + PLACE_SPACING * static_cast<float>(join_index), 0, BASE_Z + 150};
}

const std::string ROUTE = fmt::format(
    "KR_WayPoint ( KR_Position ( {0} 0 {1} ) KR_Speed ( 150 ) KR_Height ( KR_Medium ) "
    "KR_Formation ( Wedge ) ) "
    "KR_WayPoint ( KR_Position ( {2} 0 {1} ) ) "
    "KR_WayPoint ( KR_Position ( {3} 0 {4} ) KR_Order ( {5} ) ) ",
    BASE_X, BASE_Z + 1200, BASE_X + 1200, BASE_X - 100, BASE_Z + 150, landing(BASE_X - 150, BASE_Z + 150, BASE_GROUND));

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
                                "KR_ARSP_Landing_Pos ( -4000 7 -4900 ) KR_ARSP_Landing_Pos ( -3970 0 -4900 ) ) ";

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
    EXPECT_EQ(test_reports(), 0u);
}

// A member whose place another helicopter holds, here the player's standing on it, lands on the next free place,
// clear of him and of the others; the rest land on their own.
TEST_F(GroupTest, AMemberWhosePlaceIsHeldLandsOnAFreeOne)
{
    frame_time = 0.1;
    const Vec3 held = landing_place(1);
    const std::string player = fmt::format(
        "KR_Vorlak ( KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( Player ) KR_Shape ( skarn.s ) KR_Position ( {} 0 "
        "{} ) KR_Common ( KR_Common_Category ( VORLAK ) KR_Side ( FRIENDLY ) ) ) ) ) ) ",
        held.x, held.z);
    ASSERT_TRUE(start_flight(player + RALLY_POINT + group("Flight", ROUTE) + four_helis(), OPTIONS));
    sGroupAI& flight = group_named("Flight");
    ASSERT_TRUE(run_until([&] { return flight.route_finished(); }, 900));
    const sHelis& standing = heli_named("Player");
    ASSERT_LT(flat_distance(standing.position, held), 1.0f) << "he stays where he stood";
    std::vector<Vec3> down;
    for (u32 slot = 0; slot < flight.member_count; ++slot) {
        const sHelis& member = *heli_object(flight.members[slot].heli);
        EXPECT_LT(member.height(), 0.2f) << member.name();
        EXPECT_GT(flat_distance(member.position, standing.position), 20.0f) << member.name() << " is clear of him";
        const u32 join = flight.members[slot].join_index;
        if (join != 1) {
            EXPECT_LT(flat_distance(member.position, landing_place(join)), 2.0f) << member.name();
        }
        for (const Vec3& other : down)
            EXPECT_GT(flat_distance(member.position, other), 20.0f) << member.name();
        down.push_back(member.position);
    }
    EXPECT_EQ(test_reports(), 0u);
}

// In a network game the machine that flies a flight's first member moves the flight on: this machine's copy finishes a
// waypoint's orders and waits there, and each step that it is told moves it once.
TEST_F(GroupTest, AFlightLedFromAnotherMachineWaitsToBeToldEachStep)
{
    frame_time = 0.1;
    ASSERT_TRUE(start_flight(PLAYER + RALLY_POINT + group("Flight", ROUTE) + four_helis(), OPTIONS));
    sGroupAI& flight = group_named("Flight");
    heli_named("One").flags |= OBJECT_REMOTE_COPY;
    const auto regroups = [&] { return obj_as<sBase>(group_current_order(flight), form_Regroup_Order) != nullptr; };
    for (const u32 number : {1u, 2u}) {
        ASSERT_TRUE(run_until(regroups, 300)) << "the flight never waited at waypoint " << number;
        ASSERT_TRUE(run_seconds(20));
        ASSERT_TRUE(flight.waypoint());
        EXPECT_EQ(flight.waypoint()->number, number) << "the flight moved on by itself";
        set_next_waypoint(flight);
        EXPECT_EQ(flight.waypoint()->number, number + 1);
    }
}

namespace {

// From the host, who flies.
template <class Message>
bool deliver_from_host(const Message& message)
{
    constexpr u32 HOST = 9;
    net_play.host_player_id = HOST;
    return net_receive_from(HOST, message);
}

}  // namespace

// The machine that leads a flight says when it reached a waypoint that an objective names: the objective is met on
// this machine too. The word moves this machine's copy no further than the leader went: the copy waits at the
// waypoint's last order for the step, a word about a waypoint that it has left moves it no more, and neither does a
// word that comes once the copy's own arrival has moved it on.
TEST_F(GroupTest, AFlightLedFromAnotherMachineMeetsItsArrivalWhenItsLeaderSaysSoAndMovesOnlyWithTheStep)
{
    const std::string route = fmt::format("KR_WayPoint ( KR_Position ( {0} 0 {1} ) KR_Speed ( 150 ) "
                                          "KR_Height ( KR_Medium ) KR_Formation ( Wedge ) ) "
                                          "KR_WayPoint ( KR_Position ( {2} 0 {1} ) KR_Order ( KR_Transit ( ) "
                                          "KR_Wait ( KR_Wait_For_Period ( 600 ) ) ) ) ",
                                          BASE_X, BASE_Z + 1200, BASE_X + 1200);
    frame_time = 0.1;
    write_user_file("settings.ini", "NetLoopbackOnly = 1\n");
    ASSERT_TRUE(start_flight(PLAYER + RALLY_POINT + group("Flight", route) + four_helis(), OPTIONS));
    ASSERT_TRUE(net_session_setup());
    const ScopeGuard close([] {
        net_session_close();
        mission_score.objectives.clear();
    });
    sGroupAI& flight = group_named("Flight");
    heli_named("One").flags |= OBJECT_REMOTE_COPY;
    sObjective objective{.state = ObjectiveState::Open};
    objective.sides[0] = {.kind = ObjectiveKind::ReachDestHeliGroup, .target = flight.handle};
    objective.sides[0].waypoint_name = (*flight.waypoints->begin())->marker_name;
    mission_score.objectives = {objective};
    const auto regroups = [&] { return obj_as<sBase>(group_current_order(flight), form_Regroup_Order) != nullptr; };
    ASSERT_TRUE(run_until(regroups, 300));
    const Handle order = group_current_order(flight);

    ASSERT_TRUE(deliver_from_host(sNetWaypointReached{flight.handle, 1}));
    EXPECT_NE(mission_score.objectives[0].state, ObjectiveState::Open);
    EXPECT_EQ(group_current_order(flight), order) << "the copy left the waypoint's last order by itself";
    ASSERT_TRUE(deliver_from_host(sNetWaypointStep{flight.handle, 1}));
    ASSERT_TRUE(flight.waypoint());
    EXPECT_EQ(flight.waypoint()->number, 2u);
    const Handle next = group_current_order(flight);
    ASSERT_TRUE(deliver_from_host(sNetWaypointReached{flight.handle, 1}));
    EXPECT_EQ(flight.waypoint()->number, 2u);
    EXPECT_EQ(group_current_order(flight), next) << "a late word moved the copy a second time";

    const auto waits = [&] { return obj_as<sBase>(group_current_order(flight), form_Wait_Order) != nullptr; };
    ASSERT_TRUE(run_until(waits, 300)) << "the copy never reached waypoint 2 by itself";
    const Handle wait = group_current_order(flight);
    ASSERT_TRUE(deliver_from_host(sNetWaypointReached{flight.handle, 2}));
    EXPECT_EQ(group_current_order(flight), wait) << "the leader's arrival moved the copy past the wait";
}

namespace {

size_t count_of(const std::string& text, const std::string& word)
{
    size_t count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
        ++count;
    return count;
}

std::string tank(const std::string& name, float x, float z)
{
    return fmt::format("KR_Mobile ( KR_World ( KR_ObjName ( {} ) KR_Shape ( tank.s ) KR_DeadShape ( tankd.s ) "
                       "KR_Position ( {} 0 {} ) KR_Armour ( ALL CH 60 ) "
                       "KR_Common ( KR_Common_Category ( BATTLE_TANK ) KR_Side ( ENEMY ) ) ) ) ",
                       name, x, z);
}

}  // namespace

TEST_F(GroupTest, TwoAttackersSplitTwoTargets)
{
    const std::string route = fmt::format("KR_WayPoint ( KR_Position ( {0} 0 {1} ) KR_Speed ( 150 ) "
                                          "KR_Height ( KR_Low ) KR_Order ( KR_Engage ( ) ) ) "
                                          "KR_WayPoint ( KR_Position ( {0} 0 {2} ) KR_Order ( {3} ) ) ",
                                          BASE_X, BASE_Z + 1500, BASE_Z + 150, landing(BASE_X - 150, BASE_Z + 150));
    frame_time = 0.1;
    ASSERT_TRUE(start_flight(PLAYER + RALLY_POINT + group("Strike", route) + heli("One", BASE_X, BASE_Z, "Strike")
                                 + heli("Two", BASE_X + 40, BASE_Z, "Strike") + tank("North", BASE_X, BASE_Z + 1700)
                                 + tank("East", BASE_X + 120, BASE_Z + 1650),
                             OPTIONS));
    const auto both_claim = [&] {
        const sGroupAI& strike = group_named("Strike");
        return strike.members[0].claimed_target && strike.members[1].claimed_target;
    };
    ASSERT_TRUE(run_until(both_claim, 300));
    game_state.restart_requested = true;
    ASSERT_TRUE(run_frames(2));
    ASSERT_FALSE(both_claim());
    ASSERT_TRUE(run_until(both_claim, 300)) << "the second mission of the run engages too";
    const sGroupAI& strike = group_named("Strike");
    EXPECT_NE(strike.members[0].claimed_target, strike.members[1].claimed_target);
    const std::set<Handle> tanks = {world_find_object("North"), world_find_object("East")};
    EXPECT_EQ(std::set<Handle>({strike.members[0].claimed_target, strike.members[1].claimed_target}), tanks);

    for (u32 slot = 0; slot < 2; ++slot) {
        const sHelis& member = *heli_object(strike.members[slot].heli);
        EXPECT_EQ(member.task.number, TASK_ENGAGE);
        EXPECT_EQ(member.task.target, strike.members[slot].claimed_target);
    }
    ASSERT_TRUE(run_seconds(20));
    EXPECT_NE(strike.members[0].claimed_target, strike.members[1].claimed_target) << "nobody changes to the other's";

    for (const Handle target : tanks)
        worlddb_queue_delete(world_db, target);
    EXPECT_TRUE(run_until([&] { return strike.waypoint() && strike.waypoint()->number == 2; }, 120))
        << "with nothing left the group gathers and goes on";
}

TEST_F(GroupTest, ALeaderLowOnFuelHandsOverRefuelsAtTheRallyPointAndReturns)
{
    const std::string route = fmt::format("KR_WayPoint ( KR_Position ( {0} 0 {1} ) KR_Speed ( 150 ) "
                                          "KR_Height ( KR_Low ) KR_Fuel_Low ( KR_RallyPt ) ) "
                                          "KR_WayPoint ( KR_Position ( {2} 0 {1} ) KR_Order ( KR_Wait ( "
                                          "KR_Wait_For_Period ( 600 ) ) ) ) ",
                                          BASE_X, BASE_Z + 1500, BASE_X + 1500);
    frame_time = 0.1;
    ASSERT_TRUE(start_flight(PLAYER + RALLY_POINT + group("Flight", route) + four_helis(), OPTIONS));
    sGroupAI& flight = group_named("Flight");
    sHelis& one = heli_named("One");
    ASSERT_TRUE(run_until([&] { return flight.waypoint() && flight.waypoint()->number == 2; }, 300));

    one.fuel = one.type->low_fuel - 1;
    const auto one_member = [&]() -> const sGroupMember& { return flight.members[one.group_slot]; };
    ASSERT_TRUE(run_until([&] { return one_member().to_rally_point == Response::RallyPoint; }, 60));
    EXPECT_NE(one_member().formation_slot, 0u) << "the lead has gone to another";
    EXPECT_EQ(flight.members[0].formation_slot, 0u);
    EXPECT_NE(flight.members[0].heli, one.handle);

    const sRallyPoint& base = *rally_point_object(world_find_object("Base"));
    ASSERT_TRUE(run_until([&] { return one_member().reached_rally_point; }, 300));
    const Vec3 place = list_first(*base.used)->position;
    EXPECT_LT(flat_distance(one.position, place), 1.0f) << "it has landed on a place of the rally point's own";
    EXPECT_GT(one.fuel, one.type->low_fuel);
    EXPECT_FALSE(one_member().fuel_low);
    EXPECT_EQ(one_member().to_rally_point, Response::CarryOn);

    const Vec3 waypoint = flight.waypoint()->position;
    EXPECT_TRUE(run_until([&] { return flat_distance(one.position, waypoint) < 150.0f; }, 300)) << "it returns";
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(GroupTest, SavingAndLoadingKeepsTheRouteAndATimedWait)
{
    const std::string route =
        "KR_WayPoint ( KR_Position ( 100 0 200 ) KR_Speed ( 360 ) KR_Height ( KR_NOE ) "
        "KR_Formation ( Line ) KR_Damage ( KR_PMC KR_Home ) KR_Target_Zone ( ) ) "
        "KR_WayPoint ( KR_Position ( 300 0 400 ) KR_Order ( KR_Wait ( KR_Wait_For_Period ( 45 ) ) "
        + landing(0, 0) + " ) ) ";
    ASSERT_TRUE(
        start_flight(PLAYER + RALLY_POINT + group("Flight", route, "KR_Editable_Group ( )") + heli("One", 0, 0)));
    const auto describe = [] {
        const sGroupAI& flight = group_named("Flight");
        std::vector<std::string> lines;
        for (const sWaypoint* waypoint : *flight.waypoints) {
            std::string forms;
            for (const Handle order : *waypoint->orders)
                forms += std::string(obj_get<sForm>(obj_get(order)->form)->name.view()) + " ";
            lines.push_back(fmt::format("{} {},{} level {} speed {:.3f} formation {} damage {} {} zone {} : {}",
                                        waypoint->number, waypoint->position.x, waypoint->position.z,
                                        static_cast<u32>(waypoint->height_level), waypoint->speed, waypoint->formation,
                                        waypoint->damage_level, static_cast<u32>(waypoint->damage_response),
                                        waypoint->target_zone, forms));
        }
        lines.push_back(fmt::format("editable {} channels {}", flight.editable, group_globals.channels.count));
        return lines;
    };
    const std::vector<std::string> loaded = describe();
    EXPECT_THAT(loaded[0], testing::StartsWith("1 100,200 level 0 speed 90.000 formation 2 damage 1 2 zone true : "
                                               "Take_Off_Order Transit_Order Regroup_Order"));
    EXPECT_THAT(loaded[1], testing::StartsWith("2 300,400 level 0 speed 90.000 formation 2 damage 1 2 zone false"));
    EXPECT_THAT(loaded[1], testing::EndsWith(": Wait_Order Land_Order "));

    save_kind = SaveKind::World;
    ASSERT_TRUE(worlddb_save(*world_db, "data/eng/test.dat") && game_restart_mission() && run_frames());
    EXPECT_EQ(describe(), loaded);
    const std::string saved = read_user_file("data/eng/test.dat");
    EXPECT_EQ(count_of(saved, "KR_Speed"), 1u) << "the second waypoint inherits what it does not change";
    EXPECT_EQ(count_of(saved, "KR_Wait_For_Period ( 45 )"), 1u) << "a wait that has not begun stays a period";
    EXPECT_EQ(count_of(saved, "KR_Take_Off"), 0u);
    EXPECT_EQ(test_reports(), 0u);
}

// The world's waypoints and the front end's view read one block with one reader, and what the world writes reads back
// the same.
TEST_F(GroupTest, TheWorldAndTheFrontEndReadARouteAlikeAndItsSaveReadsBackAsItWas)
{
    const std::string route =
        "KR_WayPoint ( KR_Position ( 100 0 200 ) KR_Speed ( 360 ) KR_Height ( KR_Low ) KR_Formation ( Line ) "
        "KR_Damage ( KR_PMC KR_RallyPt ) KR_AOC_Threat ( KR_AOC_Bypass ) KR_Weapons_Low ( KR_RallyPt ) "
        "KR_Target_Zone ( ) ) "
        "KR_WayPoint ( KR_WayPoint_Marker ( Nowhere ) KR_Fuel_Low ( KR_Home ) KR_AOC_Non_Threat ( KR_AOC_Engage ) "
        "KR_Non_Alterable ( ) ) "
        "KR_WayPoint ( KR_Position ( 300 0 400 ) KR_Height ( KR_High ) KR_Speed ( 2000 ) ) ";
    ASSERT_TRUE(
        start_flight(PLAYER + RALLY_POINT + group("Flight", route, "KR_Editable_Group ( )") + heli("One", 0, 0)));
    const auto expect_alike = [](const char* when) {
        gui_mission_load("test.dat");
        const std::vector<sGuiHeliGroup*> shown = gui_world_list_collect<sGuiHeliGroup>();
        ASSERT_EQ(shown.size(), 1u) << when;
        const std::vector<sGuiWaypoint>& planned = shown[0]->waypoints;
        ASSERT_EQ(planned.size(), list_count(*group_named("Flight").waypoints)) << when;
        size_t index = 0;
        for (const sWaypoint* flown : *group_named("Flight").waypoints) {
            EXPECT_EQ(planned[index].number, flown->number) << when;
            EXPECT_TRUE(static_cast<const sWaypointValues&>(planned[index]) == *flown) << when << " " << flown->number;
            ++index;
        }
    };
    expect_alike("as loaded");
    const sWaypoint& last = *list_last(*group_named("Flight").waypoints);
    EXPECT_FLOAT_EQ(last.speed, WAYPOINT_SPEED_CAPS[static_cast<u32>(HeightLevel::High)]);
    EXPECT_EQ(last.fuel_low_response, Response::Home) << "inherited";
    EXPECT_EQ(last.marker_name.view(), NO_MARKER_NAME) << "not inherited";

    save_kind = SaveKind::World;
    ASSERT_TRUE(worlddb_save(*world_db, "data/eng/test.dat") && game_restart_mission() && run_frames());
    expect_alike("saved and loaded again");
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(GroupTest, ARallyPointHandsOutItsOwnPlacesInOrderAndMakesUpSpares)
{
    // The first file place stands within 30 of the rally point itself, so the first spare goes 30 east.
    ASSERT_TRUE(start_flight(PLAYER
                             + "KR_Rally_Point ( KR_World ( KR_ObjName ( Base ) KR_Position ( 0 0 0 ) ) "
                               "KR_ARSP_Landing_Pos ( 10 9 0 ) KR_ARSP_Landing_Pos ( 200 0 0 ) ) "));
    sRallyPoint& base = *rally_point_object(world_find_object("Base"));
    ASSERT_EQ(list_count(*base.boxes), 2u) << "a landing box on each free place";
    for (const sLandingBox* box : *base.boxes)
        EXPECT_TRUE(box->shape->hidden()) << "a rally point without a shape shows none";
    const auto ask = [&](sLandingPos* held, LandingRequest request) {
        return obj_send(base, MSG_RALLY_POINT_98, held, request);
    };
    sLandingPos* first = ask(nullptr, LandingRequest::FromFile);
    sLandingPos* second = ask(nullptr, LandingRequest::FromFile);
    sLandingPos* spare = ask(nullptr, LandingRequest::FromFile);
    ASSERT_TRUE(first && second && spare);
    EXPECT_EQ(first->position, (Vec3{10, 0, 0})) << "loaded places stand on the ground";
    EXPECT_EQ(second->position, (Vec3{200, 0, 0}));
    EXPECT_FALSE(spare->from_file);
    EXPECT_EQ(spare->position, (Vec3{60, 0, 0})) << "0 and 30 east lie within 30 of the first place";
    EXPECT_EQ(ask(second, LandingRequest::FromFile), second) << "a holder keeps its place";

    EXPECT_EQ(ask(first, LandingRequest::Release), nullptr);
    EXPECT_EQ(ask(spare, LandingRequest::FromFile), first) << "the released place goes to the one with a spare";
    EXPECT_EQ(ask(nullptr, LandingRequest::Spare), spare) << "and its spare is free again";

    save_kind = SaveKind::World;
    ASSERT_TRUE(worlddb_save(*world_db, "data/eng/test.dat"));
    const std::string saved = read_user_file("data/eng/test.dat");
    EXPECT_EQ(count_of(saved, "KR_ARSP_Landing_Pos"), 2u) << "file places only";
    EXPECT_LT(saved.find("KR_ARSP_Landing_Pos ( 200 0 0 )"), saved.find("KR_ARSP_Landing_Pos ( 10 0 0 )"))
        << "the free first, then those handed out";
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(GroupTest, AnEditedRallyPointTakesBackThePlacesThatMembersHold)
{
    ASSERT_TRUE(start_flight(PLAYER + RALLY_POINT + group("Flight", ROUTE) + heli("One", BASE_X, BASE_Z)
                             + heli("Two", BASE_X + 40, BASE_Z)));
    sGroupAI& flight = group_named("Flight");
    sRallyPoint& base = *rally_point_object(world_find_object("Base"));
    for (sGroupMember& member : flight.active_members()) {
        member.landing_pos = obj_send(base, MSG_RALLY_POINT_98, member.landing_pos, LandingRequest::FromFile);
        ASSERT_NE(member.landing_pos, nullptr);
    }

    sRallyPointInfo info;
    ASSERT_TRUE(rally_point_info_get(base.handle, info));
    EXPECT_TRUE(info.landing_positions.empty()) << "both places are held";
    info.landing_positions = {{-4100, 0, -4900}, {-4070, 0, -4900}, {-4040, 0, -4900}};
    ASSERT_EQ(rally_point_info_apply(info), base.handle);
    for (const sGroupMember& member : flight.active_members())
        EXPECT_EQ(member.landing_pos, nullptr) << "no member keeps a place that has gone";
    EXPECT_EQ(list_count(*base.available), 3u);
    EXPECT_EQ(list_count(*base.used), 0u);
    ASSERT_TRUE(run_frames(10));
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(GroupTest, TheStrikeMissionLoadsItsGroupsAndSendsThemOnTheirWay)
{
    frame_time = 0.1;
    ASSERT_TRUE(start("-skipgui -nomovie " + OPTIONS + " -world:belworld -mission:strike") && run_frames());
    const sGroupAI& strike = group_named("Strike");
    const sGroupAI& viper = group_named("Viper");
    EXPECT_EQ(strike.member_count, 4u);
    EXPECT_EQ(strike.members[3].heli, player_heli) << "the player is the last member";
    EXPECT_EQ(group_globals.channels.count, 1u);
    EXPECT_EQ(viper.member_count, 2u);
    EXPECT_EQ(list_count(*viper.waypoints), 4u);
    const auto waiting = [&] { return obj_as<sBase>(group_current_order(viper), form_Wait_Order) != nullptr; };
    EXPECT_TRUE(run_until(waiting, 240)) << "the escort reaches the bridge";
    EXPECT_EQ(test_reports(), 0u);
}

namespace {

std::string rifleman(const std::string& name, float x, float z)
{
    return fmt::format(
        "KR_Man ( KR_Grall ( KR_Grunit ( KR_Mobile ( KR_World ( KR_ObjName ( {} ) KR_Shape ( soldier.s ) "
        "KR_Position ( {} 0 {} ) KR_Common ( KR_Common_Category ( RIFLEMAN ) KR_Side ( FRIENDLY ) ) ) ) "
        "KR_GroupName ( Team ) ) ) ) ",
        name, x, z);
}

// Two transports fetch a squad and a crate from beside the base and put them down 900 m north.
const Vec3 TEAM_DROP = {BASE_X + 30, 0, BASE_Z + 1200}, CRATE_DROP = {BASE_X - 60, 0, BASE_Z + 1250};
const std::string LIFT =
    fmt::format("KR_WayPoint ( KR_Position ( {0} 0 {1} ) KR_Speed ( 100 ) KR_Height ( KR_Low ) "
                "KR_Order ( KR_Pickup ( KR_ObjName ( Team ) KR_ObjName ( Supplies ) ) ) ) "
                "KR_WayPoint ( KR_Position ( {0} 0 {2} ) KR_Order ( KR_Deploy ( KR_ObjName ( Team ) "
                "KR_Position ( {3} 0 {4} ) KR_ObjName ( Supplies ) KR_Position ( {5} 0 {6} ) ) ) ) "
                "KR_WayPoint ( KR_Position ( {7} 0 {8} ) KR_Order ( {9} ) ) ",
                BASE_X, BASE_Z + 300, BASE_Z + 1200, TEAM_DROP.x, TEAM_DROP.z, CRATE_DROP.x, CRATE_DROP.z, BASE_X - 100,
                BASE_Z + 150, landing(BASE_X - 150, BASE_Z + 150));

std::string lift_world()
{
    return PLAYER + RALLY_POINT + group("Lift", LIFT) + heli("Heavy1", BASE_X, BASE_Z, "Lift", "MI17")
           + heli("Heavy2", BASE_X + 60, BASE_Z, "Lift", "MI17") + "KR_Sarge ( KR_World ( KR_ObjName ( Team ) ) ) "
           + rifleman("M1", BASE_X + 20, BASE_Z + 320) + rifleman("M2", BASE_X + 25, BASE_Z + 320)
           + fmt::format("KR_Cargo ( KR_Mobile ( KR_World ( KR_ObjName ( Supplies ) KR_Shape ( crate.s ) "
                         "KR_Position ( {} 0 {} ) ) ) KR_Mass ( 400 ) ) ",
                         BASE_X - 40, BASE_Z + 330);
}

}  // namespace

TEST_F(GroupTest, TransportsPickUpASquadAndACargoAndPutThemDownWhereTheOrderSays)
{
    frame_time = 0.1;
    ASSERT_TRUE(start_flight(lift_world(), OPTIONS));
    const sGroupAI& lift = group_named("Lift");
    ASSERT_TRUE(run_until([&] { return lift.waypoint() && lift.waypoint()->number == 3; }, 900));
    const sSarge& team = *sarge_object(world_find_object("Team"));
    EXPECT_LT(flat_distance(team.anchor, TEAM_DROP), 30.0f);
    EXPECT_LT(flat_distance(world_object(world_find_object("Supplies"))->position, CRATE_DROP), 15.0f);
    EXPECT_TRUE(run_until([&] { return lift.route_finished(); }, 300)) << "and the group flies on, and lands";
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(GroupTest, TheGroupFliesOnWhenTheSquadDiesWhileBoarding)
{
    frame_time = 0.1;
    ASSERT_TRUE(start_flight(lift_world(), OPTIONS));
    const sGroupAI& lift = group_named("Lift");
    const Handle team = world_find_object("Team");
    const auto fetching_team = [&] {
        for (const char* name : {"Heavy1", "Heavy2"}) {
            const sHelis& transport = heli_named(name);
            if (transport.task.number == TASK_PICKUP && transport.task.load == team && transport.height() < 1.0f)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(run_until(fetching_team, 600));
    for (const char* man : {"M1", "M2"})
        handle_send(world_find_object(man), MSG_DIE);
    EXPECT_TRUE(run_until([&] { return lift.route_finished(); }, 900));
    EXPECT_LT(flat_distance(world_object(world_find_object("Supplies"))->position, CRATE_DROP), 15.0f)
        << "the crate is still delivered";
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(GroupTest, TheLiftMissionLoadsItsSquadCargoAndGroups)
{
    frame_time = 0.1;
    ASSERT_TRUE(start("-skipgui -nomovie " + OPTIONS + " -world:belworld -mission:lift") && run_frames());
    EXPECT_EQ(group_named("Lift").member_count, 2u);
    EXPECT_EQ(group_named("Escort").member_count, 2u);
    EXPECT_EQ(sarge_object(world_find_object("Team"))->member_count, 4u);
    const auto fetching = [] { return heli_named("Heavy1").task.number == TASK_PICKUP; };
    EXPECT_TRUE(run_until(fetching, 300)) << "the lift goes for its loads";
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(GroupTest, AMarkerPlacesItsWaypointAndABadValueIsReportedAndLeftOut)
{
    const std::string route = "KR_WayPoint ( KR_Position ( 100 0 200 ) KR_Height ( KR_High ) KR_Speed ( 360 ) ) "
                              "KR_WayPoint ( KR_WayPoint_Marker ( Hill ) KR_Height ( KR_Home ) ) "
                              "KR_WayPoint ( KR_WayPoint_Marker ( Nowhere ) KR_AOC_Threat ( KR_NOE ) ) ";
    ASSERT_TRUE(start_flight(PLAYER + RALLY_POINT + group("Flight", route)
                             + "KR_Sargewpt ( KR_World ( KR_ObjName ( Hill ) KR_Position ( 700 0 900 ) ) ) "));
    EXPECT_EQ(test_reports(), 2u) << "the bad height and the bad threat action";
    std::vector<const sWaypoint*> waypoints;
    for (const sWaypoint* waypoint : *group_named("Flight").waypoints)
        waypoints.push_back(waypoint);
    ASSERT_EQ(waypoints.size(), 3u);
    EXPECT_NEAR(waypoints[0]->speed, 100.0f, 0.01f) << "under the cap of High";
    EXPECT_EQ(waypoints[1]->position, (Vec3{700, 0, 900}));
    EXPECT_EQ(waypoints[1]->height_level, HeightLevel::High) << "a bad value leaves the inherited one";
    EXPECT_EQ(waypoints[2]->position, (Vec3{100, 0, 200})) << "a marker that is not there leaves the place inherited";
    EXPECT_EQ(waypoints[2]->threat_action, ContactAction::Engage);
}

TEST_F(GroupTest, APatrolFliesItsRingSoManyTimesAndGoesOn)
{
    const std::string route = fmt::format(
        "KR_WayPoint ( KR_Position ( {0} 0 {1} ) KR_Speed ( 200 ) KR_Height ( KR_Low ) KR_Order ( KR_Patrol ( "
        "KR_WayPoint_Marker ( East ) KR_WayPoint_Marker ( North ) KR_Number ( 2 ) ) ) ) "
        "KR_WayPoint ( KR_Position ( {2} 0 {3} ) KR_Order ( {4} ) ) ",
        BASE_X, BASE_Z + 600, BASE_X - 100, BASE_Z + 150, landing(BASE_X - 150, BASE_Z + 150));
    const std::string markers =
        fmt::format("KR_Sargewpt ( KR_World ( KR_ObjName ( East ) KR_Position ( {} 0 {} ) ) ) "
                    "KR_Sargewpt ( KR_World ( KR_ObjName ( North ) KR_Position ( {} 0 {} ) ) ) ",
                    BASE_X + 600, BASE_Z + 600, BASE_X + 600, BASE_Z + 1200);
    frame_time = 0.1;
    ASSERT_TRUE(
        start_flight(PLAYER + RALLY_POINT + group("Flight", route) + heli("One", BASE_X, BASE_Z) + markers, OPTIONS));
    const sGroupAI& flight = group_named("Flight");
    const sHelis& one = heli_named("One");
    const Vec3 north = world_object(world_find_object("North"))->position;
    int visits = 0;
    bool near = false;
    const auto finished_patrol = [&] {
        const bool now_near = flat_distance(one.position, north) < 40.0f;
        visits += now_near && !near;
        near = now_near;
        return flight.waypoint() && flight.waypoint()->number == 2;
    };
    ASSERT_TRUE(run_until(finished_patrol, 900));
    EXPECT_EQ(visits, 2) << "two rounds of the ring";
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(GroupTest, AMemberTellsTheBearingAndDistanceOfItsGroupsWaypoints)
{
    frame_time = 0.1;
    ASSERT_TRUE(start_flight(PLAYER + RALLY_POINT + group("Flight", ROUTE) + heli("One", BASE_X, BASE_Z), OPTIONS));
    const sGroupAI& flight = group_named("Flight");
    const sHelis& one = heli_named("One");
    ASSERT_TRUE(run_until([&] { return flight.waypoint() != nullptr; }, 60));

    float heading = 0, distance = 0;
    ASSERT_EQ(handle_send(one.handle, Get_Wpt_Info, &heading, &distance, 2), 2);
    const sWaypoint* second = flight.waypoints->item_of(flight.waypoints->next->next);
    const Vec3 offset = second->position - one.position;
    EXPECT_FLOAT_EQ(second->position.x, BASE_X + 1200);
    EXPECT_NEAR(heading, std::atan2(offset.x, offset.z), 1e-4f);
    EXPECT_NEAR(distance, vec3_length(offset), 0.01f);

    EXPECT_EQ(handle_send(one.handle, Get_Wpt_Info, nullptr, nullptr, 0), static_cast<i32>(flight.waypoint()->number))
        << "below 1: the current one";
    EXPECT_EQ(handle_send(one.handle, Get_Wpt_Info, &heading, nullptr, 4), -1) << "past the end of the route";
    EXPECT_EQ(handle_send(player_heli, Get_Wpt_Info, &heading, &distance, 1), -1) << "the player has no group";
}

namespace {

class ShippedRoutes : public GameTest, public testing::WithParamInterface<sShippedMission> {};

}  // namespace

// Past its last waypoint a member has its engines cut wherever it is, so every shipped route ends on the ground.
TEST_P(ShippedRoutes, EveryGroupEndsItsRouteWithALanding)
{
    ASSERT_TRUE(start_flight("", fmt::format("-noterrain -dev:nul -no_sound -mission:{}", GetParam().name)));
    if (!group_globals.group_list)
        GTEST_SKIP() << "no flights of helicopters";
    u32 groups = 0;
    for (const Handle handle : *group_globals.group_list) {
        const sGroupAI& group = *group_object(handle);
        ++groups;
        const sWaypoint* last = nullptr;
        for (const sWaypoint* waypoint : *group.waypoints)
            last = waypoint;
        ASSERT_NE(last, nullptr) << group.name();
        bool lands = false;
        for (const Handle order : *last->orders)
            lands = lands || obj_as<sBase>(order, form_Land_Order) != nullptr;
        EXPECT_TRUE(lands) << group.name();
    }
    EXPECT_GT(groups, 0u);
    EXPECT_EQ(test_reports(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Missions, ShippedRoutes, testing::ValuesIn(shipped_missions()), shipped_mission_name);
