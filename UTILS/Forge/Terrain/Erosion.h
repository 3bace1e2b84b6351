// Rain that runs off the hills and cuts branching valleys into them.
#pragma once

#include "UTILS/Forge/Terrain/Map.h"

// Answers how many samples drain through each.
Map<float> erode(Map<float>& heights, float strength);
