// Craters: dents in the height field, which a tile gets back whenever it is loaded again.
#include "SDK/Terrain/Dig.h"

#include "SDK/Terrain/Edges.h"
#include "SDK/Terrain/Terrain.h"

namespace {

// Along one axis, both ends included; empty when `first` is the greater.
struct sDugRange {
    int first, last;
};

// A tile's last two columns and its neighbour's first are one and the same ground, and sink together; rows likewise.
// So a cell counted from beyond the tile's edge is one nearer than it seems.
sDugRange dug_range(float position, int cells)
{
    const int seen = floor_to_int(position);
    const int cell = seen < 0 ? seen + 1 : seen >= cells ? seen - 1 : seen;
    if (cell >= cells)
        return {1, 0};
    return {std::max(cell, 0), cell + 1 >= cells - 1 ? cells : cell + 1};
}

void terrain_tile_dig_sample(sTerrainTile& tile, sSamplePoint p, float depth)
{
    tile.heights[terrain_sample_index(tile, p)] -= depth / tile.sample_scale;

    sPatchSet& finest = tile.patchsets.front();
    for (const sSamplePoint cell : square_corners(p - sSamplePoint{1, 1}, 1))
        finest.patches[finest.index_of(terrain_nearest_cell(tile, cell))].error_factor = 0.0f;
}

bool own_heights(sTerrainTile& tile)
{
    sSamplePools& pools = tile.terrain.pools;
    if (!samples_make_private(pools, pools.heights, tile.heights))
        return false;
    tile.heights.buffer->name.clear();
    return true;
}

// Lowers whichever of the dig's samples this tile holds. It needs no other tile to be loaded.
bool terrain_dig(sTerrainTile& tile, const sTerrainDig& dig)
{
    const Vec2 grid = terrain_grid_position(tile, dig.position.x, dig.position.z);
    const sDugRange columns = dug_range(grid.x, tile.nsamples), rows = dug_range(grid.y, tile.nsamples);
    if (columns.first > columns.last || rows.first > rows.last || tile.sample_scale == 0.0f)
        return true;
    if (!own_heights(tile))
        return false;
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column)
            terrain_tile_dig_sample(tile, {column, row}, dig.depth);
    }
    return true;
}

// An area's west and south edges are not its own.
bool in_an_area(const sTerrain& terrain, const Vec3& point)
{
    return std::any_of(terrain.areas.begin(), terrain.areas.end(), [&](const sTerrainArea* area) {
        const sSquare& square = area->square;
        return square.contains(point.x, point.z) && point.x != square.x && point.z != square.z - square.side;
    });
}

// A coarser tile has sunk over a wider stretch of their edge than a finer one.
void close_uneven_edges(sTerrainTile& tile)
{
    for (const std::vector<sTerrainTile*>& neighbours : tile.neighbours) {
        for (const sTerrainTile* neighbour : neighbours) {
            if (neighbour->sample_size != tile.sample_size)
                return terrain_match_edges(tile);
        }
    }
}

}  // namespace

bool terrain_dig_at(sTerrain& terrain, const sTerrainDig& dig)
{
    terrain.modifications.push_back(dig);
    if (!in_an_area(terrain, dig.position))
        return false;
    for (sTerrainTile* tile : terrain.tiles) {
        if (!terrain_dig(*tile, dig))
            return false;
    }
    for (sTerrainTile* tile : terrain.tiles)
        close_uneven_edges(*tile);
    return terrain_tile_at(terrain, dig.position.x, dig.position.z) != nullptr;
}

bool terrain_tile_replay_digs(sTerrainTile& tile)
{
    const std::vector<sTerrainDig>& digs = tile.terrain.modifications;
    return std::all_of(digs.begin(), digs.end(), [&](const sTerrainDig& dig) {
        return !in_an_area(tile.terrain, dig.position) || terrain_dig(tile, dig);
    });
}
