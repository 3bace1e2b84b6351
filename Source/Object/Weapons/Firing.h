// A helicopter's burst, a shot at a time.
#pragma once

#include "Source/Object/Weapons/WeaponSystem.h"

// These two answer what they launched, or 0.
Handle weapons_fire_step(sWeaponSystem& system);
Handle weapons_launch_round(Handle system, u32 slot);

void weapons_use_round(sWeaponSystem& system, u32 slot);

// How long a computer crew waits to see what its burst did, in seconds.
float weapons_time_of_flight(const sWeaponSystem& system, u32 slot);
