// Everything that an effect leaves in the air: smoke, fire, dust, spray and sparks. Once made, a puff looks after
// itself.
#pragma once

#include "Source/Object/Effects/Sprites.h"

struct sPuffStyle {
    Sprite picture;  // a Beam is a spark, drawn along its way
    float seconds;
    float start_radius, end_radius;
    Colour start_colour, end_colour;
    float lift = 0.0f;     // metres a second, each second; what falls ends on the ground
    float drag = 1.0f;     // how soon it takes the wind's speed, by the second
    float firelit = 0.0f;  // for this share of its life, flames shine on it
};

// Lasting smoke gives way to explosions when the air is full.
enum class PuffRank { Lasting, Burst };

constexpr float NO_FLOOR = -1.0e6f;

struct sPuffStart {
    Vec3 position;
    Vec3 velocity{};
    float scale = 1.0f;  // of the style's radii
    float age = 0.0f;    // below 0 it waits
    float floor = NO_FLOOR;
    PuffRank rank = PuffRank::Burst;
};

// No two come out quite the same.
void puff_create(const sPuffStyle& style, const sPuffStart& start);

// Metres a second.
const Vec3& puffs_wind();

void puffs_update();
void puffs_draw();
void puffs_tidy();
size_t puffs_count();
