// A shape that is part of the ground, such as a cliff or a cave mouth: its vertices are pulled onto a rectangle of
// samples, which are usually holes in the grid.
#pragma once

#include "SDK/Render/Shapes/Instance.h"
#include "SDK/Terrain/Ray.h"
#include "SDK/Terrain/Tile.h"

struct sTerrainShape {
    sSamplePoint first{}, last{};  // the rectangle's north-west and south-east corners
    Vec3 angles{};                 // radians about x, y and z
    Ref<sShape> shape;             // a copy of its own
    Ref<sShapeInstance> instance;  // once it is placed
};

// The inside of a "terrain_shape" block.
bool terrain_shape_read(sTerrainShape& record, const sTerrainTile& tile, sTokenFile& file);

// Needs the tile's heights and normals.
bool terrain_shape_place(sTerrainShape& record, sTerrainTile& tile);

// In the world.
std::optional<sTerrainHit> terrain_shape_hit(const sTerrainShape& record, const sTerrainRay& ray);
