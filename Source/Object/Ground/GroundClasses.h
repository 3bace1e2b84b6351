// What each kind of ground unit can do, from "weaponry.dat" (docs/formats/ground-forces.md).
#pragma once

#include "Source/Object/Gunnery/Sensors.h"
#include "Source/Object/Weapons/WeaponTypes.h"

struct sGroundClass {
    CommonType type;
    float speed;      // metres a second
    float turn_rate;  // radians a second
    SensorType sensor;
    WeaponType weapon;  // NO_WEAPON for one that carries none
    u32 rounds;
    float reload_time;  // seconds between two shots
};

// Needs the class, sensor and weapon tables. Problems are reported; false without the file.
bool weaponry_read();
void weaponry_free();

// Of the type or of its nearest ancestor that has a row; null for none.
const sGroundClass* ground_class_of(CommonType type);
