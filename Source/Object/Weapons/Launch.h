// Firing one projectile. With a target the shot is aimed at it, with lead; else it leaves along the matrix.
// `dispersion` is how many metres it may stray in a kilometre. In a network game `send` tells the other machines, and
// without it the projectile is a harmless copy of another machine's. Each answers the projectile, or 0.
// The flash and the sound at the muzzle are the shooter's business.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"
#include "Source/Object/Weapons/WeaponTypes.h"

// A type of the bomb category makes a `Bomb`.
Handle bullet_launch(Handle shooter, const Vec3& position, const Mat34& matrix, Handle target, WeaponType type,
                     bool send, float dispersion);
Handle rocket_launch(Handle shooter, const Vec3& position, const Mat34& matrix, Handle target, WeaponType type,
                     bool send, float dispersion);
Handle guided_launch(Handle shooter, const Vec3& position, const Mat34& matrix, Handle target, WeaponType type,
                     bool send, float dispersion);

// Whichever of the three suits the type.
Handle weapon_launch(Handle shooter, const Vec3& position, const Mat34& matrix, Handle target, WeaponType type,
                     bool send, float dispersion);

// It starts with its owner's velocity. The target only goes into the message.
Handle launch_bomb(Handle owner, const Vec3& position, const Mat34& matrix, Handle target, WeaponType type, bool send);

// The punishment for leaving the area: a missile from beyond its nearest edge.
Handle vorlak_fire_guided(Handle heli);
