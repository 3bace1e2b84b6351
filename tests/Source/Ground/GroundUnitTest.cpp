// Armed units on the helicopters' made-up landscape, and the ground forces' data files.
#include <algorithm>
#include <vector>

#include "SDK/GEN/Maths/Rand.h"
#include "Source/Core/Settings.h"
#include "Source/Object/Effects/Wreck.h"
#include "Source/Object/Ground/Cargo.h"
#include "Source/Object/Ground/Grunit.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/Object/Ground/SquadEdit.h"
#include "Source/Object/Ground/SquadFormations.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/HeliRecords/Countermeasures.h"
#include "Source/Object/Weapons/Guided.h"
#include "Source/World/SideLists.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Weapons.h"

namespace {

class GroundUnits : public WeaponTest {
protected:
    GroundUnits() { EXPECT_TRUE(weaponry_read() && squad_formations_read()); }
    ~GroundUnits() override
    {
        worlddb_clear(*world_db);
        squad_formations_free();
        weaponry_free();
    }

    static void write_data(const std::string& name, const std::string& blocks)
    {
        write_user_file("data/eng/" + name, stoken_wrap_text(blocks, 'w', '1'));
    }

    static sGrall& add_unit(std::string_view name, std::string_view type, const Vec3& position,
                            std::string_view side = "ENEMY", std::string_view squad = "")
    {
        EXPECT_TRUE(load_world(fmt::format(
            "KR_Grall ( KR_Grunit ( KR_Mobile ( KR_World ( KR_ObjName ( {} ) KR_Shape ( tank.s ) "
            "KR_DeadShape ( tankd.s ) KR_Position ( {} 0 {} ) KR_Common ( KR_Common_Category ( {} ) KR_Side ( {} ) ) "
            ") ) {} ) )",
            name, position.x, position.z, type, side, squad.empty() ? "" : fmt::format("KR_GroupName ( {} )", squad))));
        sGrall& unit = named<sGrall>(name);
        obj_send(unit, MSG_RESOLVE_REFS);
        return unit;
    }

