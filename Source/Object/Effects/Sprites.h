// How effects reach the screen. For each view they name their sprites anew; these wait in the depth-sorted list, faded
// by the fog, and by their nearness so that none fills the screen.
#pragma once

#include "SDK/GEN/Base/Colour.h"
#include "SDK/GEN/Maths/Vector.h"

// Those before Glow are blended and the rest added, but for the fireballs.
enum class Sprite : u8 { Smoke, Spray, Clods, Chip, Band, Drop, Glow, Star, Flame, Beam, Fireball, OilyFireball };

constexpr u32 MAX_SPRITES = 4096;  // of each way of drawing
constexpr u32 MAX_STREAKS = 2048;

struct sSprite {
    Sprite picture;
    Vec3 position;
    float radius;
    Colour colour;
    u8 variant = 0;         // any number: chooses among the drawings of that picture
    float progress = 0.0f;  // of a fireball, from 0 to 1
};

struct sStreakEnd {
    Vec3 position;
    float radius;
    Colour colour;
};

// A failure is reported.
bool sprites_init();
void sprites_tidyup();

// For the current camera.
void sprites_begin();
void sprite_add(const sSprite& sprite);
// The picture is stretched from its left at `from` to its right at `to`. One seen from its end fades away.
void streak_add(Sprite picture, const sStreakEnd& from, const sStreakEnd& to);
// With all else that waits in the list.
void sprites_draw();

// What something of that colour looks like in the scene's light.
Colour sprite_lit(Colour colour);
// The radius that covers that many of a 640-wide picture's pixels there, so that a lamp is seen from afar.
float sprite_radius_of_pixels(const Vec3& position, float pixels);

Colour colour_faded(Colour colour, float opacity);
Colour colour_between(Colour from, Colour to, float fraction);
