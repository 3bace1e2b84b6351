// From the joystick and the flight keys to what the flight model is asked to do.
#pragma once

#include "Platform/Types.h"

enum class FlightKey : u32 { Forward, Back, Left, Right, ThrottleUp, ThrottleDown, YawLeft, YawRight };

// In every frame in which the key is held.
void flight_key_press(FlightKey key);

// Between missions.
void flight_keys_reset();

// The keys' collective lever, from 0 to 1, raised to at least `lever`: the lever that the keys hand to the flight
// model when something else has been flying. A joystick's throttle stays where its lever stands.
void flight_keys_raise_lever(float lever);

// Each from -0.5 to 0.5, as in ControlWords.h.
struct sFlightInput {
    float pitch, roll, collective, pedals;
};

// Once a frame: advances the keys, which override an axis while they say something.
sFlightInput flight_read_input();

// What makes the pedals and the roll build up gradually.
struct sControlRamps {
    float yaw_demand;
    float roll_factor;
    float previous_roll;
};

// From -0.5 to 0.5, with the signs of the turns that they ask for.
struct sShapedControls {
    float pitch, yaw, roll;
};

sShapedControls flight_shape_input(const sFlightInput& input, sControlRamps& ramps);
