// A sample as a vertex: lit, and with its texture coordinates.
#pragma once

#include "SDK/Render/Geometry/PatchBatch.h"
#include "SDK/Terrain/Tile.h"

// What falls on the ground in one view.
struct sGroundLight {
    bool baked = false;
    const sLight* sun = nullptr;  // null while it is off
    Vec3 sun_direction{};         // also while it is off
    sLightColour ambient{};
    std::vector<const sLight*> others;  // ready for points in the world
};

// For the current view, whose lights must be up to date.
void ground_light_gather(sGroundLight& light, const sTerrain& terrain);

sPatchVertex terrain_vertex_build(const sTerrainTile& tile, const sPatch& patch, sSamplePoint p,
                                  const sGroundLight& light);
