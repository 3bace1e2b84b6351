// `Taxi_Plane`: an aeroplane that nobody flies. It runs one flight mode at a time, and each time that one is done it
// asks its owner, an `Airfield` or a `Bombers`, for the next with MSG_AIRFIELD_142.
#pragma once

#include "Source/Object/Weapons/WeaponTypes.h"
#include "Source/World/Mobile.h"

enum class FlightMode : u32 {
    Parked,       // hidden and silent; asks its owner every frame
    Taxi,         // to the target, stopping there
    TakeOffRoll,  // lines up with the heading goal, then rolls and rotates
    FlyToPoint,
    Land,  // the target is the touchdown point
    BombingRun,
    Idle,
    Delete,
    Hold,  // brakes and turns to the heading goal until the hold timer runs out
};
constexpr u32 FLIGHT_MODE_COUNT = 9;

// Heading, pitch and roll are the yaw, pitch and roll of its angles. Its forward axis is its matrix's third row.
struct sTaxiPlane : sMobile {
    float speed;   // along the forward axis
    bool aligned;  // on the take-off roll, with the runway
    float heading_goal;
    FlightMode mode;
    u32 type;  // among the aircraft types
    Vec3 target;
    float wanted_speed;
    Handle owner;
    float last_distance;  // to the target, along the ground
    bool touched_down;
    float hold_timer;
    bool turn_while_holding;
    float drop_radius;  // a bomb goes when its impact would fall within this of the target, in x and in z
    float last_release;
    u32 bombs_left;
    WeaponType weapon_type;
};

// So fast that the aeroplane's own greatest speed limits it.
constexpr float FULL_SPEED = 100000.0f;

// The owner gives the aeroplane its next mode and its target, and answers true.
constexpr Method<bool(sTaxiPlane& aircraft)> MSG_AIRFIELD_142{142};
// It stands on the ground beneath it, tilted to the slope.
constexpr Method<void()> MSG_TAXI_PLANE_77{77};

inline Handle form_Taxi_Plane = 0;
bool taxi_plane_register();
void taxi_plane_tidy();

// Parked at the origin, in the world database. Null for what is no usable aircraft type.
sTaxiPlane* taxi_plane_create(CommonType type, Handle owner);

// Null for a handle that names no aeroplane.
inline sTaxiPlane* taxi_plane_object(Handle handle)
{
    return obj_as<sTaxiPlane>(handle, form_Taxi_Plane);
}
