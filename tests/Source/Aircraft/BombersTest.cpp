// Bombers: their strike on the target square at its time, their spacing, saving and the editor's record.
#include "tests/Source/Aircraft/AircraftFixture.h"
#include "tests/Support/Reports.h"

namespace {

constexpr float STRIKE_TIME = 40.0f, TARGET_RADIUS = 40.0f;

// Where a bomb came down, and when.
struct sImpact {
    Vec3 at;
    float time;
};

class Bombers : public AircraftTest {
protected:
    // A house at the origin; the flight comes in from the south-west, turns north, and leaves to the north-east.
    static sBombers& add_flight(u32 count)
    {
        EXPECT_TRUE(load_world(
            "KR_Cultural ( KR_World ( KR_ObjName ( house ) KR_Shape ( house.s ) KR_Position ( 0 40 0 ) "
            "KR_Damage ( 1e6 1e6 1e6 ) ) ) "
            "KR_World ( KR_ObjName ( in1 ) KR_Position ( -1800 0 -1900 ) ) "
            "KR_World ( KR_ObjName ( in2 ) KR_Position ( 0 0 -1900 ) ) "
            "KR_World ( KR_ObjName ( out1 ) KR_Position ( 0 0 1900 ) ) "
            "KR_World ( KR_ObjName ( out2 ) KR_Position ( 1900 0 1900 ) ) "
            + fmt::format("KR_Bombers ( KR_World ( KR_ObjName ( strike ) KR_Position ( 0 0 0 ) ) "
                          "KR_Bomber_Aircraft ( SU22 {} ) KR_Bomb_Height ( 300 ) KR_Target_Radius ( {} ) "
                          "KR_Strike_Time ( {} ) KR_Ingress ( 2 in1 300 in2 300 ) KR_Egress ( 2 out1 300 out2 400 ) )",
                          count, TARGET_RADIUS, STRIKE_TIME)));
        worlddb_resolve_all(*world_db);
        return named<sBombers>("strike");
    }

    // Until every aeroplane has gone.
    static std::vector<sImpact> fly_flight(const sBombers& flight)
    {
        std::vector<sImpact> impacts;
        std::set<Handle> seen;
        EXPECT_TRUE(fly_until(400.0f, [&] {
            for (const Handle handle : world_db->actives.handles()) {
                const sWorld& object = *world_object(handle);
                if (object.form == form_Bomb && object.removal_queued && seen.insert(handle).second)
                    impacts.push_back({object.position, game_state.sim_time});
            }
            return flight.launched && aeroplanes().empty();
        })) << "the flight never ended";
        return impacts;
    }
};

TEST_F(Bombers, PutTheirBombsOnTheTargetSquareAtTheStrikeTime)
{
    const sBombers& flight = add_flight(2);
    EXPECT_GT(flight.launch_time, 0.0f);
    const std::vector<sImpact> impacts = fly_flight(flight);

    // Each passes over the square in about half a second, and lets a bomb go every quarter.
    ASSERT_GE(impacts.size(), 4u);
    // The release reckons with the ground as it was; a crater lets the later ones fall a little further.
    for (const sImpact& impact : impacts) {
        EXPECT_LE(std::abs(impact.at.x), TARGET_RADIUS + 10.0f);
        EXPECT_LE(std::abs(impact.at.z), TARGET_RADIUS + 10.0f);
    }
    // The first falls where the square begins, as soon as it can.
    EXPECT_NEAR(impacts[0].at.z, -TARGET_RADIUS, 6.0f);
    EXPECT_NEAR(impacts[0].time, STRIKE_TIME, 8.0f);
    EXPECT_GT(named("house").damage->taken, 0.0f);
    EXPECT_GE(crater_count(), 1u);
}

TEST_F(Bombers, LeaveFiveSecondsApartAndNeverMoreThanEight)
{
    const sBombers& flight = add_flight(12);
    EXPECT_EQ(flight.aircraft_count, 8u);
    std::map<Handle, float> departures;
    fly_until(120.0f, [&] {
        for (const sTaxiPlane* plane : aeroplanes()) {
            if (plane->mode != FlightMode::Parked)
                departures.try_emplace(plane->handle, game_state.sim_time);
        }
        return false;
    });
    std::vector<float> times;
    for (const auto& [plane, time] : departures)
        times.push_back(time);
    ASSERT_EQ(times.size(), 8u);
    std::ranges::sort(times);
    for (size_t next = 1; next < times.size(); ++next)
        EXPECT_NEAR(times[next] - times[next - 1], 5.0f, 0.1f);
}

TEST_F(Bombers, AreSavedAsTheyWereLoaded)
{
    add_flight(3);
    const u32 errors = test_reports();
    ASSERT_TRUE(worlddb_save(*world_db, "saved.dat"));
    worlddb_clear(*world_db);
    ASSERT_TRUE(worlddb_load(*world_db, "saved.dat"));
    worlddb_resolve_all(*world_db);
    EXPECT_EQ(test_reports(), errors);

    const sBombers& flight = named<sBombers>("strike");
    EXPECT_EQ(flight.aircraft_type, classes_find_type("SU22"));
    EXPECT_EQ(flight.aircraft_count, 3u);
    EXPECT_EQ(flight.bomb_height, 300.0f);
    EXPECT_EQ(flight.target_radius, TARGET_RADIUS);
    EXPECT_EQ(flight.strike_time, STRIKE_TIME);
    ASSERT_EQ(flight.ingress_count, 2u);
    EXPECT_EQ(flight.ingress[1].name.view(), "in2");
    EXPECT_EQ(flight.ingress[1].position, (Vec3{0.0f, PLAIN_HEIGHT + 300.0f, -1900.0f}));
    ASSERT_EQ(flight.egress_count, 2u);
    EXPECT_EQ(flight.egress[1].height, 400.0f);
}

TEST_F(Bombers, TheEditorRecordChangesTheFlight)
{
    sBombers& flight = add_flight(2);
    sBombersEditRecord record;
    ASSERT_TRUE(bombers_get_editor_record(flight.handle, record));
    EXPECT_EQ(record.name, "strike");
    ASSERT_EQ(record.ingress.size(), 2u);
    EXPECT_EQ(record.ingress[1].name, "in2");
    EXPECT_EQ(record.common_types, std::vector<std::string>{"SU22"});  // the aircraft types alone

    record.name = "house";  // taken: the old name stays
    record.aircraft_count = 20;
    record.ingress = {{"in2", 500.0f}};
    record.egress.clear();
    EXPECT_EQ(bombers_set_from_editor_record(record), flight.handle);
    EXPECT_EQ(flight.name(), "strike");
    EXPECT_EQ(flight.aircraft_count, 8u);
    ASSERT_EQ(flight.ingress_count, 1u);
    EXPECT_EQ(flight.ingress[0].position.y, PLAIN_HEIGHT + 500.0f);
    EXPECT_EQ(flight.egress_count, 0u);

    // Without a way out, it never leaves.
    run(60.0f);
    EXPECT_FALSE(flight.launched);
    record.aircraft_type = "VORLAK";
    EXPECT_EQ(bombers_set_from_editor_record(record), 0u);
    EXPECT_FALSE(bombers_get_editor_record(named("house").handle, record));
}

}  // namespace
