// The figures of the player's flight model, from "easyheli.dat" (docs/flight.md).
#pragma once

#include "Source/World/World.h"

// Forces are in units of which this many make one g.
constexpr float HELI_WEIGHT = 512.0f;

// Metres, seconds and radians.
struct sEasyHeliData {
    float thrust_multiplier = 1.2f;  // of the weight, at full collective
    float trans_lift_multiplier = 0.5f;
    float min_trans_lift_speed = 0.0f, max_trans_lift_speed = 0.0f;
    float ground_effect = 0.0f, extra_ground_effect = 0.4f;
    float ground_effect_height = 20.0f;

    float cyclic_multiplier = 0.000004f, pedal_multiplier = 0.000004f;
    float full_yaw_time = 1.0f, full_roll_time = 1.0f;
    sAngles rate_limits = {40.0f, 40.0f, 40.0f};  // the file's are in degrees
    float rot_base_drag = 0.0f, rot_proportional_drag = 0.0f;
    float rot_water_base_drag = 0.2f, rot_water_proportional_drag = 1.0f;
    float pitch_into_wind = 0.0005f, yaw_into_wind = 0.0001f;
    float base_stability = 1.0f;
    float bounce_torque = 0.0f;

    // The file gives the first three in kilometres an hour.
    float max_speed = 200.0f;
    float stall_speed = 0.0f, max_stall_speed = 0.0f;
    float stall_vibration = 0.0f;
    float stall_accident_rate = 0.0f, stall_accident_chance = 0.0f;
    float vortex_sink_speed = 0.0f, vortex_ground_speed = 0.0f;
    float vortex_loss = 0.0f;

    // Read, and without effect.
    float max_g = 3.5f;
    float draft_speed = 0.0f;
    float collective_lag = 0.5f, cyclic_lag = 1.0f;
    float full_pitch_time = 1.0f;

    // Derived.
    float max_thrust = 0.0f;
    Vec3 drag{};  // along the body's axes, for the square of the speed
};

inline sEasyHeliData easyheli_data;

// A failure is reported.
bool easyheli_read_data(std::string_view path, sEasyHeliData& data);
