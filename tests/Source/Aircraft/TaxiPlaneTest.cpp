// Aeroplanes that nobody flies: take-off, their route, a parked one, and the types that may fly.
#include "tests/Source/Aircraft/AircraftFixture.h"

namespace {

// Stands for an airfield: it counts the aeroplane's questions, and leaves it idle.
struct sWatchingOwner : sBase {
    int questions;
};

bool idle_when_asked(sWatchingOwner& owner, sTaxiPlane& plane)
{
    ++owner.questions;
    plane.mode = FlightMode::Idle;
    return true;
}

class TaxiPlane : public AircraftTest {
protected:
    TaxiPlane()
    {
        form_define<sWatchingOwner>(owner_form_, "Watcher", form_Base, {method<idle_when_asked>(MSG_AIRFIELD_142)});
        owner_ = obj_create<sWatchingOwner>(owner_form_);
    }

    ~TaxiPlane() override
    {
        worlddb_clear(*world_db);
        obj_delete(owner_->handle);
        form_undefine(owner_form_);
    }

    sTaxiPlane& add_plane(const Vec3& at, float heading, FlightMode mode)
    {
        sTaxiPlane& plane = *taxi_plane_create(classes_find_type("SU22"), owner_->handle);
        plane.position = at;
        plane.angles.yaw = heading;
        plane.mode = mode;
        return plane;
    }

    sWatchingOwner* owner_ = nullptr;

private:
    Handle owner_form_ = 0;
};

TEST_F(TaxiPlane, TakesOffOnARunwayHeadingAWholeTurnAway)
{
    sTaxiPlane& plane = add_plane({0.0f, PLAIN_HEIGHT, 0.0f}, 0.0f, FlightMode::TakeOffRoll);
    plane.heading_goal = TWO_PI;
    ASSERT_TRUE(run_until(60.0f, [&] { return owner_->questions > 0; })) << "it never took off";
    const sAircraftType& type = *aircraft_type_get(plane.common.type);
    EXPECT_LE(plane.angles.pitch, -type.take_off_pitch);
    EXPECT_NEAR(plane.position.y, PLAIN_HEIGHT + type.centre_height, 0.01f) << "it left the ground too soon";
    EXPECT_GT(plane.speed, type.take_off_speed);
}

TEST_F(TaxiPlane, APointPassedNearByIsReachedWhenItDrawsAway)
{
    sTaxiPlane& plane = add_plane({0.0f, 340.0f, 0.0f}, 0.0f, FlightMode::FlyToPoint);
    plane.target = {150.0f, 300.0f, 1500.0f};
    plane.wanted_speed = FULL_SPEED;
    float nearest = 1e9f;
    ASSERT_TRUE(run_until(60.0f, [&] {
        nearest = std::min(nearest, flat_distance(plane.position, plane.target));
        return owner_->questions > 0;
    }));
    EXPECT_LT(nearest, 200.0f);
    EXPECT_LT(flat_distance(plane.position, plane.target) - nearest, 10.0f) << "it went on too long";
}

TEST_F(TaxiPlane, AParkedOneIsNeitherSeenNorHeard)
{
    sTaxiPlane& plane = add_plane({0.0f, PLAIN_HEIGHT, 0.0f}, 0.0f, FlightMode::Parked);
    plane.owner = 0;  // with nobody to ask, it goes
    run_until(1.0f, [] { return true; });
    EXPECT_TRUE(plane.shape->hidden());
    EXPECT_FALSE(plane.ambient.is_started());
    EXPECT_EQ(plane.mode, FlightMode::Delete);
}

// The shipped file, with one thing changed.
std::string aircraft_file(std::string_view name, std::string_view descent, std::string_view weapon)
{
    return fmt::format("KR_Aircraft ( Comments ( \"notes\" ) KR_Common_Category ( {} KR_Shape ( su22 ) "
                       "KR_Taxi_Speed ( 12 ) KR_Taxi_Accel ( 2.5 ) KR_Taxi_Turn_Rate ( 90 ) KR_Taxi_Turn_Accel ( 180 ) "
                       "KR_Take_Off_Speed ( 75 ) KR_Max_Speed ( 160 ) KR_Accel ( 8 ) KR_Take_Off_Pitch ( 10 ) "
                       "KR_Touchdown_Pitch ( -6 ) KR_Pitch_Rate ( 6 ) KR_Ascent_Pitch ( 8 ) KR_Descent_Pitch ( {} ) "
                       "KR_Roll_Rate ( 60 ) KR_Turn_Rate ( 20 ) KR_Max_Roll ( 60 ) KR_Landing_Speed ( 70 ) "
                       "KR_BottomOffset ( 2 ) KR_Weapon_data ( {} 4 ) ) )",
                       name, descent, weapon);
}

TEST_F(TaxiPlane, OnlyTypesReadWholeAndAbleToClimbFly)
{
    struct sCase {
        std::string_view name, descent, weapon;
        bool read, flies;
    };
    for (const sCase& test :
         {sCase{"SU22", "-12", "BOMB250", true, true}, sCase{"SU23", "-12", "BOMB250", false, false},
          sCase{"SU22", "12", "BOMB250", true, false}, sCase{"SU22", "-12", "NAPALM", false, false}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", test.name, test.descent, test.weapon));
        write_user_file("planes.dat", stoken_wrap_text(aircraft_file(test.name, test.descent, test.weapon), 'a', '0'));
        EXPECT_EQ(read_aircraft_data("planes.dat"), test.read);
        EXPECT_EQ(taxi_plane_create(classes_find_type("SU22"), 0) != nullptr, test.flies);
        EXPECT_EQ(aircraft_max_speed(classes_find_type("MI17")), 0.0f);
        worlddb_clear(*world_db);
    }
}

}  // namespace
