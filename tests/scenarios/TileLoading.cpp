#include "tests/scenarios/TileLoading.h"

#include <string>

#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/Terrain/Terrain.h"
#include "SDK/Terrain/TerrainFiles.h"
#include "SDK/Terrain/TileLoad.h"

namespace {

constexpr float AREA_SIZE = 61440.0f;  // metres

}  // namespace

bool tile_load_alone(std::string_view folder, std::string_view tile_file)
{
    const std::string terrain_folder(folder);
    paths_set_terrain(terrain_folder, terrain_folder, terrain_folder, terrain_folder);
    sTerrain* terrain = terrain_create(AREA_SIZE);
    HeapPtr<sTerrainTile> tile = terrain ? terrain_tile_create(*terrain, 0.0f, 0.0f) : nullptr;
    const bool loaded = tile && terrain_load_tile(*tile, tile_file) && terrain_tile_finish(*tile);
    tile = nullptr;
    terrain_destroy(terrain);
    data_paths = {};
    return loaded;
}
