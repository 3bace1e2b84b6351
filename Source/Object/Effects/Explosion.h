// Explosions and the other bursts that "boom.dat" describes (docs/formats/effects.md). They are only seen: sound, light
// and damage are the caller's. They take no handles, so whether one is made may depend on the view.
#pragma once

#include <string_view>

#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Objects/ObjectTable.h"

// What it goes off against. The ground throws up earth, and water spray.
enum class Impact { Air, Object, Ground, Water };

// Ground or Water, whichever lies at that point.
Impact impact_on_terrain(const Vec3& position);

// The game ships "bullet", "shell", "rocket", "missile" and "bomb" for hits, "gunfire" and "launch" for the weapon's
// end, "chaff", "sparks", "fireball" and "crash". Each has its natural size at a scale of 1.
bool explosion_look_exists(std::string_view look);
// Nothing comes of an unknown look.
void explode_look(std::string_view look, const Vec3& position, Impact impact = Impact::Air, float scale = 1.0f);

constexpr float FIREBALL_SECONDS = 2.0f;

// A ball of fire and sparks.
void explode_create(const Vec3& centre, float radius, float seconds = FIREBALL_SECONDS);

bool explosions_read();
void explosions_free();

// It only keeps its place among the forms: were explosions objects, the view would decide how many handles are taken.
inline Handle form_Explode = 0;
bool explode_register();
