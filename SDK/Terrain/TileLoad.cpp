// One tile's way into the terrain, in three stages.
#include "SDK/Terrain/TileLoad.h"

#include "SDK/Terrain/Deformation.h"
#include "SDK/Terrain/Relight.h"
#include "SDK/Terrain/SampleFiles.h"
#include "SDK/Terrain/SampleGenerate.h"
#include "SDK/Terrain/Terrain.h"
#include "SDK/Terrain/TerrainFiles.h"
#include "SDK/Terrain/TerrainShape.h"

namespace {

bool fills_node(const sTerrainTile& tile, const sTerrainNode& node)
{
    return round_to_int(tile.side) == round_to_int(tile.terrain.size) >> node.depth || fail(ERR_TERRAIN_SAMPLES);
}

bool shares_a_buffer(const sTerrainTile& tile)
{
    const auto any_shared = [](const auto&... samples) { return ((samples && samples.buffer->refs > 1) || ...); };
    return any_shared(tile.flags, tile.heights, tile.errors, tile.normals, tile.colours, tile.dark);
}

std::optional<ErrorCode> terrain_loader_thread_proc(sTerrainTile* tile)
{
    terrain_reports_muted = true;
    return terrain_tile_finish(*tile) ? std::nullopt : std::optional(engine_last_error);
}

}  // namespace

HeapPtr<sTerrainTile> terrain_tile_load(sTerrain& terrain, const sTerrainNode& node, const sSquare& square)
{
    HeapPtr<sTerrainTile> tile = terrain_tile_create(terrain, square.x, square.z);
    const bool loaded = tile && terrain_load_tile(*tile, terrain_tile_name(terrain.square(), node.depth, square))
                        && fills_node(*tile, node) && terrain_tile_errors(*tile) && terrain_tile_normals(*tile);
    terrain_report(loaded ? "Done" : "Failed");
    return loaded ? std::move(tile) : nullptr;
}

bool terrain_tile_finish(sTerrainTile& tile)
{
    if (!sample_buffers_fill(tile))
        return false;
    if (!tile.errors.buffer->filled)
        sample_errors_generate(tile);
    if (!tile.normals.buffer->filled)
        sample_normals_generate(tile);
    return true;
}

bool terrain_tile_install(HeapPtr<sTerrainTile> tile, sTerrainNode& node)
{
    for (sTerrainShape& shape : tile->shapes) {
        if (!terrain_shape_place(shape, *tile))
            return false;
    }
    if (!terrain_tile_replay_digs(*tile) || !terrain_tile_catch_up_light(*tile))
        return false;
    terrain_tile_restore_transfers(*tile);

    std::vector<sTerrainTile*>& tiles = tile->terrain.tiles;
    node.tile = tile.release();
    tiles.insert(tiles.begin(), node.tile);
    return true;
}

bool terrain_loader_start(HeapPtr<sTerrainTile>& tile, sTerrainNode& node)
{
    if (shares_a_buffer(*tile))
        return false;
    sTerrain& terrain = tile->terrain;
    terrain.loader = std::make_unique<sTerrainLoader>();
    terrain.loader->node = &node;
    terrain.loader->tile = std::move(tile);
    terrain.loader->failure = std::async(std::launch::async, terrain_loader_thread_proc, terrain.loader->tile.get());
    return true;
}

bool terrain_loader_ready(const sTerrain& terrain)
{
    return terrain.loader && terrain.loader->failure.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool terrain_loader_collect(sTerrain& terrain)
{
    const std::unique_ptr<sTerrainLoader> loader = std::move(terrain.loader);
    if (!loader)
        return true;
    if (const std::optional<ErrorCode> failure = loader->failure.get())
        return fail(*failure);
    return terrain_tile_install(std::move(loader->tile), *loader->node);
}
