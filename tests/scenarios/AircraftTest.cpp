// Aeroplanes in a running game: an airfield's traffic and a bombing run, from the shipped aircraft data.
#include "Source/Object/Aircraft/Airfield.h"
#include "Source/Object/Aircraft/Bombers.h"
#include "Source/World/Damage.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"

namespace {

const std::string AIRFIELD =
    "KR_Airfield ( KR_World ( KR_ObjName ( Field ) KR_Position ( 2000 0 0 ) ) "
    "KR_Take_Off_Points ( 1440 9 1440 -9 1405 9 1405 -9 1370 9 1370 -9 1335 9 1335 -9 ) KR_Runway_Direction ( 90 ) "
    "KR_Taxi_To_Runway ( 3 2040 -71 1800 -71 1480 -40 ) KR_Taxi_From_Runway ( 2 1480 0 2040 -71 ) "
    "KR_Take_Off_Periodicity ( 600 ) KR_Land_Periodicity ( 600 ) "
    "KR_Aircraft_Using_Airfield ( 1 SU22 100 0 100 0 0 0 0 0 0 ) ) ";
const std::string BOMBERS =
    "KR_Cultural ( KR_World ( KR_ObjName ( Depot ) KR_Shape ( house.s ) KR_Damage ( 1e6 1e6 1e6 ) ) ) "
    "KR_World ( KR_ObjName ( In ) KR_Position ( 0 0 -3000 ) ) KR_World ( KR_ObjName ( Out ) KR_Position ( 0 0 3000 ) ) "
    "KR_Bombers ( KR_World ( KR_ObjName ( Strike ) ) KR_Bomber_Aircraft ( SU22 1 ) KR_Bomb_Height ( 250 ) "
    "KR_Target_Radius ( 30 ) KR_Strike_Time ( 30 ) KR_Ingress ( 1 In 250 ) KR_Egress ( 1 Out 300 ) ) ";

using AircraftScenario = GameTest;

TEST_F(AircraftScenario, AnAirfieldLandsItsTrafficWhileBombersHitTheirTarget)
{
    ASSERT_TRUE(start_flight(AIRFIELD + BOMBERS));
    const Handle field = world_find_object("Field");
    bool landed = false;
    const auto struck = [&] {
        for (const Handle handle : world_db->actives.handles()) {
            const sTaxiPlane* plane = taxi_plane_object(handle);
            landed = landed || (plane && plane->owner == field && plane->touched_down);
        }
        return landed && world_object(world_find_object("Depot"))->damage->taken > 0.0f;
    };
    EXPECT_TRUE(run_until(struck, 150.0)) << "landed: " << landed;
    EXPECT_EQ(test_reports(), 0u);
}

// Each airfield keeps two before its hangars.
TEST_F(AircraftScenario, AParkedAeroplaneStandsOnItsWheelsAndBurnsOutAsAWreck)
{
    ASSERT_TRUE(start("-skipgui -nomovie -dev:nul -world:belworld -mission:strike") && run_frames(2));
    // Not those that fly.
    const auto all_with_shape = [](std::string_view shape) {
        std::vector<sWorld*> found;
        for (Handle handle = 1; handle <= obj_table_highest_handle(); ++handle) {
            sWorld* object = world_object(handle);
            if (object && object->shape && object->shape_name.view() == shape && !object->removal_queued
                && !taxi_plane_object(handle))
                found.push_back(object);
        }
        return found;
    };
    const std::vector<sWorld*> parked = all_with_shape("su22.s");
    ASSERT_EQ(parked.size(), 4u);
    // The ground of a far tile is not at hand, but the hangars were stood on it.
    for (const sWorld* plane : parked) {
        for (const sWorld* hangar : all_with_shape("hangar.s")) {
            if (vec3_length(hangar->position - plane->position) < 100.0f) {
                EXPECT_NEAR(plane->position.y - hangar->position.y, 2.0f, 0.1f);
            }
        }
    }

    sWorld& target = *parked[0];
    const Vec3 place = target.position;
    world_apply_full_damage(target);
    run_frames(2);
    EXPECT_EQ(all_with_shape("su22.s").size(), 3u);
    const std::vector<sWorld*> wrecks = all_with_shape("su22d.s");
    ASSERT_EQ(wrecks.size(), 1u);
    EXPECT_EQ(wrecks[0]->position, place);
    EXPECT_EQ(test_reports(), 0u);
}

}  // namespace
