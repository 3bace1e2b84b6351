// `Easy_Flight_Model`, the member of a `Vorlak` that flies it by the player's controls (docs/flight.md).
#pragma once

#include "Source/Object/Heli/Vorlak/ContactPoints.h"
#include "Source/Object/Heli/Vorlak/FlightControls.h"
#include "Source/World/World.h"

struct sVorlak;

// Percent of the engines' torque, above which the limit warning sounds.
constexpr float TORQUE_WARNING = 102.0f;

// Whether the air may break the rotor at this speed, in metres a second, in any direction.
bool easyheli_overspeed(float speed);

struct sEasyFlightModel : sObjectHeader {
    bool levelled;  // else the next step stands it on the ground
    Vec3 velocity;
    sAngles rates;  // about the body's axes
    sControlRamps ramps;

    u32 active_points;  // a bit for each of CONTACT_POINTS
    std::array<float, CONTACT_POINTS.size()> penetrations;
    u32 contact_count;  // in the last sub-step
    Vec3 pivot;         // what it turns about, in the body's frame

    Vec3 gust;
    float gust_timer;
    sAngles stall_vibration;
    float stall_timer;
    float overspeed_timer;
    bool autorotating;
    float rotor_energy;

    float vortex_share;  // 0 to 1: how deep the rotor sank into its own downwash in the last step

    float blade_angle;  // at which the rotor was last tested for a strike
    float overtorque_time;
    float overtorque_timer;

    Vec3 felt_velocity;    // what the joystick was last told of
    Vec3 stick_remainder;  // the part of its force that is still to come

    bool climb_traced;    // since it left the ground, in the world log
    u32 heights_climbed;  // of FLYING_HEIGHTS, since then
};

// MSG_FLIGHT_MODEL_STEP, as the helicopter passes it on.
constexpr Method<void(sVorlak& heli)> MSG_EASY_FLIGHT_MODEL_STEP{24};
constexpr Method<void(bool relevel)> MSG_EASY_FLIGHT_MODEL_121{121};

inline Handle form_Easy_Flight_Model = 0;
// The first call also reads "easyheli.dat".
bool easyheli_register();

// The part touches the ground with its points for that state.
void easyheli_set_contact_group(sEasyFlightModel& model, VorlakPart part, PartState state);

// When an autopilot mode ends. The other way needs nothing, as each step leaves its motion in the helicopter. The keys'
// lever, which nothing moved while the autopilot flew, comes up to where the rotor bears the helicopter's weight.
void easyheli_take_over(sVorlak& heli);
