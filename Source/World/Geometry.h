// Small pieces of geometry and arithmetic that the game's forms share.
#pragma once

#include <optional>

#include "SDK/GEN/Maths/Vector.h"

constexpr float GRAVITY = 9.81f;

// Moves the value towards the target by at most the step, and says whether it is there.
bool approach_value(float& value, float target, float step);

// value + step, within the limit on either side.
float clamp_step(float value, float step, float limit);

// Into -pi..pi.
float wrap_angle(float angle);

// From north towards east.
float heading_of(const Vec3& direction);
Vec3 heading_vector(float heading);

float flat_distance(const Vec3& a, const Vec3& b);

// Takes a constant rate off each component, and then a proportional one.
void vector_damp(Vec3& vector, float proportional_rate, float constant_rate, float seconds);

struct sRayFoot {
    Vec3 point;  // on the ray's line
    float distance_squared;
};

// Nothing for a point farther than `radius` from the ray's origin. The second measures along the ground only.
std::optional<sRayFoot> ray_point_nearest(const Vec3& origin, const Vec3& direction, const Vec3& point, float radius);
std::optional<sRayFoot> ray_point_nearest_flat(const Vec3& origin, const Vec3& direction, const Vec3& point,
                                               float radius);

// Where the line enters the sphere, or the ray's start when that lies farther on.
std::optional<Vec3> ray_sphere_hit(const Vec3& start, const Vec3& direction, const Vec3& centre, float radius);

// How long something takes to fall that far, if it first has to lose that vertical speed.
float fall_time(float height, float vertical_speed);

// Where a bomb must be let go, at the height of `release`, to land on the target.
Vec3 predict_ground_impact(const Vec3& release, const Vec3& target, const Vec3& velocity);