    // It hangs where it is put.
    static sMobile& add_helicopter(std::string_view name, const Vec3& position)
    {
        EXPECT_TRUE(load_world(fmt::format("KR_Mobile ( KR_World ( KR_ObjName ( {} ) KR_Position ( {} {} {} ) "
                                           "KR_Common ( KR_Common_Category ( GUNSHIP ) KR_Side ( FRIENDLY ) ) ) )",
                                           name, position.x, position.y, position.z)));
        return named<sMobile>(name);
    }
};

TEST_F(GroundUnits, AMissileSiteFiresAtAHelicopterInTheOpenButNotBehindTheRidgeOrOutOfRange)
{
    struct sCase {
        Vec3 helicopter;
        bool fires;
        const char* where;
    };
    const sCase CASES[] = {{{0, PLAIN_HEIGHT + 60, 3000}, true, "in the open"},
                           {{1800, PLAIN_HEIGHT + 30, 0}, false, "behind the ridge"},
                           {{0, PLAIN_HEIGHT + 60, -4000}, true, "at the end of its reach"},
                           {{0, PLAIN_HEIGHT + 60, -5200}, false, "out of range"}};
    for (const sCase& test : CASES) {
        worlddb_clear(*world_db);
        const sMobile& heli = add_helicopter("Target", test.helicopter);
        sGrall& site = add_unit("Site", "MISSILE_LAUNCHER", {0, 0, 0});
        EXPECT_LT(vec3_length(site.matrix.rotation.forward - heading_vector(site.angles.yaw)), 1e-4f)
            << "level on the plain, facing its heading";
        const u32 rounds = site.rounds;
        EXPECT_EQ(run_until(15.0f, [&] { return count_of(form_Guided) > 0; }), test.fires) << test.where;
        EXPECT_EQ(site.target == heli.handle, test.fires) << test.where;
        EXPECT_EQ(site.rounds, test.fires ? rounds - 1 : rounds) << test.where;
    }
}

// Each run starts the random numbers afresh from its own seed, so the count is the same every time.
TEST_F(GroundUnits, OverManySeededRunsAHelicoptersDecoysLowerAMissileSitesHitRate)
{
    constexpr u32 RUNS = 20;
    const auto hits = [](const sCountermeasures& decoys) {
        u32 count = 0;
        for (u32 seed = 1; seed <= RUNS; ++seed) {
            worlddb_clear(*world_db);
            engine_rand = {seed};
            EXPECT_TRUE(load_world("KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( Target ) KR_Shape ( mi17.s ) "
                                   "KR_Common ( KR_Common_Category ( MI17 ) KR_Side ( FRIENDLY ) ) ) ) )"));
            // It hangs in the open, left out of the frame's pass.
            sHelis& heli = named<sHelis>("Target");
            obj_send(heli, MSG_SET_MATRIX, Mat34{MAT3_IDENTITY, {0, PLAIN_HEIGHT + 60, 3000}});
            world_db->actives.remove(heli.handle);
            heli.flags |= OBJECT_STATIC;
            world_db->statics.append(heli.handle);
            heli.armour[0] = {true, ArmourType::Steel, 1000.0f};
            heli.countermeasures = decoys;
            heli.flare_count = FULL_FLARE_LOAD;
            add_unit("Site", "MISSILE_LAUNCHER", {0, 0, 0});
            EXPECT_TRUE(run_until(15.0f, [] { return count_of(form_Guided) > 0; })) << "seed " << seed;
            const std::vector<Handle> actives = world_db->actives.handles();
            const auto missile =
                std::ranges::find_if(actives, [](Handle one) { return obj_get(one)->form == form_Guided; });
            if (missile == actives.end())
                continue;
            const sWorld& flying = *world_object(*missile);
            run_until(20.0f, [&] { return flying.removal_queued; });
            count += vec3_length(flying.position - heli.position) < 20.0f;  // a decoyed one ends further off
        }
        return count;
    };
    EXPECT_EQ(hits({}), RUNS) << "with nothing to decoy it, every missile hits";
    const u32 decoyed = hits({{{{CountermeasureKind::Flares, 0.6f, UNLIMITED_COUNTERMEASURES}}}, 1});
    EXPECT_GT(decoyed, 0u) << "a decoy is a chance, not a shield";
    EXPECT_LT(decoyed, RUNS * 2 / 3);
}

TEST_F(GroundUnits, ATankDestroysALorryWhoseWreckLeavesItsSquadAndTakesNoMoreHits)
{
    ASSERT_TRUE(load_world("KR_Sarge ( KR_World ( KR_ObjName ( Convoy ) ) )"));
    sGrall& tank = add_unit("Tank", "BATTLE_TANK", {0, 0, 0});
    sGrall& lorry = add_unit("Lorry", "LORRY", {0, 0, 900}, "FRIENDLY", "Convoy");
    const Handle lorry_handle = lorry.handle;
    ASSERT_EQ(named<sSarge>("Convoy").member_count, 1u);

    ASSERT_TRUE(run_until(60.0f, [&] { return lorry.removal_queued; }));
    EXPECT_EQ(named<sSarge>("Convoy").member_count, 0u) << "it left its squad";
    EXPECT_FALSE(obj_send(lorry, MSG_DIE)) << "it dies only once";
    worlddb_flush_deleted(world_db);
    EXPECT_FALSE(world_object(lorry_handle));
    const u32 rounds = tank.rounds;
    run(10.0f);
    EXPECT_EQ(tank.rounds, rounds) << "nothing is left to shoot at";
    EXPECT_EQ(tank.target, 0u) << "a wreck is no target";
    EXPECT_EQ(
        std::ranges::count_if(world_db->statics.handles(), [](Handle one) { return obj_get(one)->form == form_Dead; }),
        1)
        << "its wreck";
}

TEST_F(GroundUnits, ABadGroundClassIsReportedAndLeftOut)
{
    const std::string GOOD = "KR_Common_Category ( LORRY KR_Speed ( 10 ) KR_Turn_Rate ( 1 ) ) ";
    for (const std::string bad : {"DRAGON KR_Speed ( 5 )", "JEEP KR_Speed ( -5 )", "JEEP KR_Turn_Rate ( 0 )"}) {
        write_data("weaponry.dat", "KR_Common_Category ( " + bad + " ) " + GOOD);
        const u32 errors = test_reports();
        weaponry_read();
        EXPECT_GT(test_reports(), errors) << bad;
        EXPECT_FALSE(ground_class_of(classes_find_type("JEEP"))) << bad;
        EXPECT_TRUE(ground_class_of(classes_find_type("LORRY")));
    }
    write_data("weaponry.dat", GOOD + "KR_Common_Category ( JEEP KR_Weapon_Type ( PEASHOOTER ) KR_Sensor ( NOSE ) )");
    weaponry_read();
    const sGroundClass* jeep = ground_class_of(classes_find_type("JEEP"));
    ASSERT_TRUE(jeep) << "an unknown weapon or sensor leaves it unarmed or blind";
    EXPECT_EQ(jeep->weapon, NO_WEAPON);
    EXPECT_EQ(jeep->sensor, NO_SENSOR);
}

TEST_F(GroundUnits, FormationPlacesTurnWithTheLeaderAndCarryOnBeyondTheirList)
{
    write_data("formatn.saf", "KR_Formation ( Pair KR_Position ( 0 0 ) KR_Position ( 10 -5 ) ) "
                              "KR_Formation ( Empty ) KR_Formation ( Pair KR_Position ( 1 1 ) )");
    const u32 errors = test_reports();
    ASSERT_TRUE(squad_formations_read());
    EXPECT_EQ(test_reports(), errors + 2) << "an empty formation and a second of one name";
    const sSquadFormation* pair = squad_formation_find("Pair");
    ASSERT_TRUE(pair && !squad_formation_find("Empty"));

    const auto near = [](const Vec3& a, const Vec3& b) { return vec3_length(a - b) < 1e-3f; };
    const Vec3 leader = {100, 0, 100};
    EXPECT_TRUE(near(squad_formation_place(pair, 1, leader, 0.0f), {110, 0, 95}));
    EXPECT_TRUE(near(squad_formation_place(pair, 3, leader, 0.0f), {130, 0, 85})) << "the last step again";
    EXPECT_TRUE(near(squad_formation_place(pair, 1, leader, PI / 2), {95, 0, 90})) << "turned to face +x";
    EXPECT_TRUE(near(squad_formation_place(nullptr, 2, leader, 0.0f), {100, 0, 60})) << "a column";
    std::vector<std::string> names;
    EXPECT_TRUE(read_formation_file_named("data\\eng\\formatn.saf", names));
    EXPECT_EQ(names, (std::vector<std::string>{"Pair", "Pair"}));
}

}  // namespace

