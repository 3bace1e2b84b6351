// Computer helicopters in flight: routes over ridges and towers, fuel, passing, neighbours and formations.
#include "SDK/GEN/Maths/Scalar.h"
#include "Source/Object/Ground/TransportMethods.h"
#include "Source/Object/Heli/TaskSteps.h"
#include "Source/World/Cultural.h"
#include "tests/Support/Helis.h"
#include "tests/Support/Maths.h"
#include "tests/Support/Reports.h"

namespace {

class HeliFlight : public HeliTest {
protected:
    void TearDown() override
    {
        worlddb_clear(*world_db);
        form_undefine(own_form);
    }

    template <class T>
    T& add_object(Handle parent, std::initializer_list<sMethodDef> methods)
    {
        form_define<T>(own_form, "Partner", parent, methods);
        T& object = *obj_create<T>(own_form);
        obj_send(object, MSG_DB_ADD, *world_db);
        return object;
    }

    Handle own_form = 0;
};

TEST_F(HeliFlight, StartsCrossesARidgeAndLands)
{
    const std::pair<const char*, float> CASES[] = {{"MI17", 30}, {"GUNSHIP", 200}, {"VORLAK", 8}};
    for (const auto& [type, rate] : CASES) {
        SCOPED_TRACE(type);
        set_frame_rate(rate);
        sHelis& heli = add_heli(type, -300, 100, type);
        ASSERT_TRUE(perform(heli, {.number = TASK_CLIMB, .height = 5}, 30));
        EXPECT_TRUE(heli.engines_running());

        float lowest = 1000, fastest = 0, steepest = 0;
        const Vec3 pad = {1800, 0, -200};
        ASSERT_TRUE(perform(
            heli, {.number = TASK_FLY_TO, .position = pad, .speed = 50, .height = 5, .arrival_radius = 50}, 120, [&] {
                lowest = std::min(lowest, heli.height());
                fastest = std::max(fastest, heli.horizontal_speed);
                steepest = std::max(steepest, heli.angles.pitch);
            }));
        EXPECT_GT(lowest, 3.0f);
        EXPECT_NEAR(fastest, 50, 1);
        EXPECT_THAT(degrees(steepest), testing::AllOf(testing::Gt(5), testing::Lt(40))) << "it leans into its flight";

        ASSERT_TRUE(perform(heli, {.number = TASK_LAND_AT, .position = pad, .speed = 20, .arrival_radius = 0.2f}, 60));
        EXPECT_LT(flat_distance(heli.position, pad), 1.0f);
        ASSERT_TRUE(perform(heli, {.number = TASK_LAND_STOP}, 10) || !heli.engines_running());
        run(2);
        EXPECT_NEAR(heli.height(), 0, 0.01);
        EXPECT_EQ(heli.engines.state, EngineState::Off);
        worlddb_clear(*world_db);
    }
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(HeliFlight, ClimbsOverATower)
{
    static constexpr sShapeExtremes TOWER = {{-5, 0, -5}, {5, 60, 5}};
    sCultural& tower = *obj_create<sCultural>(form_Cultural);
    tower.position = {-500, PLAIN_HEIGHT, 0};
    tower.extremes = &TOWER;
    obj_send(tower, MSG_DB_ADD, *world_db);

    sHelis& heli = add_running_heli("low", -500, -1000);
    float lowest = 1000;
    EXPECT_TRUE(perform(heli, {.number = TASK_FLY_TO, .position = {-500, 0, 600}, .speed = 50, .height = 5}, 60, [&] {
        if (flat_distance(heli.position, tower.position) < 7)
            lowest = std::min(lowest, heli.height());
    }));
    EXPECT_THAT(lowest, testing::AllOf(testing::Gt(60), testing::Lt(100)));
}

TEST_F(HeliFlight, FallsWithoutFuelAndComesToAStandstill)
{
    // Straight down out of a climb, and out of flight at speed, at two frame rates: the wreck bounces, slides and
    // then lies still, with no speed left in any direction.
    const std::pair<float, float> CASES[] = {{0, 30}, {0, 50}, {30, 30}, {30, 50}};
    for (const auto& [speed, rate] : CASES) {
        SCOPED_TRACE(testing::Message() << speed << " m/s at " << rate << " frames a second");
        set_frame_rate(rate);
        sHelis& heli = add_running_heli("dry", 0, 0);
        ASSERT_TRUE(perform(heli, {.number = TASK_CLIMB, .height = 100}, 30));
        if (speed > 0) {
            obj_send(heli, MSG_SET_TASK,
                     {.number = TASK_FLY_TO, .position = {-3000, 0, 0}, .speed = speed, .height = 100});
            ASSERT_TRUE(run_until(20, [&] { return heli.horizontal_speed > speed - 1; }));
        }
        heli.fuel = 1;
        ASSERT_TRUE(run_until(4, [&] { return !heli.engines_running(); }));
        EXPECT_TRUE(run_until(6, [&] { return heli.velocity.y < -30; }));
        run(40);
        EXPECT_NEAR(heli.height(), 0, 0.01);
        EXPECT_EQ(heli.velocity, Vec3{});
        EXPECT_EQ(heli.engines.state, EngineState::Off);
        const Vec3 resting = heli.position;
        run(5);
        EXPECT_EQ(heli.position, resting);
        worlddb_clear(*world_db);
    }
}

TEST_F(HeliFlight, TwoOnConvergingCoursesPassApart)
{
    for (const float angle : {180.0f, 135.0f, 90.0f}) {
        const Vec3 meeting = {-600, 0, 0};
        const auto launch = [&](const char* name, float heading) -> sHelis& {
            const Vec3 leg = heading_vector(radians(heading)) * 700;
            sHelis& heli = add_running_heli(name, meeting.x - leg.x, meeting.z - leg.z);
            obj_send(heli, MSG_SET_TASK, {.number = TASK_FLY_TO, .position = meeting + leg, .speed = 30, .height = 20});
            return heli;
        };
        const sHelis &first = launch("first", 45), &second = launch("second", 45 + angle);
        float nearest = 1000, nearest_flat = 1000;
        run_until(40, [&] {
            nearest = std::min(nearest, vec3_length(first.position - second.position));
            nearest_flat = std::min(nearest_flat, flat_distance(first.position, second.position));
            return false;
        });
        EXPECT_LT(nearest_flat, 20) << angle;
        EXPECT_GT(nearest, 9) << angle;
        worlddb_clear(*world_db);
    }
}

TEST_F(HeliFlight, NeighboursNeitherLiftAParkedOneNorHoldAClimberDown)
{
    sHelis &parked = add_running_heli("parked", 0, 0), &other = add_running_heli("other", 12, 0);
    obj_send(parked, MSG_SET_TASK, {.number = TASK_HOLD});
    EXPECT_TRUE(perform(other, {.number = TASK_CLIMB, .height = 40}, 20));
    EXPECT_TRUE(perform(other, {.number = TASK_LAND_AT, .position = {12, 0, 0}, .speed = 5}, 30));
    EXPECT_NEAR(parked.height(), 0, 0.01);
}

TEST_F(HeliFlight, KeepsFormationUntilItsLeaderGoes)
{
    sFollowPoint& leader = add_object<sFollowPoint>(form_Base, {});
    leader.position = {-1000, 0, -1500};
    leader.velocity = {0, 0, 30};
    const sFormationPlace place = {radians(135), 50};
    sHelis& heli = add_running_heli("wingman", -1200, -1600);
    obj_send(heli, MSG_SET_TASK,
             {.number = TASK_FLY_TO, .height = 20, .leader = leader.handle, .formation_place = &place});
    run_until(60, [&] { return leader.position += leader.velocity * frame_clock.frame_time, false; });
    EXPECT_LT(flat_distance(heli.position, leader.position + Vec3{35.4f, 0, -35.4f}), 3);
    EXPECT_NEAR(heli.angles.yaw, 0, 0.05);
    EXPECT_TRUE(heli_is_level(heli)) << "over level ground it holds its height";

    obj_send(leader, MSG_DB_REMOVE, *world_db);
    obj_delete(leader.handle);
    run(20);
    EXPECT_LT(heli.horizontal_speed, 0.1f);
}

TEST_F(HeliFlight, HoldsForItsTimeAndRefusesUnknownTasks)
{
    sHelis& heli = add_running_heli("holder", 0, 0);
    EXPECT_TRUE(perform(heli, {.number = TASK_HOLD, .height = 10, .hold_at_height = true, .timer = 2.5f}, 5));
    EXPECT_NEAR(game_state.sim_time, 2.5, 0.05);
    EXPECT_FALSE(perform(heli, {.number = TASK_COUNT}, 5));
    EXPECT_EQ(heli.task.number, TASK_HOLD);
    EXPECT_EQ(test_reports(), 1u);

    heli.group = 0;
    obj_send(heli, MSG_SET_TASK, {.number = TASK_FLY_TO, .position = heli.position});
    run(1);
    EXPECT_EQ(heli.task.number, TASK_FLY_TO) << "without a group no task ends";
}

TEST_F(HeliFlight, AttacksFromWithinRangeAndInSight)
{
    sWorld& target = add_object<sWorld>(form_World, {});
    const Vec3 PLACES[] = {{0, PLAIN_HEIGHT, 0}, {0, PLAIN_HEIGHT, -1900}, {1900, PLAIN_HEIGHT, 0}};
    for (const Vec3& place : PLACES) {
        target.position = place;
        sHelis& heli = add_running_heli("attacker", 0, 0);
        obj_send(heli, MSG_SET_TASK, {.number = TASK_STAND_BY, .height = 10});
        const auto has_shot = [&] {
            return heli_steer_for_attack(heli, target, 300, 1500) && heli.horizontal_speed < 1
                   && !ground_blocks_line(heli.position, place + AXIS_Y - heli.position)
                   && std::abs(wrap_angle(heading_of(place - heli.position) - heli.angles.yaw)) < 0.05f;
        };
        EXPECT_TRUE(run_until(150, has_shot)) << place.x << ", " << place.z;
        obj_send(heli, MSG_DB_REMOVE, *world_db);
        obj_delete(heli.handle);
    }
}

struct sPassengers : sWorld {
    Handle carrier;
    size_t exits;
};

bool board(sPassengers& squad, const sDoorway&, Handle heli)
{
    squad.carrier = heli;
    return true;
}

bool get_out(sPassengers& squad, const sDoorway&, const std::span<const Vec3>& exits)
{
    squad.exits = exits.size();
    return true;
}

TEST_F(HeliFlight, CarriesASquad)
{
    sPassengers& squad = add_object<sPassengers>(
        form_World,
        {method<form_reply_true>(MSG_IS_SARGE), method<board>(MSG_SARGE_252), method<get_out>(MSG_SARGE_251)});
    squad.position = {200, PLAIN_HEIGHT, 300};
    sHelis& heli = add_running_heli("lift", 0, 0, "MI17");

    EXPECT_FALSE(perform(heli, {.number = TASK_PICKUP, .speed = 30, .height = 20, .load = squad.handle}, 70));
    ASSERT_EQ(squad.carrier, heli.handle);
    EXPECT_LT(vec3_length(heli.position - Vec3{200, PLAIN_HEIGHT + 2, 270}), 0.5f);
    EXPECT_EQ(obj_send(heli, MSG_HELIS_61, squad.handle), LoadState::Fetching);
    obj_send(heli, MSG_HELIS_255);
    EXPECT_TRUE(run_until(20, [&] { return group_of(heli).tasks_done == 1; }));
    EXPECT_EQ(obj_send(heli, MSG_HELIS_61, squad.handle), LoadState::Carried);

    EXPECT_TRUE(perform(
        heli, {.number = TASK_DROP_OFF, .position = {-200, 0, 0}, .speed = 30, .height = 20, .load = squad.handle}, 90,
        [&] { heli.load.waiting_for_squad = false; }));
    EXPECT_EQ(squad.exits, 20u);
    EXPECT_TRUE(heli.gear_up);
}

TEST_F(HeliFlight, WinchesCargoUpAndDown)
{
    sWorld& cargo =
        add_object<sWorld>(form_World, {method<form_reply_true>(MSG_IS_CARGO), method<form_reply_true>(MSG_CARGO_60),
                                        method<form_reply_true>(MSG_CARGO_64)});
    cargo.position = {100, PLAIN_HEIGHT, 100};
    sHelis& heli = add_running_heli("crane", 0, 0, "MI17");

    ASSERT_TRUE(perform(heli, {.number = TASK_PICKUP, .speed = 30, .height = 20, .load = cargo.handle}, 120));
    EXPECT_LT(flat_distance(heli.position, cargo.position), 0.5f);
    EXPECT_EQ(heli.load.cable_length, 8);
    ASSERT_TRUE(
        perform(heli, {.number = TASK_DROP_OFF, .position = {-200, 0, 0}, .speed = 30, .load = cargo.handle}, 90));
    EXPECT_EQ(heli.load.cable_length, 20);

    worlddb_queue_delete(world_db, cargo.handle);
    worlddb_flush_deleted(world_db);
    run(0.1f);
    EXPECT_EQ(heli.load.object, 0u);
}

}  // namespace
