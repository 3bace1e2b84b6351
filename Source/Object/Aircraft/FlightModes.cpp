// The flight modes of `Taxi_Plane`: each moves the aeroplane through one frame and says whether it is done.
#include "Source/Object/Aircraft/FlightModes.h"

#include <cmath>

#include "SDK/GEN/Maths/FastRoots.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Object/Aircraft/Flight.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr float TAXI_ARRIVAL = 2.0f;        // metres
constexpr float SHARP_TAXI_TURN = 0.0349f;  // radians in a frame, beyond which it brakes
constexpr float ALIGNED = 0.01745f;         // radians

float seconds()
{
    return frame_clock.frame_time;
}

bool parked(sTaxiPlane&, const sAircraftType&)
{
    return true;
}

void taxi_speed_for(sTaxiPlane& plane, const sAircraftType& type, float distance)
{
    const float change = seconds() * type.taxi_accel;
    const float stopping = std::min(fast_sqrt(2.0f * type.taxi_accel * distance), type.taxi_speed);
    if (plane.speed < stopping)
        plane.speed = std::min(plane.speed + change, stopping);
    else
        plane.speed = std::max(plane.speed - change, 0.0f);
}

bool taxi(sTaxiPlane& plane, const sAircraftType& type)
{
    const float distance = plane_distance_to_target(plane);
    const float turn = clamp_abs(plane_bearing_error(plane), seconds() * type.taxi_turn_rate);
    plane.angles.yaw += turn;
    if (std::abs(turn) > SHARP_TAXI_TURN)
        plane.speed = std::max(plane.speed - seconds() * type.taxi_accel, 0.0f);
    else
        taxi_speed_for(plane, type, distance);
    plane_orient(plane);
    plane_move(plane);
    obj_send(plane, MSG_TAXI_PLANE_77);
    return distance < TAXI_ARRIVAL;
}

void line_up(sTaxiPlane& plane, const sAircraftType& type)
{
    const float error = wrap_difference(plane.heading_goal - plane.angles.yaw);
    plane.aligned = plane.aligned || std::abs(error) < ALIGNED;
    plane.angles.yaw += clamp_abs(error, seconds() * type.turn_rate);
}

// Says when the nose is up.
bool roll_and_rotate(sTaxiPlane& plane, const sAircraftType& type)
{
    const float push = std::min(std::max(plane.speed, 1.0f), type.accel);
    plane.speed = std::min(plane.speed + seconds() * push, type.max_speed);
    if (plane.speed <= type.take_off_speed)
        return false;
    if (plane.angles.pitch <= -type.take_off_pitch)
        return true;
    plane.angles.pitch -= seconds() * type.pitch_rate;
    return false;
}

// Lines up first, braking; then rolls, and rotates once it is fast enough. It leaves the ground only when it is done.
bool take_off_roll(sTaxiPlane& plane, const sAircraftType& type)
{
    line_up(plane, type);
    bool done = false;
    if (plane.aligned)
        done = roll_and_rotate(plane, type);
    else
        plane.speed = std::max(plane.speed - seconds() * type.taxi_accel, 0.0f);
    plane_orient(plane);
    plane_move(plane);
    plane_stand_at_ground_height(plane, type);
    return done;
}

bool fly_to_point(sTaxiPlane& plane, const sAircraftType& type)
{
    plane_pitch_to_height(plane, type);
    const bool done = plane_steer_to_target(plane, type);
    plane_orient(plane);
    plane_move(plane);
    return done;
}

bool land(sTaxiPlane& plane, const sAircraftType& type)
{
    plane.angles.roll = 0.0f;
    const bool done = plane.touched_down ? plane_roll_out(plane, type) : (plane_approach(plane, type), false);
    mat3_set_translation(plane.matrix, plane.position);
    return done;
}

// Releases a bomb whenever the point where it would fall lies in the square about the target.
void bomb_when_over_target(sTaxiPlane& plane, float climb)
{
    const sWeaponType* bomb = weapon_type_get(plane.weapon_type);
    if (!plane.bombs_left || !bomb)
        return;
    const float height = plane.position.y - ground_height_at_target(plane);
    const Vec3 impact = predicted_impact(plane, climb, height, bomb->start_speed);
    const bool over = std::abs(impact.x - plane.target.x) <= plane.drop_radius
                      && std::abs(impact.z - plane.target.z) <= plane.drop_radius;
    if (over && plane_may_release(plane, *bomb))
        plane_release_bomb(plane, climb, bomb->start_speed);
}

bool bombing_run(sTaxiPlane& plane, const sAircraftType& type)
{
    const float climb = plane.velocity.y;  // of the frame before
    const bool done = fly_to_point(plane, type);
    bomb_when_over_target(plane, climb);
    return done;
}

bool idle(sTaxiPlane&, const sAircraftType&)
{
    return false;
}

bool remove(sTaxiPlane& plane, const sAircraftType&)
{
    if (!std::exchange(plane.removal_queued, true))
        worlddb_queue_delete(world_db, plane.handle);
    return false;
}

bool hold(sTaxiPlane& plane, const sAircraftType& type)
{
    plane.speed = std::max(plane.speed - seconds() * type.taxi_accel, 0.0f);
    if (plane.turn_while_holding)
        plane.angles.yaw +=
            clamp_abs(wrap_difference(plane.heading_goal - plane.angles.yaw), seconds() * type.turn_rate);
    plane_orient(plane);
    plane_move(plane);
    obj_send(plane, MSG_TAXI_PLANE_77);
    plane.hold_timer -= seconds();
    return plane.hold_timer < 0.0f;
}

using ModeStep = bool (*)(sTaxiPlane&, const sAircraftType&);

// By FlightMode.
constexpr ModeStep MODE_STEPS[FLIGHT_MODE_COUNT] = {
    parked, taxi, take_off_roll, fly_to_point, land, bombing_run, idle, remove, hold,
};

}  // namespace

bool flight_mode_step(sTaxiPlane& plane, const sAircraftType& type)
{
    const auto mode = static_cast<size_t>(plane.mode);
    return mode < FLIGHT_MODE_COUNT && MODE_STEPS[mode](plane, type);
}
