// Squads marching, passing messages and being carried; armed units fighting.
#include <algorithm>
#include <map>
#include <utility>

#include <fmt/core.h>

#include "SDK/GEN/Memman/Memman.h"
#include "SDK/GEN/Objects/List.h"
#include "Source/App/Mission.h"
#include "Source/Audio/Voices.h"
#include "Source/Object/Ground/Grunit.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/Object/Ground/SquadView.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/World/Geometry.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"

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
    EXPECT_EQ(grunit_order_lines(member("T2")),
              (std::vector<std::string>{"T2, squad Tanks", "Order: north - March to Ridge"}));

    ASSERT_TRUE(run_until([&] { return squad("Tanks").current == 1; }, 120.0));
    EXPECT_NEAR(member("T1").position.z, 300.0f, 3.0f);
    for (const auto& [name, right] : {std::pair{"T1", 0.0f}, {"T2", -30.0f}, {"T3", 30.0f}})
        EXPECT_NEAR(member(name).position.x, right, 3.0f) << name << " keeps its place in the line";
    EXPECT_EQ(squad("Guns").running_contingency, 0) << "the message started the gunners' contingency";

    run_seconds(6.0);
    EXPECT_EQ(squad("Guns").running_contingency, -1) << "after five seconds it goes back to its orders";
    EXPECT_EQ(squad("Guns").current, 0u);
}

namespace {

const std::string TRANSPORT =
    "KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( Lift ) KR_Shape ( mi17.s ) KR_Position ( 0 0 0 ) "
    "KR_Common ( KR_Common_Category ( MI17 ) KR_Side ( FRIENDLY ) ) ) ) ) "
    "KR_Sarge ( KR_World ( KR_ObjName ( Team ) ) ) "
    + unit("Man", "M1", "RIFLEMAN", "soldier.s", {20, 0, 10}, "Team", "FRIENDLY")
    + unit("Man", "M2", "RIFLEMAN", "soldier.s", {25, 0, 10}, "Team", "FRIENDLY");

class Transport : public GroundForces {
protected:
    sHelis& lift() { return *heli_object(world_find_object("Lift")); }
    bool waiting() { return lift().load.waiting_for_squad; }
    void send_off(Method<bool(const sDoorway&, Handle)> which)
    {
        lift().load.waiting_for_squad = true;
        ASSERT_TRUE(handle_send(world_find_object("Team"), which, sDoorway{.position = {2, 0, 0}}, lift().handle));
    }
};

}  // namespace

TEST_F(Transport, BoardingAndLeavingAlwaysEndWithTheHelicoptersCall)
{
    for (const bool all_die : {false, true}) {
        ASSERT_TRUE(start_flight(TRANSPORT));
        send_off(MSG_SARGE_252);
        if (all_die) {
            for (const char* name : {"M1", "M2"})
                obj_send(member(name), MSG_APPLY_FULL_DAMAGE);
        }
        EXPECT_TRUE(run_until([&] { return !waiting(); }, 60.0)) << "every man dead: " << all_die;
        const sGrunit* man = grunit_object(world_find_object("M2"));
        EXPECT_EQ(man && man->aboard, !all_die);
        EXPECT_EQ(squad("Team").member_count, all_die ? 0u : 2u) << "the dead leave their squad";
        stop();
    }

    ASSERT_TRUE(start_flight(TRANSPORT));
    send_off(MSG_SARGE_252);
    ASSERT_TRUE(run_until([&] { return !waiting(); }, 60.0));
    const std::array<Vec3, 2> exits = {Vec3{0, 0, 30}, Vec3{5, 0, 30}};
    lift().load.waiting_for_squad = true;
    ASSERT_TRUE(handle_send(world_find_object("Team"), MSG_SARGE_251, sDoorway{.position = {2, 0, 0}},
                            std::span<const Vec3>(exits), lift().handle));
    EXPECT_TRUE(run_until([&] { return !waiting(); }, 60.0));
    EXPECT_LT(flat_distance(member("M2").position, exits[1]), UNIT_ARRIVAL_DISTANCE);
    EXPECT_FALSE(member("M1").aboard);
}

TEST_F(Transport, PassengersDieWithTheirCarrier)
{
    ASSERT_TRUE(start_flight(TRANSPORT));
    ASSERT_TRUE(handle_send(world_find_object("Team"), MSG_SARGE_253, lift().handle));
    EXPECT_TRUE(member("M1").aboard);
    obj_send(lift(), MSG_HELIS_27, DeathKind::ShotDown);
    run_frames(3);
    EXPECT_EQ(squad("Team").member_count, 0u);
}

TEST_F(GroundForces, TheFirstMissionsSquadsLoadCleanlyMoveAndLeaveNothingAfterARestart)
{
    ASSERT_TRUE(start_flight("", "-mission:first -noterrain -dev:nul") && run_frames(2));
    EXPECT_EQ(test_reports(), 0u);
    EXPECT_EQ(squad("Armour").member_count, 3u);
    EXPECT_EQ(squad("Air defence").member_count, 3u);
    EXPECT_EQ(squad("Riflemen").member_count, 4u);
    const Vec3 start = member("Tank0").position;
    const auto handles = [] {
        size_t count = 0;
        for (Handle handle = 1; handle < OBJECT_TABLE_SIZE; ++handle)
            count += obj_get(handle) != nullptr;
        return std::pair(count, mem_heap_bytes_in_use(*mem_current_heap()));
    };
    run_seconds(20.0);
    EXPECT_GT(flat_distance(member("Tank0").position, start), 50.0f) << "the tanks come down to the ridge";

    ASSERT_TRUE(game_restart_mission() && run_frames(2));
    const auto at_start = handles();  // the first mission leaves the caches filled
    for (int restart = 0; restart < 2; ++restart) {
        run_seconds(20.0);
        ASSERT_TRUE(game_restart_mission() && run_frames(2));
        EXPECT_EQ(handles(), at_start);
    }
    EXPECT_EQ(test_reports(), 0u);
}

