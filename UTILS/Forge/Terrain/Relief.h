// The shape of an area: hills, cut by valleys and water, and levelled at the sites.
#pragma once

#include "UTILS/Forge/Terrain/AreaPlan.h"

struct sRelief {
    Map<float> smooth;  // the heights before they are fitted to the files
    Map<float> stored;  // as the game will have them
    Map<float> shore;   // metres to the nearest water, up to a few hundred; negative in it
    Map<float> flow;    // how many samples drain through each
};

// Refuses a road that runs through water where there is no crossing.
sRelief relief_make(const sAreaPlan& plan);

// On the triangles that the game makes of the stored heights.
float relief_height(const sRelief& relief, Vec2 point);
