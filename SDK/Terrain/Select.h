// Which patches are drawn in a view: the coarsest ones that are far enough away.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/Terrain/Tile.h"

struct sDrawnPatch {
    const sPatchSet* set;
    sPatch* patch;
    size_t order;  // of selection, which keeps the patches of a tile together
};

struct sTerrainView {
    Mat34 to_view;
    Vec3 eye;
    float error_scale;  // the error that may be seen, as a tangent
    std::vector<sDrawnPatch> draw_list;
};

// Adds the tile's patches to the draw list, and enables their vertices.
void terrain_tile_select(sTerrainTile& tile, sTerrainView& view);
