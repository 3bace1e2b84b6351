// One tile's way into the terrain, in three stages. The engine's heap, its streams and its textures belong to the main
// thread, so only the middle stage, which is also the longest, can run on another.
#pragma once

#include <future>

#include "SDK/Terrain/Tile.h"

// Reads the tile's own file and sets its buffers aside.
HeapPtr<sTerrainTile> terrain_tile_load(sTerrain& terrain, const sTerrainNode& node, const sSquare& square);

// Reads or generates its samples. It touches nothing but the tile and its buffers.
bool terrain_tile_finish(sTerrainTile& tile);

// Gives it its shapes, craters, decals and light, and hands it to the node.
bool terrain_tile_install(HeapPtr<sTerrainTile> tile, sTerrainNode& node);

// The tile that is being finished in the background. Letting go of it waits for the thread.
struct sTerrainLoader {
    sTerrainNode* node;
    HeapPtr<sTerrainTile> tile;
    std::future<std::optional<ErrorCode>> failure;
};

// False, and nothing happens, for a tile that shares a buffer: the main thread may be using that.
bool terrain_loader_start(HeapPtr<sTerrainTile>& tile, sTerrainNode& node);
bool terrain_loader_ready(const sTerrain& terrain);
// Waits for the tile, if one is on its way, and installs it.
bool terrain_loader_collect(sTerrain& terrain);
