// Brings tiles into memory and takes them out again: all at once, or by their distance from the camera.
#include "SDK/Terrain/Load.h"

#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Terrain/Edges.h"
#include "SDK/Terrain/Terrain.h"
#include "SDK/Terrain/TerrainFiles.h"
#include "SDK/Terrain/TileLoad.h"

namespace {

struct sRequestWalk {
    sTerrain& terrain;
    const sSmartLoad& settings;
    Vec3 eye;
    bool changed = false;  // a tile has come or gone
};

template <class Visit>
bool visit_children(sTerrainNode& node, const sSquare& square, Visit visit)
{
    return std::all_of(QUADRANTS.begin(), QUADRANTS.end(), [&](Quadrant quadrant) {
        return !node.child[quadrant] || visit(*node.child[quadrant], square_quadrant(square, quadrant));
    });
}

bool finish_now(HeapPtr<sTerrainTile> tile, sTerrainNode& node)
{
    return tile && terrain_tile_finish(*tile) && terrain_tile_install(std::move(tile), node);
}

bool terrain_load_all(sTerrain& terrain, sTerrainNode& node, const sSquare& square)
{
    if (node.has_tile && !node.tile && !finish_now(terrain_tile_load(terrain, node, square), node))
        return false;
    return visit_children(node, square, [&](sTerrainNode& child, const sSquare& quadrant) {
        return terrain_load_all(terrain, child, quadrant);
    });
}

float distance_to(const sRequestWalk& walk, const sSquare& square)
{
    const Vec3 offset = walk.eye - Vec3{square.centre_x(), 0.0f, square.centre_z()};
    return fast_sqrt(vec3_dotf(offset, offset));
}

// The node whose tile has been out of view the longest, other than `spared`.
sTerrainNode* terrain_find_lru(sTerrainNode& node, sTerrainNode* best, const sTerrainNode& spared)
{
    if (node.tile && &node != &spared && (!best || node.tile->last_used < best->tile->last_used))
        best = &node;
    for (sTerrainNode* child : node.child) {
        if (child)
            best = terrain_find_lru(*child, best, spared);
    }
    return best;
}

// Makes room after a tile has come, but not at the cost of a nearer one.
void keep_to_budget(sRequestWalk& walk, const sTerrainNode& newcomer)
{
    if ((walk.settings.load_flags & TERRAIN_LOAD_ON_BUDGET) == 0)
        return;
    while (walk.terrain.tiles.size() >= walk.settings.tile_budget) {
        sTerrainNode* oldest = nullptr;
        for (const sTerrainArea* area : walk.terrain.areas)
            oldest = terrain_find_lru(*area->root, oldest, newcomer);
        if (!oldest || distance_to(walk, oldest->tile->square()) <= distance_to(walk, newcomer.tile->square()))
            return;
        terrain_node_unload(*oldest);
    }
}

bool terrain_request_tile(sRequestWalk& walk, sTerrainNode& node, const sSquare& square)
{
    if (walk.terrain.loader)
        return true;  // one at a time: a later frame asks again
    HeapPtr<sTerrainTile> tile = terrain_tile_load(walk.terrain, node, square);
    if (tile && (walk.settings.load_flags & TERRAIN_LOAD_IN_BACKGROUND) != 0 && terrain_loader_start(tile, node))
        return true;
    if (!finish_now(std::move(tile), node))
        return false;
    walk.changed = true;
    keep_to_budget(walk, node);
    return true;
}

bool terrain_request_walk(sRequestWalk& walk, sTerrainNode& node, const sSquare& square)
{
    const float half = square.side * 0.5f;
    const bool in_range = fast_sqrt(2.0f * half * half) + walk.settings.load_distance >= distance_to(walk, square);
    if (in_range && node.has_tile && !node.tile)
        return terrain_request_tile(walk, node, square);

    if (!in_range && node.tile && (walk.settings.load_flags & TERRAIN_LOAD_ON_BUDGET) == 0) {
        terrain_node_unload(node);
        walk.changed = true;
    }
    return visit_children(node, square, [&](sTerrainNode& child, const sSquare& quadrant) {
        return terrain_request_walk(walk, child, quadrant);
    });
}

bool collect_background_tile(sRequestWalk& walk)
{
    if (!terrain_loader_ready(walk.terrain))
        return true;
    const sTerrainNode& node = *walk.terrain.loader->node;
    if (!terrain_loader_collect(walk.terrain))
        return false;
    walk.changed = true;
    keep_to_budget(walk, node);
    return true;
}

bool load_near_camera(sTerrain& terrain, std::span<sTerrainArea* const> areas)
{
    const sCamera* camera = render_camera();
    if (!camera)
        return fail(ERR_NOT_STARTED);

    sRequestWalk walk = {terrain, *terrain.smart_load, camera->placement.position};
    const bool walked =
        collect_background_tile(walk) && std::all_of(areas.begin(), areas.end(), [&](sTerrainArea* area) {
            return terrain_request_walk(walk, *area->root, area->square);
        });
    if (walk.changed)
        terrain_join_tiles(terrain);
    return walked;
}

bool load_tiles(sTerrain& terrain, sTerrainArea* area, bool index_only)
{
    if (terrain.smart_load)
        return load_near_camera(terrain, std::span(&area, 1));
    if (index_only)
        return true;
    if (!terrain_load_all(terrain, *area->root, area->square))
        return false;
    terrain_join_tiles(terrain);
    return true;
}

// An area's east and south edges belong to the areas that begin there.
sTerrainArea* find_area(const sTerrain& terrain, float x, float z)
{
    for (sTerrainArea* area : terrain.areas) {
        const sSquare& square = area->square;
        if (x >= square.x && x < square.x + square.side && z > square.z - square.side && z <= square.z)
            return area;
    }
    return nullptr;
}

sTerrainArea* add_area(sTerrain& terrain, std::string_view index_file, const sSquare& square)
{
    sTerrainArea* area = terrain_area_create(terrain, square);
    if (!area || !terrain_read_index(*area, index_file)) {
        terrain_area_destroy(area);
        return nullptr;
    }
    terrain.areas.insert(terrain.areas.begin(), area);
    return area;
}

}  // namespace

void terrain_set_smart_load(sTerrain& terrain, std::optional<sSmartLoad> settings)
{
    terrain.smart_load = settings;
    if (!settings)
        terrain.loader.reset();
}

bool terrain_load(sTerrain& terrain, std::string_view index_file, const sAreaRequest& request)
{
    const sSquare square = request.square.value_or(terrain.square());
    sTerrainArea* area = find_area(terrain, square.x, square.z);
    if (!area)
        area = add_area(terrain, index_file, square);
    if (!area)
        return false;

    if (!load_tiles(terrain, area, request.index_only)) {
        terrain.loader.reset();
        std::erase(terrain.areas, area);
        terrain_area_destroy(area);
        return false;
    }
    return true;
}

bool terrain_smart_load(sTerrain& terrain)
{
    return !terrain.smart_load || load_near_camera(terrain, terrain.areas);
}
