// Unbroken trails in the air, for whatever flies too fast to be followed by puffs. They widen, drift and fade.
#pragma once

#include "Source/Object/Effects/Sprites.h"

struct sRibbonStyle {
    float seconds;
    float start_radius, end_radius;
    Colour colour;
    float interval;  // seconds between its joints
};

// The end that is being laid. Styles must outlast what is laid in them.
struct sRibbonHead {
    Vec3 joint;     // the last
    float age;      // of that joint
    float opacity;  // 0 at first, so that the ribbon has no edge where it begins
};

// Once a frame, after `ribbons_update`. True when it has made a new joint there.
bool ribbon_extend(sRibbonHead& head, const sRibbonStyle& style, const Vec3& position);
void ribbon_finish(const sRibbonHead& head, const sRibbonStyle& style, const Vec3& position);
// From the last joint to the source.
void ribbon_draw_head(const sRibbonHead& head, const sRibbonStyle& style, const Vec3& position);

void ribbons_update();
void ribbons_draw();
void ribbons_tidy();
