// An area is one index file: a square of the terrain, and the quadtree whose leaves are its tiles.
#pragma once

#include <array>
#include <string>

#include "SDK/GEN/Memman/Records.h"
#include "SDK/Terrain/Square.h"

struct sTerrain;
struct sTerrainTile;

struct sTerrainNode {
    std::array<sTerrainNode*, QUADRANTS.size()> child;
    sTerrainNode* parent;
    u32 depth;           // halvings of the whole terrain's side
    bool has_tile;       // a leaf with a tile file
    sTerrainTile* tile;  // null until that is loaded and ready for use
};

struct sTerrainArea {
    sTerrain* terrain = nullptr;
    std::string name;  // of the index file
    sSquare square{};
    u32 level = 0;  // the depth of its root
    sTerrainNode* root = nullptr;
};

sTerrainNode* terrain_node_create(sTerrainNode* parent, u32 depth);
// The subtree with its tiles. Takes null.
void terrain_node_destroy(sTerrainNode* node);
// The subtree's tiles only.
void terrain_node_unload(sTerrainNode& node);

sTerrainArea* terrain_area_create(sTerrain& terrain, const sSquare& square);
void terrain_area_destroy(sTerrainArea* area);

// The loaded tile under a point, or null.
sTerrainTile* terrain_tile_at(const sTerrain& terrain, float x, float z);