namespace {

TEST_F(GroundUnits, ACrewHooksCargoThatHangsUnderItsOwnHelicopterOnlyAndFallsWhenLetGo)
{
    ASSERT_TRUE(load_world(fmt::format("KR_Cargo ( KR_Mobile ( KR_World ( KR_ObjName ( Crate ) KR_Shape ( crate.s ) "
                                       "KR_Position ( 100 {} 100 ) ) ) KR_CablePointOffset ( -1 2 0 ) "
                                       "KR_CablePointOffset ( 1 2 0 ) )",
                                       PLAIN_HEIGHT)));
    sCargo& crate = named<sCargo>("Crate");
    sHelis& heli = add_running_heli("crane", 0, 0, "MI17");
    const sHelis& other = add_heli("other", 300, 0, "MI17");

    bool crew_seen = false;
    ASSERT_TRUE(perform(heli, {.number = TASK_PICKUP, .speed = 30, .height = 20, .load = crate.handle}, 200,
                        [&] { crew_seen = crew_seen || heli.load.waiting_for_squad; }));
    EXPECT_TRUE(crew_seen) << "a crew came out to hook it";
    EXPECT_FALSE(obj_send(crate, MSG_CARGO_60, other.handle)) << "it has a carrier";
    EXPECT_TRUE(heli.load.lifted);
    EXPECT_TRUE(heli.load.cables[1] && !heli.load.cables[2]) << "a cable for each point";
    EXPECT_NEAR(crate.position.y, heli.load.cable_end.y - heli.load.cable_length - 2, 0.5f);
    worlddb_flush_deleted(world_db);
    EXPECT_EQ(std::ranges::count_if(world_db->actives.handles(), [](Handle one) { return sarge_object(one); }), 0)
        << "the crew has gone";

    EXPECT_FLOAT_EQ(heli.height_bias, 8 - 2) << "it flies higher by the hanging load";

    bool dragged = false;
    ASSERT_TRUE(perform(heli, {.number = TASK_DROP_OFF, .position = {-200, 0, 0}, .speed = 30, .load = crate.handle},
                        90, [&] { dragged = dragged || (heli.load.cable_length <= 8 && !heli.load.lifted); }));
    EXPECT_FALSE(dragged) << "the load hangs clear of the ground until the cable is let out";
    EXPECT_EQ(heli.height_bias, 0) << "set down";
    EXPECT_TRUE(obj_send(crate, MSG_CARGO_64, heli.load.cable_length)) << "still carried on the ground";
    heli.load.object = 0;
    run(0.1f);
    EXPECT_FALSE(crate.hooked) << "let go when the helicopter no longer carries it";
    run(5.0f);
    EXPECT_NEAR(crate.position.y, ground_height_at(crate.position.x, crate.position.z), 0.01f);
}

}  // namespace

