// What the control handlers leave for the flight model, the weapons and the cockpit to read.
#pragma once

#include <string>

// The joystick's axes, -0.5 to 0.5. Negative is forward, left, and a raised collective.
inline float input_pitch = 0.0f;
inline float input_roll = 0.0f;
inline float input_collective = 0.0f;
inline float input_yaw = 0.0f;

// There is no throttle axis, so the keys move the collective.
inline bool keyboard_collective = false;

// The player's weapon system clears both once it has acted on them.
inline bool fire_request = false;
inline bool fire_new_press = false;  // the trigger was not held in the frame before

// The view that was last asked for is the one of a ground unit.
inline bool ground_unit_view = false;

// A line of chat is being typed, and every action is disabled.
inline bool chat_active = false;
inline std::string chat_line;
