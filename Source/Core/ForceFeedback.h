// The forces on the joystick during a mission. Strengths run to 10000, angles are radians.
#pragma once

#include <functional>

#include "Platform/Haptics.h"

// The mission has a joystick that can push back.
inline bool ff_enabled = false;

using HapticOpener = std::function<std::unique_ptr<HapticDevice>()>;

// Answers whether there is such a joystick. One that is lost is opened again in the same way.
bool ff_mission_start(HapticOpener open = haptic_open);
void ff_tidy();
// Sends every force again: the device may have dropped them while another program had it.
void ff_reactivate();

// Cheap enough for every frame: only changes reach the device.
void ff_set_spring(int damping, int spring, int force_magnitude, float force_angle);

// A light and a heavy jolt.
void ff_fire_gun(float angle);
void ff_fire_gun_2(float angle);
