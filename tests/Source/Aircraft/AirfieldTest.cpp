// Airfields: waves of aeroplanes landed and sent off, saved and loaded, and bad data refused.
#include "tests/Source/Aircraft/AircraftFixture.h"
#include "tests/Support/Reports.h"

namespace {

// A runway from x = -1700 to -300 along z = 0, for take-offs and landings eastwards. Every wave has three aeroplanes.
constexpr std::string_view WAVES_OF_THREE = "0 0 100 0 0 0 0 0", TAXI_OUT = "3 -960 -71 -1200 -71 -1520 -40";

std::string airfield_block(std::string_view number_chances = WAVES_OF_THREE, std::string_view taxi_out = TAXI_OUT,
                           std::string_view type = "SU22")
{
    return fmt::format("KR_Airfield ( KR_World ( KR_ObjName ( field ) KR_Position ( -1000 40 0 ) "
                       "KR_Common ( KR_Side ( FRIENDLY ) ) ) "
                       "KR_Take_Off_Points ( -1560 9 -1560 -9 -1595 9 -1595 -9 -1630 9 -1630 -9 -1665 9 -1665 -9 ) "
                       "KR_Runway_Direction ( 90 ) KR_Taxi_To_Runway ( {} ) "
                       "KR_Taxi_From_Runway ( 4 -1520 0 -750 0 -850 -71 -960 -71 ) "
                       "KR_Take_Off_Periodicity ( 600 ) KR_Land_Periodicity ( 3000 ) "
                       "KR_Aircraft_Using_Airfield ( 1 {} 100 {} ) )",
                       taxi_out, type, number_chances);
}

class Airfield : public AircraftTest {
protected:
    // Runs the wave to its end, and gives the modes that each aeroplane went through. `meddle` runs after every frame.
    static std::map<Handle, std::set<FlightMode>> fly_wave(const sAirfield& field, const std::function<void()>& meddle)
    {
        std::map<Handle, std::set<FlightMode>> modes;
        const bool ended = fly_until(900.0f, [&] {
            for (const sTaxiPlane* plane : aeroplanes())
                modes[plane->handle].insert(plane->mode);
            meddle();
            return field.wave == Wave::None;
        });
        EXPECT_TRUE(ended) << "the wave never ended";
        return modes;
    }
};

TEST_F(Airfield, LandsAWaveAndSendsOneOffEvenWhenOneOfEachIsShotDown)
{
    ASSERT_TRUE(load_world(airfield_block()));
    const sAirfield& field = named<sAirfield>("field");

    // Both waves are due at once; the landing wave goes first.
    ASSERT_TRUE(fly_until(1.0f, [&] { return field.wave != Wave::None; }));
    EXPECT_EQ(field.wave, Wave::Landing);
    ASSERT_EQ(field.wave_size, 3u);
    const Handle shot_down = field.slots[0].aircraft;
    EXPECT_TRUE(taxi_plane_object(field.slots[2].aircraft)->shape->hidden()) << "one that waits is seen";
    obj_send(*world_object(shot_down), MSG_DIE);

    for (const auto& [plane, modes] : fly_wave(field, [] {})) {
        if (plane != shot_down) {
            EXPECT_TRUE(modes.contains(FlightMode::Land) && modes.contains(FlightMode::Taxi)) << "it never landed";
        }
    }
    EXPECT_TRUE(aeroplanes().empty());

    // Then the take-off wave, of which the second dies before it has moved: the third must not wait for it.
    ASSERT_TRUE(fly_until(1.0f, [&] { return field.wave != Wave::None; }));
    EXPECT_EQ(field.wave, Wave::TakeOff);
    const Handle first = field.slots[0].aircraft, second = field.slots[1].aircraft, third = field.slots[2].aircraft;
    obj_send(*world_object(second), MSG_DIE);
    std::map<Handle, Vec3> where_held;
    const auto modes = fly_wave(field, [&] {
        for (const sTaxiPlane* plane : aeroplanes()) {
            if (plane->mode == FlightMode::TakeOffRoll && !where_held.contains(plane->handle))
                where_held[plane->handle] = plane->position;
        }
    });
    EXPECT_EQ(modes.size(), 3u);
    EXPECT_EQ(where_held.size(), 2u) << "not every living aeroplane took off";
    EXPECT_FALSE(where_held.contains(second));
    // A wave of three waits at the last three take-off points.
    EXPECT_LT(flat_distance(where_held[first], {-1630.0f, 0.0f, -9.0f}), 3.0f);
    EXPECT_LT(flat_distance(where_held[third], {-1665.0f, 0.0f, -9.0f}), 3.0f);
    EXPECT_TRUE(aeroplanes().empty());
}

TEST_F(Airfield, IsSavedAsItWasLoadedButItsAeroplanesAreNot)
{
    ASSERT_TRUE(load_world(airfield_block()));
    ASSERT_TRUE(fly_until(1.0f, [&] { return !aeroplanes().empty(); }));
    const u32 errors = test_reports();
    ASSERT_TRUE(worlddb_save(*world_db, "saved.dat"));
    worlddb_clear(*world_db);
    ASSERT_TRUE(worlddb_load(*world_db, "saved.dat"));
    EXPECT_EQ(test_reports(), errors);
    EXPECT_TRUE(aeroplanes().empty());

    const sAirfield& field = named<sAirfield>("field");
    EXPECT_NEAR(field.runway_direction, HALF_PI, 1e-5f);
    EXPECT_EQ(field.take_off_points[7], (Vec3{-1665.0f, 0.0f, -9.0f}));
    ASSERT_EQ(field.taxi_out_count, 3u);
    EXPECT_EQ(field.taxi_out[2], (Vec3{-1520.0f, 0.0f, -40.0f}));
    ASSERT_EQ(field.taxi_in_count, 4u);
    EXPECT_EQ(field.taxi_in[1], (Vec3{-750.0f, 0.0f, 0.0f}));
    EXPECT_EQ(field.take_off_period, 600.0f);
    EXPECT_EQ(field.landing_period, 3000.0f);
    ASSERT_EQ(field.kind_count, 1u);
    EXPECT_EQ(field.kinds[0].type, classes_find_type("SU22"));
    EXPECT_EQ(field.kinds[0].number_chances[2], 100u);
}

TEST_F(Airfield, RefusesChancesThatDoNotAddUpATooShortTaxiPathAndWhatIsNoAeroplane)
{
    struct sCase {
        std::string_view chances, taxi_out, type;
    };
    for (const sCase& test :
         {sCase{"0 0 99 0 0 0 0 0", TAXI_OUT, "SU22"}, sCase{WAVES_OF_THREE, "2 -960 -71 -1200 -71", "SU22"},
          sCase{WAVES_OF_THREE, TAXI_OUT, "FIXED_WING"}, sCase{WAVES_OF_THREE, TAXI_OUT, "MI17"}}) {
        SCOPED_TRACE(fmt::format("{} / {} / {}", test.chances, test.taxi_out, test.type));
        const u32 errors = test_reports();
        load_world(airfield_block(test.chances, test.taxi_out, test.type));
        EXPECT_GT(test_reports(), errors);
        worlddb_clear(*world_db);
    }
}

}  // namespace