namespace {

TEST_F(GroundUnits, TheAppearanceRollLeavesUnitsOutButNeverObjectiveTargetsOrEveryUnitWhenAllAreWanted)
{
    struct sCase {
        const char* squad_items;
        const char* unit_items;
        bool all_squads;
        bool present;
    };
    const sCase CASES[] = {{"KR_Alive ( 0 0 )", "", false, false},
                           {"KR_Alive ( 0 1 )", "", false, false},
                           {"KR_Alive ( 100 0 )", "", false, true},
                           {"KR_Alive ( 0 0 )", "", true, true},
                           {"KR_Alive ( 0 0 )", "KR_MissionSig ( PRIMARY )", false, true}};
    for (const sCase& test : CASES) {
        worlddb_clear(*world_db);
        game_settings.all_squads = test.all_squads;
        ASSERT_TRUE(load_world(fmt::format("KR_Sarge ( KR_World ( KR_ObjName ( Squad ) ) {} ) "
                                           "KR_Grunit ( KR_Mobile ( KR_World ( KR_ObjName ( Unit ) KR_Shape ( tank.s ) "
                                           "KR_Common ( KR_Common_Category ( LORRY ) KR_Side ( ENEMY ) {} ) ) ) "
                                           "KR_GroupName ( Squad ) )",
                                           test.squad_items, test.unit_items)));
        worlddb_resolve_all(*world_db);
        worlddb_broadcast(*world_db, MSG_WORLD_141);
        const sGrunit& unit = named<sGrunit>("Unit");
        EXPECT_EQ(!unit.absent, test.present) << test.squad_items << test.unit_items << test.all_squads;
        EXPECT_EQ(get_side_objects_near_point({}, Side::Enemy, 100, 0).size(), test.present ? 1u : 0u)
            << "an absent unit is out of the side lists";
    }
    game_settings.all_squads = false;
}

TEST_F(GroundUnits, OnlyThePlayerSeesTheUnitsOfASquadThatHidesFromAllButHim)
{
    ASSERT_TRUE(load_world("KR_Sarge ( KR_World ( KR_ObjName ( Hidden ) ) KR_Target_Zone ( ) )"));
    const sGrall& hidden = add_unit("Sniper", "RIFLEMAN", {0, 0, 300}, "ENEMY", "Hidden");
    const sGrall& watcher = add_unit("Watcher", "FLAK_GUN", {0, 0, 0}, "FRIENDLY");
    const auto seen_in_twenty_looks = [&] {
        int seen = 0;
        for (int look = 0; look < 20; ++look)
            seen += sensor_can_detect(watcher.handle, hidden.handle, sensor_find_type("OPTICS"), true,
                                      Sight::NeedsClearLine);
        return seen;
    };
    player_heli = watcher.handle;
    EXPECT_GT(seen_in_twenty_looks(), 0);
    player_heli = 0;
    EXPECT_EQ(seen_in_twenty_looks(), 0);
}

TEST_F(GroundUnits, TheEditorsRecordsOfASquadMakeRenameAndRouteIt)
{
    ASSERT_TRUE(load_world("KR_Sargewpt ( KR_World ( KR_ObjName ( Ford ) KR_Position ( 50 0 500 ) ) ) "
                           "KR_Sarge ( KR_World ( KR_ObjName ( Tanks ) ) KR_Order ( 0 wait KR_Wait_For_Period ( 9 ) ) "
                           "KR_Order ( 6 cross KR_WayPoint_Marker ( Ford ) ) )"));
    add_unit("T1", "BATTLE_TANK", {0, 0, 0}, "ENEMY", "Tanks");
    add_unit("T2", "BATTLE_TANK", {20, 0, 0});

    sSquadEditRecord* record = nullptr;
    ASSERT_TRUE(handle_send(world_find_object("Tanks"), MSG_SARGE_117, record) && record);
    EXPECT_FALSE(handle_send(world_find_object("T1"), MSG_SARGE_117, record));
    EXPECT_EQ(record->order_count, 2u);
    ASSERT_EQ(record->members.size(), 1u);
    EXPECT_EQ(record->members[0].type_name.view(), "BATTLE_TANK");

    Vec3* route = nullptr;
    ASSERT_EQ(handle_send(world_find_object("Tanks"), MSG_SARGE_131, route), 1u) << "a halt goes nowhere";
    EXPECT_EQ(route[0], (Vec3{50, 0, 500}));
    delete[] route;

    record->members.push_back({"T2", "BATTLE_TANK", world_find_object("T2")});
    const Handle copy = sarge_set_unique_name(*record);
    ASSERT_TRUE(sarge_object(copy));
    EXPECT_EQ(sarge_object(copy)->name(), "Tanks1") << "the name is taken";
    EXPECT_EQ(sarge_object(copy)->member_count, 1u) << "T1 has a squad already";

    record->name = "Armour";
    record->members.clear();
    record->members.push_back({"T1", "BATTLE_TANK", world_find_object("T1")});
    ASSERT_TRUE(sarge_change_name(world_find_object("Tanks"), *record));
    EXPECT_EQ(named<sGrunit>("T1").squad_name.view(), "Armour");
    record->members.clear();
    ASSERT_TRUE(sarge_change_name(world_find_object("Armour"), *record));
    EXPECT_TRUE(named<sGrunit>("T1").squad_name.empty()) << "a unit taken out forgets its squad";
    record->name = "Tanks1";
    EXPECT_FALSE(sarge_change_name(world_find_object("Armour"), *record)) << "another squad's name";
    delete record;
}

}  // namespace

