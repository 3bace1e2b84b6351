// `Weapon`, the form of every projectile, and `Bullet`, `Rocket` and `Bomb`, which differ only in how they fly.
#pragma once

#include "Source/Object/Weapons/WeaponTypes.h"
#include "Source/World/Mobile.h"

struct sWeapon : sMobile {
    Handle owner;
    WeaponType type;
    float age, life;  // seconds

    const sWeaponType& kind() const { return *weapon_type_get(type); }
};

// A part of a frame. Everything else stands where it is at the frame's end, which is `remaining` seconds after it.
struct sFlightStep {
    float seconds;
    float remaining;
};

inline Handle form_Weapon = 0;
inline Handle form_Bullet = 0;
inline Handle form_Rocket = 0;
inline Handle form_Bomb = 0;
bool weapon_register();
bool bullet_register();
bool rocket_register();
bool bomb_register();
void weapon_unregister();

// A projectile of that form in the world, flying along the matrix. Null when too many are in the air.
sWeapon* weapon_create(Handle form, Handle owner, const Vec3& position, const Mat3& rotation, WeaponType type);
void weapon_launch_setup(sWeapon& weapon, Handle owner, const Vec3& position, const Mat3& rotation, WeaponType type);

// The shapes are kept from one shot to the next, until the mission ends.
void weapon_shapes_tidy();

// One frame of flight, in steps. `steer` sets the velocity for the end of each, and answers what the fuse is to watch
// for, or 0.
using WeaponSteering = Handle (*)(sWeapon& weapon, const sFlightStep& step);
void weapon_fly(sWeapon& weapon, WeaponSteering steer);

// How fast its motor has made it by that age.
float weapon_powered_speed(const sWeaponType& type, float age);
