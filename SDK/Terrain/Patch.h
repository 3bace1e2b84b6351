// A tile is drawn in patches: squares of cells. It has several sets of them, from many small ones to a few large ones.
#pragma once

#include "SDK/GEN/Memman/Records.h"
#include "SDK/Terrain/Grid.h"

struct sPatchCache;
struct sTerrainTile;

constexpr u32 MIN_PATCH_CELLS = 2;  // along a side
constexpr u32 MAX_PATCH_CELLS = 64;

enum PatchFlags : u32 {
    PATCH_HIDDEN = 0x1,
    PATCH_HAS_HOLES = 0x2,
    PATCH_UNDER_SHAPE = 0x8,
    PATCH_WANTS_SMALL_CACHE = 0x10,
    PATCH_SELECTED = 0x20,
    PATCH_PRE_PASS = 0x40,
    PATCH_WATER = PATCH_PRE_PASS,
    PATCH_POST_PASS = 0x80,
    PATCH_REBUILD = 0x100,
    PATCH_FADES = 0x200,  // its alpha follows its distance
    PATCH_RUN_TIME_FLAGS = PATCH_WANTS_SMALL_CACHE | PATCH_SELECTED | PATCH_REBUILD,
};

// Texture coordinates by cells from the patch's corner.
struct sPatchMapping {
    Vec2 origin, per_column, per_row;

    Vec2 at(float columns, float rows) const { return origin + per_column * columns + per_row * rows; }
};

struct sPatch {
    u32 flags;
    sSamplePoint corner;  // north-west
    Vec3 centre;          // x and z from the tile's corner
    float radius;
    float half_height, half_width;  // of its box, for rays
    u32 clip_flags;                 // this frame's; outside the view also when finer patches stand in for it
    u32 shader;                     // one of the tile's
    sPatchMapping mapping;
    float error_factor;  // 0 gives it every vertex
    sPatchCache* cache;
};

struct sPatchSet {
    sTerrainTile* tile = nullptr;
    float distance = 0.0f;  // nearer than this, the next finer set is drawn
    int patch_cells = 0;    // along the side of a patch
    u32 patch_cells_log2 = 0;
    int patches_per_side = 0;
    HeapArray<sPatch> patches;  // row by row from the north-west

    // The patch that holds the cell south-east of a sample.
    size_t index_of(sSamplePoint cell) const
    {
        return (cell.row >> patch_cells_log2) * patches_per_side + (cell.column >> patch_cells_log2);
    }
};