namespace {

// The editor's copies are named from the first free number in every world, so that a mission saved with them is the
// same whatever missions the program flew before it.
TEST_F(GroundUnits, CopiesTakeTheSameNamesInEachNewWorld)
{
    for (int world = 0; world < 2; ++world) {
        const sGrall& unit = add_unit("tank", "BATTLE_TANK", {0, 0, 0});
        ASSERT_TRUE(load_world(heli_block("lead", 100, 0)));
        const sHelis& heli = named<sHelis>("lead");
        std::string names;
        for (const sWorld* original : {static_cast<const sWorld*>(&unit), static_cast<const sWorld*>(&heli)}) {
            for (int copies = 0; copies < 2; ++copies) {
                sWorld* copy = obj_create<sWorld>(original->form);
                ASSERT_TRUE(copy && obj_send(*copy, MSG_COPY_FROM, *original));
                obj_send(*copy, MSG_DB_ADD, *world_db);
                names += std::string(copy->name()) + " ";
            }
        }
        EXPECT_EQ(names, "grunit0 grunit1 heli0 heli1 ") << "in world " << world;
        worlddb_free(world_db);
        world_db = worlddb_create();
    }
}

TEST_F(GroundUnits, TheEditorsPatternsLoadCleanlyAndTheirCopiesTakeNamesAndDieCleanly)
{
    for (const std::string file : {"Grall.dat", "Grunit.dat", "Man.dat", "Sargewpt.dat"}) {
        std::vector<Handle> created;
        const u32 errors = test_reports();
        ASSERT_TRUE(worlddb_load(*world_db, "data\\eng\\Editor\\RefObj\\" + file, &created)) << file;
        EXPECT_FALSE(created.empty());
        for (const Handle pattern : created) {
            const sGrunit* unit = grunit_object(pattern);
            if (!unit)
                continue;
            EXPECT_TRUE(unit->ground_class) << unit->name();
            sGrunit* copy = obj_create<sGrunit>(unit->form);
            ASSERT_TRUE(copy && obj_send(*copy, MSG_COPY_FROM, *unit));
            EXPECT_TRUE(copy->name().starts_with("grunit")) << copy->name();
            EXPECT_EQ(copy->ground_class, unit->ground_class);
            obj_send(*copy, MSG_DB_ADD, *world_db);
            obj_send(*copy, MSG_APPLY_FULL_DAMAGE);
        }
        worlddb_flush_deleted(world_db);
        EXPECT_EQ(test_reports(), errors) << file;
    }
}

}  // namespace

