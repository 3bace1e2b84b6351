// The flight modes of `Taxi_Plane`: each moves the aeroplane through one frame and says whether it is done.
#pragma once

#include "Source/Object/Aircraft/AircraftTypes.h"
#include "Source/Object/Aircraft/TaxiPlane.h"

bool flight_mode_step(sTaxiPlane& plane, const sAircraftType& type);

// Along the ground, in metres.
float plane_distance_to_target(const sTaxiPlane& plane);
