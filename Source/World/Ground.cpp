// What the game asks of the terrain.
#include "Source/World/Ground.h"

#include <algorithm>

#include "SDK/Terrain/Quadtree.h"
#include "SDK/Terrain/Query.h"
#include "SDK/Terrain/Terrain.h"
#include "SDK/Terrain/Tile.h"

namespace {

constexpr float SHORTEST_SPAN = 1.0f;  // along an axis, for its grid lines to be tested

float sample_height(float x, float z, Vec3* normal, TerrainQuery query)
{
    sTerrainSample sample;
    const bool found = world_terrain && terrain_sample_at(*world_terrain, sample, x, z, query);
    if (normal)
        *normal = found ? sample.normal : AXIS_Y;
    return found ? std::max(sample.height, water_level) : 0.0f;
}

bool is_below_ground(const Vec3& point)
{
    return point.y < ground_height_at(point.x, point.z) && point.y < ground_height_at_2(point.x, point.z);
}

// Along one axis, and as far as the terrain reaches.
bool walk_crossings(const Vec3& start, const Vec3& delta, int axis, float origin, float spacing,
                    const CrossingVisitor& visit)
{
    if (!(std::abs(delta[axis]) >= SHORTEST_SPAN))
        return true;
    const float step = std::copysign(spacing, delta[axis]);
    const float first = origin + (std::floor((start[axis] - origin) / step) + 1.0f) * step - start[axis];
    const float span = std::min(std::abs(delta[axis]), world_terrain->size);
    for (float travelled = first; std::abs(travelled) <= span; travelled += step) {
        if (!visit(start + delta * (travelled / delta[axis])))
            return false;
    }
    return true;
}

}  // namespace

float ground_height_at(float x, float z, Vec3* normal)
{
    return sample_height(x, z, normal, QUERY_GRID_HEIGHT);
}

float ground_height_at_2(float x, float z, Vec3* normal)
{
    return sample_height(x, z, normal, QUERY_DRAWN_HEIGHT);
}

bool ground_surface_at(u32& surface, float x, float z)
{
    sTerrainSample sample;
    if (!world_terrain || !terrain_sample_at(*world_terrain, sample, x, z, QUERY_TEXEL))
        return false;
    surface = sample.texel;
    return true;
}

SurfaceKind ground_surface_kind(float x, float z)
{
    sTerrainSample sample;
    const bool flooded = world_terrain && terrain_has_water_at(*world_terrain, x, z)
                         && terrain_sample_at(*world_terrain, sample, x, z, QUERY_GRID_HEIGHT)
                         && sample.height < water_level;
    return flooded ? SurfaceKind::Water : SurfaceKind::Land;
}

bool ground_covers(float x, float z)
{
    return world_terrain && std::max(std::abs(x), std::abs(z)) < 0.5f * world_terrain->size;
}

bool ground_walk_crossings(const Vec3& start, const Vec3& delta, const CrossingVisitor& visit)
{
    constexpr int X = 0, Z = 2;
    const sTerrainTile* tile = world_terrain ? terrain_tile_at(*world_terrain, start.x, start.z) : nullptr;
    return !tile
           || (walk_crossings(start, delta, X, tile->x, tile->sample_size, visit)
               && walk_crossings(start, delta, Z, tile->z, tile->sample_size, visit));
}

bool terrain_line_clear(const Vec3& start, const Vec3& end)
{
    return ground_walk_crossings(start, end - start, [](const Vec3& point) { return !is_below_ground(point); });
}

bool ground_blocks_line(const Vec3& start, const Vec3& delta)
{
    return !terrain_line_clear(start, start + delta);
}
