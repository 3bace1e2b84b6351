// The infrared view, in which everything is a shade of green. Whether it is on is `infrared_view` (SceneLights.h).
#pragma once

#include "SDK/Render/Lights/LightColour.h"

void ir_view_set(bool on);

// How a light of that colour looks in it.
constexpr sLightColour infrared_tint(const sLightColour& colour)
{
    return {colour.alpha, 0.0f, (colour.red + colour.blue) * 0.33f + colour.green * 0.34f, 0.0f};
}
