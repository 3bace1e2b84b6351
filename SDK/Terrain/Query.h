// What the ground is like at a point. Nothing here allocates.
#pragma once

#include "SDK/GEN/Base/Colour.h"
#include "SDK/GEN/Maths/Vector.h"

struct sTerrain;

// Of the first three, only the first that is asked for is served.
enum TerrainQuery : u32 {
    QUERY_GRID_HEIGHT = 0x1,    // height and normal of the full grid
    QUERY_DRAWN_HEIGHT = 0x2,   // height and normal of the triangles that the tile was last drawn with
    QUERY_STORED_NORMAL = 0x4,  // the normal that lights the sample
    QUERY_COLOUR = 0x8,
    QUERY_TEXEL = 0x10,
    QUERY_SAMPLE_FLAGS = 0x20,
    QUERY_ENABLED = 0x40,
};

// What was not asked for is zero.
struct sTerrainSample {
    float height;
    Vec3 normal;
    Colour colour;
    u32 texel;  // in the texture's own pixel format
    u8 flags;
    bool enabled;  // the sample is a vertex of the drawn triangles
};

// False, and all zero, where no tile is loaded.
bool terrain_sample_at(const sTerrain& terrain, sTerrainSample& sample, float x, float z, u32 query);

// Whether water is drawn over the finest patch at that point; the ground may still rise above it.
bool terrain_has_water_at(const sTerrain& terrain, float x, float z);
