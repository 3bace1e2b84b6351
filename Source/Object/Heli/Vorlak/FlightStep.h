// What the files of the player's flight model share: one frame's work, and the steps that it is cut into.
#pragma once

#include "Source/Object/Heli/Vorlak/FlightData.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"

constexpr float SUB_STEP = 0.02f;  // seconds

struct sFlightWork {
    sVorlak& heli;  // its matrix is what moves
    sEasyFlightModel& model;
    bool over_water;

    float lever;       // the collective's, from 0 to 1
    float collective;  // what the engines and the rotor make of that
    float rotor_tilt;  // forwards
    sShapedControls controls;
    sAngles rate_demands;

    // Of the current sub-step.
    float seconds = 0.0f;
    float height = 0.0f;  // above the ground or the water
    Vec3 body_velocity{};
    Vec3 air_velocity{};  // in the body's frame too
    bool lifted = false;  // the rotor bears more than the weight

    Mat3& rotation() const { return heli.matrix.rotation; }
    Vec3& position() const { return heli.matrix.position; }
    float level_speed() const { return std::hypot(body_velocity.x, body_velocity.z); }
    bool is_afloat() const { return over_water && model.contact_count > 0; }
    // Kicks are tuned for a whole sub-step. A shorter one takes its share, so that the frame rate does not matter.
    float share() const { return seconds / SUB_STEP; }
};

// From 0 at `low` to 1 at `high`.
inline float ramp_between(float value, float low, float high)
{
    return value >= high ? 1.0f : value <= low ? 0.0f : (value - low) / (high - low);
}

// A change that would turn the velocity round counts from rest.
inline void change_velocity(float& velocity, float change, float limit)
{
    const float limited = std::clamp(change, -limit, limit);
    if (velocity * change > 0.0f)
        velocity += limited;
    else
        velocity = std::abs(velocity) <= std::abs(change) ? limited : velocity + change;
}

// A kick counts double against the turn that is under way.
inline void kick_rate(float& rate, float kick)
{
    rate += rate * kick < 0.0f ? 2.0f * kick : kick;
}

// Moves it through the frame. Without contacts this is a trial, which is undone and answers true when it ends in one.
bool easyheli_physics_pass(sFlightWork& work, bool with_contacts);

// The rotor's force and the weight, in the world's frame.
Vec3 flight_lift(sFlightWork& work);

void flight_turn(sFlightWork& work);

// What the air does to a helicopter that is flown badly.
void flight_check_overspeed(sFlightWork& work);
// From 0 to 1, whether or not the flight options let it cost lift: the rotor sinks into its own downwash, and slaps.
float flight_vortex_share(const sFlightWork& work);
float flight_vortex_loss(const sFlightWork& work);
void flight_blade_stall(sFlightWork& work);
void flight_shake_cockpit(const sFlightWork& work);

// Where a load of the mission stands it, on the ground below: on its wheels, along the slope.
void easyheli_stand(Mat34& matrix, const sLandingOffset& stance);
bool easyheli_touches(const sFlightWork& work);
void easyheli_contacts(sFlightWork& work);

void flight_check_rotor_strike(sFlightWork& work);
void flight_push_stick(sFlightWork& work);
