// A square piece of the terrain, read from one file: its samples, its patches and what lies on it.
#include "SDK/Terrain/Tile.h"

#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Lights/DirectionTable.h"
#include "SDK/Terrain/Deformation.h"
#include "SDK/Terrain/PatchCache.h"
#include "SDK/Terrain/Terrain.h"
#include "SDK/Terrain/TerrainShape.h"

sTerrainTile::sTerrainTile(sTerrain& owner, float west, float north)
    : terrain(owner), x(west), z(north), clip_flags(VIEW_OUTSIDE)
{
}

sTerrainTile::~sTerrainTile()
{
    terrain_tile_park_transfers(*this);
    for (sPatchSet& set : patchsets) {
        for (sPatch& patch : set.patches)
            patch_cache_release(*terrain.caches, patch);
    }

    sSamplePools& pools = terrain.pools;
    samples_release(pools, pools.flags, flags);
    samples_release(pools, pools.heights, heights);
    samples_release(pools, pools.errors, errors);
    samples_release(pools, pools.normals, normals);
    samples_release(pools, pools.colours, colours);
    samples_release(pools, pools.dark, dark);
}

HeapPtr<sTerrainTile> terrain_tile_create(sTerrain& terrain, float x, float z)
{
    return mem_make<sTerrainTile>(terrain, x, z);
}

void terrain_tile_destroy(sTerrainTile* tile)
{
    if (!tile)
        return;
    std::erase(tile->terrain.tiles, tile);
    for (sTerrainTile* other : tile->terrain.tiles) {
        for (std::vector<sTerrainTile*>& neighbours : other->neighbours)
            std::erase(neighbours, tile);
    }
    mem_delete(tile);
}

sSamplePoint terrain_sample_near(const sTerrainTile& tile, float x, float z)
{
    const Vec2 grid = terrain_grid_position(tile, x, z);
    return {std::clamp(floor_to_int(grid.x), 0, tile.nsamples), std::clamp(floor_to_int(grid.y), 0, tile.nsamples)};
}

Vec3 terrain_sample_normal(const sTerrainTile& tile, size_t index)
{
    return quarter_turns(direction_table()[tile.normals[index]], tile.rotation);
}

Colour terrain_darken(const sTerrainTile& tile, sSamplePoint p, Colour colour)
{
    if (!tile.dark)
        return colour;
    const int wrap = tile.nsamples - 1;
    const int shadow = UINT8_MAX - tile.dark[terrain_sample_index(tile, {p.column & wrap, p.row & wrap})];
    const auto lower = [shadow](u8 channel) { return static_cast<u8>(std::max(channel - shadow, 0)); };
    return colour_pack(lower(colour_red(colour)), lower(colour_green(colour)), lower(colour_blue(colour)),
                       colour_alpha(colour));
}

u32 sample_level(const sTerrainTile& tile, int coordinate)
{
    return tile.nsamples_log2 - std::countr_zero(static_cast<u32>(coordinate | tile.nsamples));
}
