// An area is one index file: a square of the terrain, and the quadtree whose leaves are its tiles.
#include "SDK/Terrain/Quadtree.h"

#include "SDK/Terrain/Terrain.h"
#include "SDK/Terrain/Tile.h"

namespace {

int whole_log2(float side)
{
    return static_cast<int>(std::bit_width(static_cast<u32>(std::max(round_to_int(side), 2))));
}

sTerrainTile* tile_in_area(const sTerrainArea& area, float x, float z)
{
    sSquare square = area.square;
    const sTerrainNode* node = square.contains(x, z) ? area.root : nullptr;
    while (node && !node->tile) {
        const Quadrant quadrant = square_quadrant_of(square, x, z);
        square = square_quadrant(square, quadrant);
        node = node->child[quadrant];
    }
    return node ? node->tile : nullptr;
}

}  // namespace

sTerrainNode* terrain_node_create(sTerrainNode* parent, u32 depth)
{
    sTerrainNode* node = mem_new<sTerrainNode>();
    if (node) {
        node->parent = parent;
        node->depth = depth;
    }
    return node;
}

void terrain_node_destroy(sTerrainNode* node)
{
    if (!node)
        return;
    for (sTerrainNode* child : node->child)
        terrain_node_destroy(child);
    terrain_tile_destroy(node->tile);
    mem_delete(node);
}

void terrain_node_unload(sTerrainNode& node)
{
    for (sTerrainNode* child : node.child) {
        if (child)
            terrain_node_unload(*child);
    }
    terrain_tile_destroy(std::exchange(node.tile, nullptr));
}

sTerrainArea* terrain_area_create(sTerrain& terrain, const sSquare& square)
{
    const int level = whole_log2(terrain.size) - whole_log2(square.side);
    if (level < 0)
        return fail(ERR_BAD_ARGUMENT);
    HeapPtr<sTerrainArea> area = mem_make<sTerrainArea>();
    if (!area)
        return nullptr;
    area->terrain = &terrain;
    area->square = square;
    area->level = static_cast<u32>(level);
    area->root = terrain_node_create(nullptr, area->level);
    return area->root ? area.release() : nullptr;
}

void terrain_area_destroy(sTerrainArea* area)
{
    if (area)
        terrain_node_destroy(area->root);
    mem_delete(area);
}

sTerrainTile* terrain_tile_at(const sTerrain& terrain, float x, float z)
{
    for (const sTerrainArea* area : terrain.areas) {
        if (sTerrainTile* tile = tile_in_area(*area, x, z))
            return tile;
    }
    return nullptr;
}
