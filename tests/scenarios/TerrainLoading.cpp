// The terrain's files loaded by themselves, as the terrain's loader takes them.
#include "tests/scenarios/TerrainLoading.h"

#include <string>

#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/Terrain/Load.h"
#include "SDK/Terrain/Terrain.h"
#include "SDK/Terrain/TerrainFiles.h"
#include "SDK/Terrain/TileLoad.h"

namespace {

constexpr float AREA_SIZE = 61440.0f;  // metres

// Loads with a terrain of its own, from that folder.
template <class Load>
bool with_terrain(std::string_view folder, Load&& load)
{
    const std::string terrain_folder(folder);
    paths_set_terrain(terrain_folder, terrain_folder, terrain_folder, terrain_folder);
    sTerrain* terrain = terrain_create(AREA_SIZE);
    const bool loaded = terrain && load(*terrain);
    terrain_destroy(terrain);
    data_paths = {};
    return loaded;
}

}  // namespace

bool tile_load_alone(std::string_view folder, std::string_view tile_file)
{
    return with_terrain(folder, [&](sTerrain& terrain) {
        const HeapPtr<sTerrainTile> tile = terrain_tile_create(terrain, 0.0f, 0.0f);
        return tile && terrain_load_tile(*tile, tile_file) && terrain_tile_finish(*tile);
    });
}

bool area_index_load_alone(std::string_view folder, std::string_view index_file)
{
    return with_terrain(folder,
                        [&](sTerrain& terrain) { return terrain_load(terrain, index_file, {.index_only = true}); });
}
