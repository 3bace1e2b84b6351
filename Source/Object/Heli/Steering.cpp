// How `Flier` turns wishes into motion, one frame at a time and within the helicopter's limits.
#include "Source/Object/Heli/Steering.h"

#include "SDK/GEN/Maths/Scalar.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/World/Geometry.h"

namespace {

constexpr float CRAB_PER_SPEED = 0.1745329f * 0.036f;  // ten degrees at 100 km/h
constexpr float LEAST_LIFT = 0.4f;                     // for each kilogram
constexpr float NEAREST_FACING_POINT = 1.0f;

void flier_approach_angle(float& angle, float& rate, float target, const sTurnLimits& limits)
{
    const float wanted = stopping_speed(wrap_angle(target - angle), limits.acceleration);
    approach_value(rate, std::clamp(wanted, -limits.rate, limits.rate), limits.acceleration * frame_clock.frame_time);
    angle = wrap_angle(angle + rate * frame_clock.frame_time);
}

float flat_length(const Vec3& vector)
{
    return std::sqrt(vector.x * vector.x + vector.z * vector.z);
}

void limit_flat_length(Vec3& vector, float most)
{
    const float length = flat_length(vector);
    if (length > most && length > 0.0f) {
        vector.x *= most / length;
        vector.z *= most / length;
    }
}

float beyond_dead_band(float angle, float band)
{
    approach_value(angle, 0.0f, band);
    return angle;
}

float wanted_heading(const sHelis& heli, const Vec3& facing)
{
    if (flier_speed_for_heading(heli, heli.horizontal_speed) < heli.horizontal_speed)
        return heli.course;
    const Vec3 offset = facing - heli.position;
    return flat_length(offset) < NEAREST_FACING_POINT ? heli.angles.yaw : heading_of(offset);
}

// A lost wing pulls the nose one way, and a damaged tail lets it swing.
float heading_error(const sHelis& heli)
{
    const float swing = 1.0f - heli.performance.factors.steadiness;
    const float pull = static_cast<float>(heli.performance.wing_imbalance);
    return (pull + (heli.angular_velocity.yaw >= 0.0f ? swing : -swing)) * heli.horizontal_speed * CRAB_PER_SPEED;
}

// What the rotor must deliver, in the frame of the heading.
Vec3 rotor_force(const sHelis& heli)
{
    const sFlightLimits& limits = heli.flier.limits;
    const Vec3 velocity = vec3_rotate_y(heli.velocity, -heli.angles.yaw);
    const Vec3 drag = {limits.surface_area.x * velocity.x, limits.surface_area.y * velocity.y,
                       limits.surface_area.z * velocity.z};
    const Vec3 acceleration = vec3_rotate_y(heli.acceleration, -heli.angles.yaw) + AXIS_Y * GRAVITY;
    Vec3 force = drag * heli_drag_factor + acceleration * limits.mass;
    force.y = std::max(force.y, LEAST_LIFT * limits.mass);
    return force;
}

}  // namespace

float stopping_speed(float distance, float deceleration)
{
    const float length = std::abs(distance);
    return std::copysign(std::min(std::sqrt(2.0f * deceleration * length), length * frame_clock.rate), distance);
}

void flier_ramp_value(float& value, float& smoothed, float target, float acceleration, float jerk)
{
    const float before = value;
    approach_value(value, target, acceleration * frame_clock.frame_time);
    approach_value(smoothed, (value - before) * frame_clock.rate, jerk * frame_clock.frame_time);
}

float flier_speed_for_heading(const sHelis& heli, float cap)
{
    const sFlightLimits& limits = heli.flier.limits;
    const float quarters = std::abs(wrap_angle(heli.angles.yaw - heli.course)) / HALF_PI;
    return std::min(cap, quarters <= 1.0f ? std::lerp(limits.forward_speed, limits.sideward_speed, quarters)
                                          : std::lerp(limits.sideward_speed, limits.backward_speed, quarters - 1.0f));
}

void flier_steer_horizontal(sHelis& heli, const Vec3& point, float speed, const Vec3& point_velocity)
{
    const float acceleration = heli.flier.limits.ground_acceleration;
    const float jerk = heli.flier.limits.ground_jerk;
    Vec3 wanted = {stopping_speed(point.x - heli.position.x, acceleration) + point_velocity.x, 0.0f,
                   stopping_speed(point.z - heli.position.z, acceleration) + point_velocity.z};
    limit_flat_length(wanted, speed);

    flier_ramp_value(heli.velocity.x, heli.acceleration.x, wanted.x, acceleration, jerk);
    flier_ramp_value(heli.velocity.z, heli.acceleration.z, wanted.z, acceleration, jerk);
    limit_flat_length(heli.acceleration, acceleration);
    heli.position.x += heli.velocity.x * frame_clock.frame_time;
    heli.position.z += heli.velocity.z * frame_clock.frame_time;
    flier_note_motion(heli);
}

void flier_steer_attitude(sHelis& heli, const Vec3& facing)
{
    const sFlightLimits& limits = heli.flier.limits;
    flier_approach_angle(heli.angles.yaw, heli.angular_velocity.yaw, wanted_heading(heli, facing) - heading_error(heli),
                         limits.yaw);

    const Vec3 force = rotor_force(heli);
    const sLandingOffset stance = heli.flier.goal_height < LANDED_HEIGHT ? heli.landing_offset : sLandingOffset{};
    const float trim = (1.0f - heli.performance.stabilator_loss) * limits.stabilator_effect * heli.horizontal_speed;
    const float along_mast = std::cos(heli.angles.pitch) * force.y + std::sin(heli.angles.pitch) * force.z;
    flier_lean(heli, beyond_dead_band(std::atan2(force.z, force.y), trim + limits.rotor_pitch) + stance.pitch,
               beyond_dead_band(-std::atan2(force.x, along_mast), limits.rotor_pitch) + stance.roll);
}

void flier_lean(sHelis& heli, float pitch, float roll)
{
    flier_approach_angle(heli.angles.pitch, heli.angular_velocity.pitch, pitch, heli.flier.limits.pitch);
    flier_approach_angle(heli.angles.roll, heli.angular_velocity.roll, roll, heli.flier.limits.roll);
}

void flier_note_motion(sHelis& heli)
{
    heli.horizontal_speed = flat_length(heli.velocity);
    heli.course = heli.horizontal_speed > 0.0f ? heading_of(heli.velocity) : heli.angles.yaw;
}
