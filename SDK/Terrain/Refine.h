// Which samples become vertices. The enabled ones always form a triangulation without cracks.
#pragma once

#include "SDK/Terrain/Tile.h"

// Also enables, in turn, every vertex that this one needs.
void terrain_vertex_enable(sTerrainTile& tile, sSamplePoint p);

// Enables a patch's corners and centre, and each vertex in it whose absence would show. `error_scale` is the error that
// may be seen, as a tangent.
void terrain_patch_refine(const sPatchSet& set, const sPatch& patch, const Vec3& eye, float error_scale);
