// Blending colours, and going between red, green and blue and hue, saturation and value.
#pragma once

#include "SDK/Render/Lights/LightColour.h"

struct sHsvColour {
    float alpha;
    float hue;  // radians from red
    float saturation, value;
};

// `a` up to 0, and `b` from 1 on.
Colour colour_lerp(Colour a, Colour b, float t);

sHsvColour colour_rgb_to_hsv(const sLightColour& colour);
sLightColour colour_hsv_to_rgb(const sHsvColour& colour);
