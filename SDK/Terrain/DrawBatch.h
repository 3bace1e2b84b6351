// Turns the selected patches into triangles, and draws them with as few changes of shader as can be.
#pragma once

#include "SDK/Terrain/Select.h"

// With the surface passes before and after. The list is sorted on the way.
void terrain_draw_batch(sTerrain& terrain, std::span<sDrawnPatch> draw_list);
