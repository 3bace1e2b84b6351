// The Vorlak on the ground and in the air: slopes, landings, rotor strikes and water.
#include "SDK/Render/Lights/Light.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Campaign/Crew.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Core/ControlWords.h"
#include "Source/Core/Options.h"
#include "Source/Mission/Objectives.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/Object/Heli/Vorlak/FlightControls.h"
#include "Source/Object/Heli/Vorlak/FlightData.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "tests/Support/Helis.h"
#include "tests/Support/Network.h"
#include "tests/Support/Reports.h"

namespace {

using enum Component;

constexpr float HOVER = 0.67f;
constexpr Vec2 PLAIN = {-1000, 100}, LAKE = {-1600, -1600}, SLOPE = {900, 1000};
constexpr u32 LEFT_WING_NODE = 1 << 14, LEFT_STUMP_NODE = 1 << 5, RIGHT_WING_NODE = 1 << 17;
constexpr u32 NOSE_WHEEL_NODE = 1 << 11, STOWED_WHEELS_NODE = 1 << 25, ROTOR_NODES = 0xF << 19;

// A lake in the south-west, a plain in the north-west, and a slope of ten degrees in the east. Each fills a tile, as
// the ground that has never been drawn has few triangles.
float shore(float x, float z)
{
    return x < 0 && z < 0 ? 5.0f : PLAIN_HEIGHT + 0.18f * std::max(x, 0.0f);
}

class Vorlak : public HeliTest {
protected:
    Vorlak()
    {
        sLandscape landscape = small_landscape(shore);
        landscape.water_level = water_level = 20;
        write_terrain_files(landscape_files(landscape, LANDSCAPE_INDEX));
        terrain_destroy(std::exchange(world_terrain, terrain_create(4096.0f)));
        EXPECT_TRUE(terrain_load(*world_terrain, LANDSCAPE_INDEX, {}));
        set_collective(0);
    }

    ~Vorlak() override { water_level = 0; }

    static sVorlak& add(std::string_view name, Vec2 place, float heading = 0, std::string_view own_items = "")
    {
        EXPECT_TRUE(load_world(fmt::format(
            "KR_Vorlak ( KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( {} ) KR_Shape ( skarn.s ) KR_Position ( {} 0 {} "
            ")"
            " KR_Direction ( 0 {} 0 ) KR_Common ( KR_Common_Category ( VORLAK ) KR_Side ( FRIENDLY ) ) ) ) ) {} )",
            name, place.x, place.y, heading, own_items)));
        sVorlak& heli = named<sVorlak>(name);
        obj_send(heli, MSG_RESOLVE_REFS);
        return heli;
    }

    // Past the mission's first seconds, in which the ground does no harm.
    static sVorlak& add_flying_player(Vec2 place, float height, const Vec3& velocity = {})
    {
        sVorlak& heli = add("Player", place);
        obj_send(heli, Set_Engines, EngineState::Running);
        run(0.1f);
        game_state.sim_time += 3;
        heli.position.y += height;
        heli.flight_model.velocity = velocity;
        set_collective(HOVER);
        return heli;
    }

    static void remove(sVorlak& heli)
    {
        worlddb_queue_delete(world_db, heli.handle);
        worlddb_flush_deleted(world_db);
    }

    static void set_collective(float lever) { input_collective = 0.5f - lever; }

    static void hit(sVorlak& heli, HitSection section, float amount)
    {
        obj_send(heli, MSG_TAKE_DAMAGE, amount, 0.0f, 0, static_cast<u32>(section));
    }

