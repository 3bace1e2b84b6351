// `Cargo`: a load that a helicopter hooks and carries under it on up to four cables.
#pragma once

#include "Source/World/Mobile.h"

constexpr size_t MAX_CARGO_POINTS = 4;

struct sCargo : sMobile {
    std::array<Vec3, MAX_CARGO_POINTS> cable_points;  // from its position, turned with it
    u32 cable_point_count;
    float mass;  // kilograms
    Handle carrier;
    bool hooked;       // the second of the carrier's two calls
    float fall_speed;  // metres a second, once let go
};

inline Handle form_Cargo = 0;
bool cargo_register();
