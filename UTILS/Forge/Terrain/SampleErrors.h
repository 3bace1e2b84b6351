// How much each sample matters to the drawn ground. The engine's own estimate knows nothing of water, and lets a
// coarse triangle dam a river.
#pragma once

#include "UTILS/Forge/Terrain/Map.h"

// Squared metres. The centre of a square answers for everything inside it.
Map<float> sample_errors(const Map<float>& heights, float water_level);