    static float total_damage(const sVorlak& heli)
    {
        float total = 0;
        for (const sComponentDamage& component : vorlak_damage(heli)->components)
            total += component.amount;
        return total;
    }
};

TEST_F(Vorlak, RestsOnASlopeWithoutDrifting)
{
    for (const float rate : {30.0f, 200.0f}) {
        for (const float heading : {0.0f, 0.8f, HALF_PI, -HALF_PI}) {
            SCOPED_TRACE(fmt::format("{} frames a second, heading {}", rate, heading));
            set_frame_rate(rate);
            sVorlak& heli = add("Player", SLOPE, heading);
            run(3);
            const Mat34 settled = heli.matrix;
            EXPECT_LT(settled.rotation.up.y, std::cos(radians(8)));
            run(20);
            EXPECT_LT(vec3_length(heli.position - settled.position), 0.1f);
            EXPECT_GT(vec3_dot(heli.matrix.rotation.forward, settled.rotation.forward), 0.999);
            EXPECT_NEAR(heli.height(), 0, 0.25f);
            EXPECT_EQ(total_damage(heli), 0);
            remove(heli);
        }
    }
}

TEST_F(Vorlak, ItsWheelsTakeAFirmLandingButNotAFallAtAnyFrameRate)
{
    for (const float rate : {10.0f, 60.0f, 200.0f}) {
        for (const auto& [sink, breaks] : {std::pair{3.0f, false}, {9.0f, true}}) {
            SCOPED_TRACE(fmt::format("{} frames a second, {} m/s", rate, sink));
            set_frame_rate(rate);
            sVorlak& heli = add_flying_player(PLAIN, 0.5f, {0, -sink, 2});
            set_collective(0.5f);
            run(4);
            EXPECT_EQ(vorlak_has_lost_a_wheel(heli), breaks);
            EXPECT_TRUE(breaks || (heli.is_alive() && std::abs(heli.height()) < 0.1f));
            remove(heli);
        }
    }
}

// Where a load of the mission stands it, to the last bit that a saved mission keeps: parked from the start, and
// after a landing, whatever the frame rate.
TEST_F(Vorlak, ComesToRestOnItsWheelsWhereTheMissionStandsIt)
{
    for (const float rate : {20.0f, 30.0f, 60.0f}) {
        for (const bool lands : {false, true}) {
            SCOPED_TRACE(fmt::format("{} frames a second, {}", rate, lands ? "landed" : "parked"));
            set_frame_rate(rate);
            sVorlak& heli = add("Player", PLAIN);
            const Mat34 loaded = heli.matrix;
            if (lands) {
                obj_send(heli, Set_Engines, EngineState::Running);
                run(0.1f);
                heli.position.y += 0.5f;
                heli.flight_model.velocity = {0, -1, 0};
                set_collective(0.5f);
                run(2);
                set_collective(0);
            }
            run(3);
            EXPECT_FLOAT_EQ(heli.position.y, loaded.position.y);
            EXPECT_FLOAT_EQ(heli.matrix.rotation.up.y, 1.0f);
            EXPECT_LT(flat_distance(heli.position, loaded.position), 0.05f);
            EXPECT_EQ(heli.flight_model.velocity.y, 0.0f);
            remove(heli);
        }
    }
}

TEST_F(Vorlak, ARotorStrikeOnTheGroundWrecksIt)
{
    sVorlak& heli = add_flying_player(PLAIN, 1);
    EXPECT_FALSE(run_until(1, [&] { return !heli.is_alive(); }));
    mat3_rotate_z(heli.matrix.rotation, radians(50));
    EXPECT_TRUE(run_until(1, [&] { return !heli.is_alive(); }));
    run(0.1f);
    EXPECT_TRUE(vorlak_has_lost_rotors(heli));
    EXPECT_EQ(heli.shape->part_mask & ROTOR_NODES, 0u);
}

TEST_F(Vorlak, ARotorStrikeOnAHouseWrecksBoth)
{
    ASSERT_TRUE(
        load_world("KR_Mobile ( KR_World ( KR_ObjName ( House ) KR_Shape ( house.s ) KR_Position ( -991 41 100 ) "
                   "KR_Damage ( 1 2 3 ) ) )"));
    sVorlak& heli = add_flying_player(PLAIN, 0);
    EXPECT_TRUE(run_until(2, [&] { return !heli.is_alive(); }));
    run(0.1f);
    const sWorld* house = world_object(world_find_object("House"));
    EXPECT_TRUE(!house || object_get_damage_state(house) == DAMAGE_STATE_DESTROYED);
}

TEST_F(Vorlak, FloatsAndCanLiftOffAgain)
{
    sVorlak& heli = add_flying_player(LAKE, 0, {0, -1, 3});
    set_collective(0.5f);
    run(5);
    set_collective(0);
    run(20);
    EXPECT_NEAR(heli.position.y, water_level + 0.6f, 0.5f);
    EXPECT_GT(heli.matrix.rotation.up.y, 0.99f);
    set_collective(0.85f);
    EXPECT_TRUE(run_until(10, [&] { return heli.height() > 10; }));
}

TEST_F(Vorlak, StopsClimbingAtTheCeilingAndWearsItsTransmissionAtFullCollective)
{
    sVorlak& heli = add_flying_player(PLAIN, 440);
    set_collective(1);
    run(40);
    EXPECT_EQ(heli.position.y, 500);
    EXPECT_EQ(total_damage(heli), 0);
    run(30);
    EXPECT_GT((*vorlak_damage(heli))[Transmission].amount, 0);
}

TEST_F(Vorlak, HoldsItsHeightWhileGatheringSpeedAndTurnsWhenBanked)
{
    sVorlak& heli = add_flying_player(PLAIN, 30);
    set_collective(0.73f);
    input_pitch = -0.5f;
    EXPECT_FALSE(run_until(16, [&] { return std::abs(heli.height() - 32) > 15; })) << heli.height();
    EXPECT_GT(heli.horizontal_speed, 70);

    input_pitch = 0;
    input_roll = -0.5f;
    run(8);
    EXPECT_LT(heli.course, radians(-25));
    EXPECT_NEAR(heli.angles.yaw, heli.course, radians(10));
    EXPECT_TRUE(heli.is_alive());
}

TEST_F(Vorlak, TheAirPunishesOverspeedAndASteepDescentButCarriesADeadRotorDown)
{
    const auto sink_after = [](float seconds, float lever, const auto& prepare) {
        sVorlak& heli = add_flying_player(PLAIN, 400, {0, -9, 0});
        set_collective(lever);
        prepare(heli);
        run(seconds);
        const float sink = -heli.velocity.y;
        remove(heli);
        return sink;
    };
    EXPECT_LT(sink_after(4, 0.85f, [](sVorlak&) {}), 2);
    EXPECT_GT(sink_after(4, 0.85f, [](sVorlak&) { game_options.flight_vortex = true; }), 6);
    EXPECT_LT(sink_after(4, 0, [](sVorlak& heli) { heli.engines = {}; }), 14) << "a fall would reach 40";

    sVorlak& heli = add_flying_player(PLAIN, 100);
    EXPECT_TRUE(run_until(10, [&] { return heli.flight_model.velocity = {0, 0, 115}, vorlak_has_lost_rotors(heli); }));
}

TEST_F(Vorlak, TheFlightModelCarriesOnFromTheAutohover)
{
    sVorlak& heli = add_flying_player(PLAIN, 20, {0, 0, 15});
    run(0.1f);
    set_autopilot_mode(AutopilotMode::Autohover);
    run(12);
    set_autopilot_mode(AutopilotMode::Off);
    const Vec3 place = heli.position;
    run(2);
    EXPECT_LT(vec3_length(heli.position - place), 3);
}

// A player on the keys who left the lever down while the autopilot flew gets the helicopter back still flying.
TEST_F(Vorlak, TheAutopilotHandsTheKeysALeverThatBearsTheHelicopter)
{
    keyboard_collective = true;
    sVorlak& heli = add_flying_player(PLAIN, 60, {0, 0, 25});
    set_autopilot_mode(AutopilotMode::Autopilot);
    run(0.5f);
    EXPECT_EQ(get_autopilot_mode(), AutopilotMode::Autopilot);
    const float height = heli.height();
    set_autopilot_mode(AutopilotMode::Off);
    run(4);
    keyboard_collective = false;
    flight_keys_reset();
    EXPECT_GT(heli.height(), height / 2) << "a fall would take it to the ground";
    EXPECT_TRUE(heli.is_alive());
}

TEST_F(Vorlak, TheGearRisesOnlyClearOfTheGroundAndLowersOnlyIntact)
{
    sVorlak& heli = add_flying_player(PLAIN, 3.5f);
    EXPECT_FALSE(obj_send(heli, Landing_Gear, true));
    heli.position.y += 20;
    EXPECT_TRUE(obj_send(heli, Landing_Gear, true));
    run(2);
    EXPECT_NEAR(heli.shape->animation_time(), 0.475f, 0.02f);
    run(2);
    EXPECT_EQ(heli.shape->part_mask & (NOSE_WHEEL_NODE | STOWED_WHEELS_NODE), STOWED_WHEELS_NODE);

    obj_send(heli, Landing_Gear, false);
    run(1);
    obj_send(heli, Landing_Gear, true);
    run(1.2f);
    EXPECT_EQ(heli.gear.move, GearMove::Idle) << "it turns round where it is";

    vorlak_destroy_component(heli, LeftUndercarriage);
    EXPECT_FALSE(obj_send(heli, Landing_Gear, false));
    EXPECT_TRUE(heli.gear_up);
}

TEST_F(Vorlak, HitsOnTheLeftTakeTheLeftWingAndItsLightsUntilARepair)
{
    sVorlak& heli = add("Player", PLAIN);
    for (int hits = 0; hits < 2000 && !is_destroyed(heli, LeftWing); ++hits)
        obj_send(heli, MSG_WORLD_124, {.damage = 5, .direction = -AXIS_X}, 0);
    EXPECT_EQ(heli.shape->part_mask & (LEFT_WING_NODE | LEFT_STUMP_NODE | RIGHT_WING_NODE),
              LEFT_STUMP_NODE | RIGHT_WING_NODE);
    EXPECT_EQ(heli.performance.wing_imbalance, -1);
    EXPECT_TRUE(obj_send(heli, Check_Damage, 0, 1, DamageLevel::Severe)) << "the fourth pylon";
    EXPECT_FALSE(obj_send(heli, Check_Damage, 7u << 29 | 1 << 9 | 1 << 4, 0, DamageLevel::Light)) << "the right side";
    EXPECT_FALSE(heli.nav_lights_on);
    vorlak_toggle_nav_lights();
    EXPECT_FALSE(heli.nav_lights_on);

    vorlak_repair_all(heli);
    vorlak_toggle_nav_lights();
    EXPECT_TRUE(heli.nav_lights_on);
    EXPECT_EQ(heli.fitness, Fitness::Fmc);
    EXPECT_EQ(heli.shape->part_mask & (LEFT_WING_NODE | LEFT_STUMP_NODE), LEFT_WING_NODE);
}

TEST_F(Vorlak, AWingmansDamageLeavesThePlayerAlone)
{
    sVorlak& player = add_flying_player(PLAIN, 20);
    sVorlak& wingman = add("Wingman", SLOPE);
    const sEasyFlightModel model = player.flight_model;
    const u32 nodes = player.shape->part_mask;
    game_options.hidden_switch[HIDDEN_NO_DAMAGE] = true;

    for (sVorlak* heli : {&player, &wingman})
        hit(*heli, HitSection::Rear, INFINITY);
    EXPECT_FALSE(wingman.is_alive());
    EXPECT_TRUE(player.is_alive());
    EXPECT_EQ(total_damage(player), 0);
    EXPECT_EQ(player.shape->part_mask, nodes);
    EXPECT_EQ(player.flight_model.active_points, model.active_points);
}

TEST_F(Vorlak, HeadToHeadItHasHitPointsAndComesBackInvulnerable)
{
    sVorlak& heli = add_flying_player(PLAIN, 20);
    StandInSession session(NetGameType::HeadToHead);
    session.rules.options = NET_OPTION_ARMOUR | NET_OPTION_INVULNERABILITY;
    hit(heli, HitSection::Front, 100);
    EXPECT_NEAR(total_damage(heli), 50, 0.01f);
    hit(heli, HitSection::Front, 252);
    ASSERT_FALSE(heli.is_alive());
    EXPECT_TRUE(dead_list_contains(heli.handle));
    EXPECT_EQ(heli.kill_tally, -1);

    revive_player_heli();
    EXPECT_TRUE(net_decode<sNetRespawn>(session.sent.back().bytes));
    EXPECT_FALSE(dead_list_contains(heli.handle)) << "its next death counts again";
    hit(heli, HitSection::Front, 100);
    EXPECT_EQ(total_damage(heli), 0);
    run(10.1f);
    hit(heli, HitSection::Front, 100);
    EXPECT_GT(total_damage(heli), 0);
    hit(heli, HitSection::Front, 400);
    EXPECT_EQ(heli.kill_tally, -2);
}

TEST_F(Vorlak, LosesItsEnginesOutsideTheNorthernArea)
{
    game_settings.area = Area::Sib;
    sVorlak& heli = add_flying_player({15000, 0}, 50);
    run(0.2f);
    EXPECT_TRUE(heli.is_alive());
    heli.position.x += 0.1f;
    run(0.1f);
    EXPECT_TRUE(vorlak_has_lost_engines(heli) && !heli.is_alive());
}

TEST_F(Vorlak, TakesItsSpotlightFromAWholeBlockOnlyAndCarriesItAlong)
{
    const std::string four = "KR_Vorlak_SpotLight ( KR_Position ( 0 0 4 ) KR_Direction ( 0 0 1 ) KR_Range ( 50 ) "
                             "KR_Deg_Angle ( 30 ) ";
    EXPECT_EQ(add("Other", SLOPE, 0, four + ")").spotlight.light->params.range, 1000);
    EXPECT_EQ(test_reports(), 1u);

    sVorlak& heli = add("Player", PLAIN, HALF_PI, four + "KR_Colour ( 00ff8000 ) )");
    vorlak_toggle_spotlight();
    run(0.1f);
    const sLight& light = *heli.spotlight.light;
    EXPECT_TRUE(light_is_on(light));
    EXPECT_EQ(light.params.range, 50);
    EXPECT_LT(vec3_length(light.params.position - heli.position - 4 * AXIS_X), 0.1f);
    EXPECT_GT(light.params.direction.x, 0.99f);
}

TEST_F(Vorlak, ATeamsCrewHoldsTheHigherTheWeakerItsPilotButClimbsToTheHeightItIsGiven)
{
    struct sCase {
        std::string_view name;
        std::optional<float> pilot_rating;
        HeliTask task;
        float above_uncrewed;
    };
    const sCase cases[] = {{"Uncrewed", std::nullopt, TASK_HOLD, 0},
                           {"Ace", 100.0f, TASK_HOLD, 0},
                           {"Novice", 40.0f, TASK_HOLD, 15},
                           {"Climber", 40.0f, TASK_CLIMB, 0}};
    sCrewRecord pilot{};
    sFlightMember member{.pilot = &pilot};
    std::vector<sVorlak*> helis;
    for (size_t i = 0; i < std::size(cases); ++i) {
        sVorlak& heli = add(cases[i].name, PLAIN + Vec2{100.0f * static_cast<float>(i), 0});
        obj_send(heli, Set_Engines, EngineState::Running);
        heli.engines.start_delay = 0;
        if (cases[i].pilot_rating) {
            heli.roster_member = &member;
            heli.performance.pilot_skill = *cases[i].pilot_rating;
        }
        obj_send(heli, MSG_SET_TASK, {.number = cases[i].task, .height = 20, .hold_at_height = true});
        helis.push_back(&heli);
    }
    run(30);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(helis[i]->height() - helis[0]->height(), cases[i].above_uncrewed, 1) << cases[i].name;
}

TEST_F(Vorlak, ItsFlightDataHasDefaultsButMustBeThere)
{
    sEasyHeliData data;
    write_user_file("few.dat", stoken_wrap_text("KR_EH_Max_Speed ( 360 ) KR_Mass ( 1 )"));
    ASSERT_TRUE(easyheli_read_data("few.dat", data));
    EXPECT_NEAR(data.max_speed, 100, 0.1f);
    EXPECT_NEAR(data.rate_limits.yaw, radians(40.0f), 0.0001f);
    EXPECT_FALSE(easyheli_read_data("none.dat", data));
}

}  // namespace
