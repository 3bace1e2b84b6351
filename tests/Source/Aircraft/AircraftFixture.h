// Aeroplanes of the shipped types over the helicopters' made-up plain, and a way to follow them frame by frame.
#pragma once

#include <map>
#include <set>

#include "SDK/Render/Shapes/Instance.h"
#include "Source/Core/Folders.h"
#include "Source/Object/Aircraft/AircraftTypes.h"
#include "Source/Object/Aircraft/Airfield.h"
#include "Source/Object/Aircraft/Bombers.h"
#include "tests/Support/Weapons.h"

class AircraftTest : public WeaponTest {
protected:
    AircraftTest() { EXPECT_TRUE(read_aircraft_data(data_path("aircraft.dat"))); }

    // Runs frames until the condition holds. What was queued for deletion is removed after each look.
    static bool fly_until(float seconds, const std::function<bool()>& done)
    {
        return run_until(seconds, [&] {
            const bool finished = done();
            worlddb_flush_deleted(world_db);
            return finished;
        });
    }

    static std::vector<sTaxiPlane*> aeroplanes()
    {
        std::vector<sTaxiPlane*> found;
        for (const Handle handle : world_db->actives.handles()) {
            if (sTaxiPlane* plane = taxi_plane_object(handle))
                found.push_back(plane);
        }
        return found;
    }
};
