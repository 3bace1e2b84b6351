// How `Flier` turns wishes into motion, one frame at a time and within the helicopter's limits.
#pragma once

#include "SDK/GEN/Maths/Vector.h"

struct sHelis;

// A goal height below this means the ground itself.
constexpr float LANDED_HEIGHT = 0.1f;

// The signed speed from which that deceleration stops it within the distance, without passing the end in this frame.
float stopping_speed(float distance, float deceleration);

// Moves the value towards the target, and lets `smoothed` follow the acceleration that this took.
void flier_ramp_value(float& value, float& smoothed, float target, float acceleration, float jerk);

// The cap, or less when the nose does not point along the course.
float flier_speed_for_heading(const sHelis& heli, float cap);

void flier_steer_horizontal(sHelis& heli, const Vec3& point, float speed, const Vec3& point_velocity);
void flier_steer_attitude(sHelis& heli, const Vec3& facing);
void flier_lean(sHelis& heli, float pitch, float roll);

// Sets the horizontal speed and the course from the velocity.
void flier_note_motion(sHelis& heli);
