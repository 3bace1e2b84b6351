// The steps that the flight modes share: turning, pitching, banking, moving, landing and dropping bombs.
#include "Source/Object/Aircraft/Flight.h"

#include <cmath>

#include "SDK/GEN/Maths/FastRoots.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Object/Aircraft/FlightModes.h"
#include "Source/World/Ground.h"

namespace {

constexpr float PITCH_PER_METRE = 3.0f;               // of height to go, for each metre of the target's height
constexpr float LOWEST_TARGET_HEIGHT = 1.0f;          // metres, so that a target at the sea does not divide by 0
constexpr float STEADY_CLIMB = 1.0f;                  // metres a second
constexpr float ARRIVAL = 30.0f, NEAR_PASS = 200.0f;  // metres
constexpr float HEADING_FOR_TARGET = 20.0f;           // metres; nearer, it keeps its heading
constexpr float TOUCHDOWN_HEIGHT = 0.1f, TOUCHDOWN_DISTANCE = 10.0f;
constexpr float FLARE_TIME = 10.0f;  // seconds before touchdown, when it raises its nose

float seconds()
{
    return frame_clock.frame_time;
}

Mat3 heading_rotation(float heading)
{
    Mat3 rotation = MAT3_IDENTITY;
    mat3_rotate_y(rotation, heading);
    return rotation;
}

void roll_level(float& roll, float step)
{
    if (roll > step)
        roll -= step;
    else if (roll < -step)
        roll += step;
    else
        roll = 0.0f;
}

// Only when it must brake harder than its acceleration, to be at the landing speed on touching down.
void brake_for_landing(sTaxiPlane& plane, const sAircraftType& type, float time_to_go)
{
    const float needed = (type.landing_speed - plane.speed) / time_to_go;
    if (needed < -type.accel)
        plane.speed += seconds() * needed;
}

}  // namespace

// At the short half turn, a little under PI: an angle that lies within 3 millionths of a radian short of PI stays as it
// is, which the aircraft's flight rules give exactly.
float wrap_difference(float angle)
{
    if (angle > SHORT_PI<float>)
        return angle - TWO_PI;
    if (angle < -SHORT_PI<float>)
        return angle + TWO_PI;
    return angle;
}

float clamp_abs(float value, float limit)
{
    return std::max(-limit, std::min(value, limit));
}

float plane_distance_to_target(const sTaxiPlane& plane)
{
    const float dx = plane.target.x - plane.position.x, dz = plane.target.z - plane.position.z;
    return fast_sqrt(dx * dx + dz * dz);
}

float plane_bearing_error(const sTaxiPlane& plane)
{
    const float bearing = std::atan2(plane.target.x - plane.position.x, plane.target.z - plane.position.z);
    return wrap_difference(bearing - plane.angles.yaw);
}

void plane_orient(sTaxiPlane& plane)
{
    plane.matrix.rotation = angles_to_rotation(plane.angles);
}

void plane_move(sTaxiPlane& plane)
{
    plane.velocity = plane.matrix.rotation.forward * plane.speed;
    plane.position += plane.velocity * seconds();
    mat3_set_translation(plane.matrix, plane.position);
}

void plane_stand_at_ground_height(sTaxiPlane& plane, const sAircraftType& type)
{
    plane.position.y = ground_height_at_2(plane.position.x, plane.position.z) + type.centre_height;
    mat3_set_translation(plane.matrix, plane.position);
}

void plane_pitch_to_height(sTaxiPlane& plane, const sAircraftType& type)
{
    const float error = type.centre_height + plane.target.y - plane.position.y;
    float wanted = -PITCH_PER_METRE * error / std::max(plane.target.y, LOWEST_TARGET_HEIGHT);
    if (wanted > type.ascent_pitch)
        wanted = type.ascent_pitch;
    else if (wanted < type.descent_pitch)
        wanted = type.descent_pitch;

    const float climb = plane.velocity.y;
    const float time_to_height = std::abs(climb) > STEADY_CLIMB ? std::abs(error / climb) : std::abs(error);
    if (time_to_height <= std::abs(plane.angles.pitch / type.pitch_rate))
        wanted = 0.0f;
    plane.angles.pitch += clamp_abs(wanted - plane.angles.pitch, seconds() * type.pitch_rate);
}

bool plane_steer_to_target(sTaxiPlane& plane, const sAircraftType& type)
{
    const float distance = plane_distance_to_target(plane);
    const bool done = distance < ARRIVAL || (plane.last_distance < distance && distance < NEAR_PASS);
    plane.last_distance = distance;
    plane.speed += clamp_abs(plane.wanted_speed - plane.speed, seconds() * type.accel);
    plane.speed = std::min(plane.speed, type.max_speed);

    const float error = plane_bearing_error(plane);
    const float turn_step = seconds() * type.turn_rate, roll_step = seconds() * type.roll_rate;
    const float turn = clamp_abs(error, turn_step);
    float& roll = plane.angles.roll;
    if (std::abs(roll / type.roll_rate) < std::abs(error / type.turn_rate))
        roll += clamp_abs(-(type.max_roll * turn / turn_step) - roll, roll_step);
    else
        roll_level(roll, roll_step);
    plane.angles.yaw -= roll / type.max_roll * turn_step;  // it turns by banking
    return done;
}

void plane_approach(sTaxiPlane& plane, const sAircraftType& type)
{
    const Vec3 to_target = plane.target - plane.position;
    const float height = plane.position.y - (type.centre_height + plane.target.y);
    const float distance = vec3_length(to_target), flat = plane_distance_to_target(plane);
    if (distance > HEADING_FOR_TARGET)
        plane.angles.yaw = std::atan2(to_target.x, to_target.z);
    const float glide = std::atan2(height, 0.5f * flat);

    const float time_to_go = plane.speed > 0.0f ? distance / plane.speed : INFINITY;
    brake_for_landing(plane, type, time_to_go);

    Mat3 path = heading_rotation(plane.angles.yaw);
    mat3_rotate_x(path, glide);
    plane.velocity = path.forward * plane.speed;
    plane.position += plane.velocity * seconds();

    const float wanted_pitch = time_to_go < FLARE_TIME ? type.touchdown_pitch : glide;
    plane.angles.pitch += clamp_abs(wanted_pitch - plane.angles.pitch, seconds() * type.pitch_rate);
    plane_orient(plane);
    plane.touched_down = height < TOUCHDOWN_HEIGHT && distance < TOUCHDOWN_DISTANCE;
}

bool plane_roll_out(sTaxiPlane& plane, const sAircraftType& type)
{
    plane.speed -= seconds() * type.accel;
    const bool slow = plane.speed <= type.taxi_speed;
    plane.speed = std::max(plane.speed, 0.0f);
    plane.velocity = heading_rotation(plane.angles.yaw).forward * plane.speed;
    float& pitch = plane.angles.pitch;
    pitch = std::abs(pitch) > seconds() * type.pitch_rate ? pitch - std::copysign(seconds() * type.pitch_rate, pitch)
                                                          : 0.0f;
    plane_orient(plane);
    plane.position += plane.velocity * seconds();
    return slow && pitch == 0.0f;
}
