// Where to point a weapon. Bullets and bombs fall without drag; rockets and missiles fly straight.
#pragma once

#include "SDK/GEN/Maths/Vector.h"
#include "Source/Object/Weapons/WeaponTypes.h"

// The angle above the horizontal that brings a shot from one point to the other; a quarter turn when none does.
float calc_ballistic_elevation(const Vec3& from, const Vec3& to, WeaponType type);

// Seconds that a shot takes to fly that far.
float weapon_flight_time(const sWeaponType& type, float distance);

// The middle of the object's shape.
Vec3 object_aim_point(const sWorld& object);

// The unit vector along which to fire at a point, and at where an object will be.
Vec3 weapon_aim_at_point(const Vec3& from, const Vec3& to, WeaponType type);
Vec3 weapon_aim_at_object(const Vec3& from, const sWorld& target, WeaponType type);
