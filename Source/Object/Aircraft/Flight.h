// The steps that the flight modes share: turning, pitching, banking, moving, landing and dropping bombs.
#pragma once

#include "Source/Object/Aircraft/AircraftTypes.h"
#include "Source/Object/Aircraft/TaxiPlane.h"

// Into -pi to pi, for a difference of two angles.
float wrap_difference(float angle);
float clamp_abs(float value, float limit);

// From its heading to the target, wrapped.
float plane_bearing_error(const sTaxiPlane& plane);

// Its matrix from its heading, pitch and roll.
void plane_orient(sTaxiPlane& plane);
// One frame along its forward axis.
void plane_move(sTaxiPlane& plane);
void plane_stand_at_ground_height(sTaxiPlane& plane, const sAircraftType& type);

// Climbs or sinks towards the target's height, levelling off in time.
void plane_pitch_to_height(sTaxiPlane& plane, const sAircraftType& type);
// Banks towards the target, and says whether it has got there or gone past it.
bool plane_steer_to_target(sTaxiPlane& plane, const sAircraftType& type);

// Down the glide path to the target, until it touches down.
void plane_approach(sTaxiPlane& plane, const sAircraftType& type);
// Brakes on the runway, and says when it is slow enough to taxi.
bool plane_roll_out(sTaxiPlane& plane, const sAircraftType& type);

float ground_height_at_target(const sTaxiPlane& plane);
// Where a bomb let go now would reach the ground, falling without drag.
Vec3 predicted_impact(const sTaxiPlane& plane, float climb, float height, float bomb_speed);
bool plane_may_release(const sTaxiPlane& plane, const sWeaponType& bomb);
void plane_release_bomb(sTaxiPlane& plane, float climb, float bomb_speed);
