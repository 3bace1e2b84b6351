// What a projectile meets on its way, and what comes of it.
#pragma once

#include "Source/Object/Effects/Explosion.h"
#include "Source/Object/Weapons/Weapon.h"

constexpr float LARGEST_BODY = 120.0f;  // metres from its origin: a bridge

struct sSweep {
    Vec3 start, travel;
    sFlightStep step;
};

struct sHit {
    float share;  // of the sweep's way
    Impact impact;
    Handle object;
};

// The first of the objects, the ground and the water. Passing close by `watched` counts as hitting it.
std::optional<sHit> sweep_find_hit(const sSweep& sweep, Handle shooter, Handle watched);

// From the point to the nearest part of the object's body.
float object_distance_from(const sWorld& object, const Vec3& point);

// At the projectile's position: damage, blast, explosion, sound and crater.
void weapon_strike(const sWeapon& weapon, const sHit& hit);