namespace {

// Two small armies in sight of each other, with a missile site and a gun against the player's helicopter above.
std::string battle()
{
    std::string objects =
        "KR_Vorlak ( KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( Player ) KR_Shape ( skarn.s ) "
        "KR_Position ( 0 0 -300 ) KR_Common ( KR_Common_Category ( VORLAK ) KR_Side ( FRIENDLY ) ) ) ) "
        "KR_Weapon_System ( Anti-Armor ) ) ) "
        "KR_Sarge ( KR_World ( KR_ObjName ( Blue ) ) ) KR_Sarge ( KR_World ( KR_ObjName ( Red ) ) ) ";
    for (int i = 0; i < 4; ++i) {
        const float x = static_cast<float>(i) * 30.0f;
        objects += unit("Grall", fmt::format("B{}", i), "BATTLE_TANK", "tank.s", {x, 0, 0}, "Blue", "FRIENDLY");
        objects +=
            unit("Grall", fmt::format("R{}", i), i % 2 ? "FLAK_GUN" : "BATTLE_TANK", "tank.s", {x, 0, 800}, "Red");
        objects += unit("Man", fmt::format("M{}", i), "RIFLEMAN", "soldier.s", {x, 0, 700}, "Red");
    }
    return objects + unit("Grall", "Site", "MISSILE_LAUNCHER", "sam.s", {-200, 0, 1500}, "Red");
}

}  // namespace

// Three of the enemy's units near the player's helicopter.
TEST_F(GroundForces, EachGunIsHeardByItsKind)
{
    const std::string player =
        "KR_Vorlak ( KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( Player ) KR_Shape ( skarn.s ) "
        "KR_Position ( 0 0 0 ) KR_Common ( KR_Common_Category ( VORLAK ) KR_Side ( FRIENDLY ) ) ) ) "
        "KR_Weapon_System ( Anti-Armor ) ) ) KR_Sarge ( KR_World ( KR_ObjName ( Red ) ) ) ";
    ASSERT_TRUE(start_flight(player + unit("Grall", "Tank", "BATTLE_TANK", "tank.s", {0, 0, 300}, "Red")
                             + unit("Grall", "Flak", "FLAK_GUN", "flakgun.s", {100, 0, 300}, "Red")
                             + unit("Man", "Rifleman", "RIFLEMAN", "soldier.s", {-50, 0, 200}, "Red")));
    std::map<std::string_view, SampleHandle> heard = {{"Tank", 0}, {"Flak", 0}, {"Rifleman", 0}};
    const auto all_heard = [&] {
        for (auto& [name, sample] : heard) {
            if (const sGrall* unit = grall_object(world_find_object(name)); unit && !sample)
                sample = sound_voice_sample(unit->gun_voice);
        }
        return std::ranges::all_of(heard, [](const auto& entry) { return entry.second != 0; });
    };
    ASSERT_TRUE(run_until(all_heard, 60.0));
    EXPECT_EQ(heard["Tank"], sound_effect(FX_GUNFIRE_2)) << "a shell";
    EXPECT_EQ(heard["Flak"], sound_effect(FX_23MM_GUNFIRE)) << "a burst";
    EXPECT_EQ(heard["Rifleman"], sound_effect(FX_GUNFIRE_1)) << "round by round";
}

// The pool of list nodes keeps what it once held, and would grow with the most sounds playing at once: it is filled
// first. The first two battles take the engine's other caches to their size. After that a battle and a restart must
// leave exactly what there was.
TEST_F(GroundForces, TenMinutesOfBattleAndARestartLeaveNoHandleOrHeapBlockBehind)
{
    const auto fill_list_node_pool = [] {
        sList<u32>* list = list_create<u32>();
        for (u32 item = 0; item < LIST_POOLED_NODES; ++item)
            ASSERT_TRUE(list_append(*list, item));
        list_destroy(list);
    };
    const auto in_use = [] {
        size_t count = 0;
        for (Handle handle = 1; handle < OBJECT_TABLE_SIZE; ++handle)
            count += obj_get(handle) != nullptr;
        return std::pair(count, mem_heap_bytes_in_use(*mem_current_heap()));
    };
    ASSERT_TRUE(start_flight(battle()));
    fill_list_node_pool();
    frame_time = 0.1;
    for (int warming = 0; warming < 2; ++warming)
        ASSERT_TRUE(run_seconds(600.0) && game_restart_mission());
    const auto at_start = in_use();

    ASSERT_TRUE(run_seconds(600.0));
    EXPECT_EQ(squad("Red").member_count, 0u) << "the battle was fought to the end";
    ASSERT_TRUE(game_restart_mission());
    EXPECT_EQ(in_use(), at_start);
    EXPECT_EQ(squad("Red").member_count, 9u);
    EXPECT_EQ(test_reports(), 0u);
}
