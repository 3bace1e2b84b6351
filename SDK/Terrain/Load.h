// Brings tiles into memory and takes them out again: all at once, or by their distance from the camera.
// Files are looked for in the terrain folders of `data_paths`; docs/formats/terrain.md describes them.
#pragma once

#include <optional>
#include <string_view>

#include "SDK/Terrain/Quadtree.h"

enum TerrainLoadFlags : u32 {
    TERRAIN_LOAD_IN_BACKGROUND = 0x1,  // one tile at a time, on a thread of its own
    TERRAIN_LOAD_ON_BUDGET = 0x2,      // tiles out of range stay until `tile_budget` are loaded
};

struct sSmartLoad {
    float load_distance = 0.0f;  // from the camera to the circle round a tile
    u32 tile_budget = 0;
    u32 load_flags = 0;
};

// With settings, every frame that is drawn loads and unloads tiles by distance. Without, what is loaded stays.
void terrain_set_smart_load(sTerrain& terrain, std::optional<sSmartLoad> settings);

struct sAreaRequest {
    std::optional<sSquare> square = std::nullopt;  // the whole terrain when none is given
    bool index_only = false;                       // without smart loading: load no tiles
};

// Reads the area's index unless it is known already, then loads its tiles: all of them, or with smart loading those
// near the current camera. A failure drops the whole area.
bool terrain_load(sTerrain& terrain, std::string_view index_file, const sAreaRequest& request = {});

// One frame's smart loading, over every area.
bool terrain_smart_load(sTerrain& terrain);

// For a loading screen: what is being read, and a call after each tile that `terrain_light` has lit.
inline void (*terrain_progress_hook)(std::string_view text) = nullptr;
inline void (*terrain_tick_hook)() = nullptr;