namespace {

class SquadOrders : public GroundUnits {
protected:
    // A squad of two vehicles south of the ridge, with these orders.
    static sSarge& add_squad(const std::string& orders, std::string_view kind = "FIGHTING_VEHICLE")
    {
        EXPECT_TRUE(load_world("KR_Sargewpt ( KR_World ( KR_ObjName ( Far ) KR_Position ( 0 0 1500 ) ) ) "
                               "KR_Sarge ( KR_World ( KR_ObjName ( Squad ) ) "
                               + orders + " )"));
        add_unit("A", kind, {0, 0, 0}, "FRIENDLY", "Squad");
        add_unit("B", kind, {-20, 0, 0}, "FRIENDLY", "Squad");
        sSarge& squad = named<sSarge>("Squad");
        obj_send(squad, MSG_WORLD_141);
        return squad;
    }

    static sMobile& add_lorry(const Vec3& position) { return add_target(position.x, position.z); }
};

TEST_F(SquadOrders, AHaltWaitsItsTimeAndAMobileDefenceClosesOnAnEnemyAndComesBack)
{
    sSarge& squad = add_squad("KR_Order ( 0 wait KR_Wait_For_Period ( 5 ) ) KR_Order ( 4 guard )", "LORRY");
    run(4.0f);
    EXPECT_EQ(squad.current, 0u);
    run(1.5f);
    EXPECT_EQ(squad.current, 1u);

    sMobile& enemy = add_lorry({0, 0, 1400});
    run(90.0f);
    const float gap = named<sGrall>("A").position.z;
    EXPECT_NEAR(gap, 1400.0f - 600.0f, 30.0f) << "it closes to its stand-off";
    worlddb_queue_delete(world_db, enemy.handle);
    worlddb_flush_deleted(world_db);
    run(150.0f);
    EXPECT_LT(flat_distance(named<sGrall>("A").position, {}), 5.0f) << "and goes back to its post";
}

TEST_F(SquadOrders, ABarrageShellsTheWaypointForItsDuration)
{
    EXPECT_TRUE(load_world("KR_Sargewpt ( KR_World ( KR_ObjName ( Far ) KR_Position ( 0 0 1500 ) ) ) "
                           "KR_Sarge ( KR_World ( KR_ObjName ( Guns ) ) KR_Order ( 3 shell "
                           "KR_WayPoint_Marker ( Far ) KR_Wait_For_Period ( 30 ) ) )"));
    sGrall& gun = add_unit("Gun", "HOWITZER", {0, 0, 0}, "FRIENDLY", "Guns");
    obj_send(named<sSarge>("Guns"), MSG_WORLD_141);
    const u32 rounds = gun.rounds;
    run(29.0f);
    EXPECT_GE(rounds - gun.rounds, 2u) << "with nobody in sight";
    run(2.0f);
    EXPECT_FALSE(gun.has_aim_point);
    const u32 left = gun.rounds;
    run(20.0f);
    EXPECT_EQ(gun.rounds, left);
}

TEST_F(SquadOrders, EachContingencyStartsOnceOnItsTriggerAndHandsBackToTheOrderItNames)
{
    struct sCase {
        const char* trigger;
        std::function<void(sSarge&)> cause;
    };
    const sCase CASES[] = {
        {"1 0 hide KR_Wait_Object_In_Range ( 500 )",
         [](sSarge&) {
             add_lorry({0, 0, 450});
         }},
        {"2 0 hide", [](sSarge&) { obj_send(named<sGrall>("B"), MSG_TAKE_DAMAGE, 5.0f, 100.0f, 0, 0); }},
        {"3 0 hide KR_Num_Carried ( 1 )", [](sSarge&) { obj_send(named<sGrall>("B"), MSG_APPLY_FULL_DAMAGE); }},
        {"5 0 hide KR_Name ( wait )", [](sSarge& squad) { squad.order_time = 1000.0f; }},
        {"4 0 hide KR_Name ( go )", [](sSarge& squad) { sarge_receive_message(squad.handle, "go"); }},
    };
    for (const sCase& test : CASES) {
        worlddb_clear(*world_db);
        sSarge& squad = add_squad("KR_Order ( 0 wait KR_Wait_For_Period ( 100 ) ) KR_Order ( 2 stay ) "
                                  "KR_Continue ( "
                                  + std::string(test.trigger) + " KR_Wait_For_Period ( 2 ) KR_Order ( stay ) )");
        run(1.0f);
        EXPECT_EQ(squad.running_contingency, -1) << test.trigger;
        test.cause(squad);
        run(0.5f);
        EXPECT_EQ(squad.running_contingency, 0) << test.trigger;
        run(2.0f);
        EXPECT_EQ(squad.running_contingency, -1) << test.trigger;
        EXPECT_EQ(squad.current, 1u) << test.trigger << ": its next order";
        test.cause(squad);
        run(0.5f);
        EXPECT_EQ(squad.running_contingency, -1) << test.trigger << ": once only";
    }
}

}  // namespace

namespace {

TEST_F(SquadOrders, AUnitHoldsItsFireWhileASquadMateStandsInTheLine)
{
    sSarge& squad = add_squad("KR_Order ( 2 stand )");
    sGrall& front = named<sGrall>("A");
    sGrall& behind = named<sGrall>("B");
    obj_send(behind, MSG_SET_MATRIX, {MAT3_IDENTITY, {0, 0, -30}});
    add_lorry({0, 0, 800});
    const u32 full = behind.rounds;
    run(20.0f);
    EXPECT_LT(front.rounds, full);
    EXPECT_EQ(behind.rounds, full) << "its mate is in the way";
    EXPECT_FALSE(front.damage && front.damage->taken > 0.0f);

    obj_send(behind, MSG_SET_MATRIX, {MAT3_IDENTITY, {40, 0, -30}});
    run(20.0f);
    EXPECT_LT(behind.rounds, full) << "from beside it";
    EXPECT_EQ(squad.member_count, 2u);
}

}  // namespace
