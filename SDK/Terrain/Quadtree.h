// An area is one index file: a square of the terrain, and the quadtree whose leaves are its tiles.
#pragma once

#include <array>
#include <string>

#include "SDK/GEN/Memman/Records.h"

struct sTerrain;
struct sTerrainTile;

// Covers x to x + side and z - side to z: (x, z) is the north-west corner.
struct sSquare {
    float x, z, side;

    float centre_x() const { return x + side * 0.5f; }
    float centre_z() const { return z - side * 0.5f; }
    bool contains(float px, float pz) const { return px >= x && px <= x + side && pz >= z - side && pz <= z; }
};

enum Quadrant : u32 { NORTH_WEST, NORTH_EAST, SOUTH_EAST, SOUTH_WEST };
constexpr std::array<Quadrant, 4> QUADRANTS = {NORTH_WEST, NORTH_EAST, SOUTH_EAST, SOUTH_WEST};

inline sSquare square_quadrant(const sSquare& square, Quadrant quadrant)
{
    const float half = square.side * 0.5f;
    const bool east = quadrant == NORTH_EAST || quadrant == SOUTH_EAST;
    const bool south = quadrant == SOUTH_EAST || quadrant == SOUTH_WEST;
    return {east ? square.x + half : square.x, south ? square.z - half : square.z, half};
}

// A point on a centre line counts as south, and then as west; in the north half as east.
inline Quadrant square_quadrant_of(const sSquare& square, float x, float z)
{
    if (z > square.centre_z())
        return x < square.centre_x() ? NORTH_WEST : NORTH_EAST;
    return x > square.centre_x() ? SOUTH_EAST : SOUTH_WEST;
}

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

// The file of the tile at that depth whose square is `tile`, such as "-1c.t".
std::string terrain_tile_name(const sSquare& whole_terrain, u32 depth, const sSquare& tile);
