// Where a ray meets the loaded ground or a shape that is part of it.
#include "SDK/Terrain/Ray.h"

#include "SDK/Terrain/Bisection.h"
#include "SDK/Terrain/Terrain.h"
#include "SDK/Terrain/TerrainShape.h"

namespace {

constexpr double EDGE_TOLERANCE = 1e-7;  // of a triangle's side: no ray slips between two neighbours
constexpr float CELL_MARGIN = 0.01f;     // of a cell, against rounding

// Distances along a ray; empty when `from` is the greater.
struct sRaySpan {
    float from, to;

    bool empty() const { return !(from <= to); }
};

// The part of a span in which one coordinate lies between two bounds.
sRaySpan clip_span(sRaySpan span, float origin, float direction, float low, float high)
{
    if (direction == 0.0f)
        return origin >= low && origin <= high ? span : sRaySpan{1.0f, 0.0f};
    const float at_low = (low - origin) / direction, at_high = (high - origin) / direction;
    return {std::max(span.from, std::min(at_low, at_high)), std::min(span.to, std::max(at_low, at_high))};
}

// A search for the nearest hit: each one that is found shortens the ray.
struct sRaySearch {
    sTerrainRay ray;
    std::optional<sTerrainHit> nearest;

    void offer(float distance, const sTerrainHit& hit)
    {
        if (distance > ray.max_distance)
            return;
        ray.max_distance = distance;
        nearest = hit;
    }
};

bool passes_sphere(const sTerrainRay& ray, const Vec3& centre, float radius)
{
    const Vec3 to_centre = centre - ray.origin;
    const double along = vec3_dot(to_centre, ray.direction);
    const double reach = radius + ray.sweep_radius;
    const double half_chord_squared = reach * reach - (vec3_length_squared(to_centre) - along * along);
    return half_chord_squared >= 0.0 && along - fast_sqrt(static_cast<float>(half_chord_squared)) <= ray.max_distance;
}

bool passes_box(const sTerrainRay& ray, const sTerrainTile& tile, const sPatch& patch)
{
    const Vec3 centre = patch_world_centre(tile, patch);
    const Vec3 half = {patch.half_width, patch.half_height, patch.half_width};
    sRaySpan span = {0.0f, std::numeric_limits<float>::max()};
    for (int axis = 0; axis < 3; ++axis) {
        const float reach = half[axis] + std::max(ray.sweep_radius, 0.0f) + CELL_MARGIN * tile.sample_size;
        span = clip_span(span, ray.origin[axis], ray.direction[axis], centre[axis] - reach, centre[axis] + reach);
    }
    return !span.empty();
}

// Ground never overhangs, so a triangle can always be judged from above.
bool covers(const sGroundTriangle& triangle, double x, double z)
{
    const Vec3 first = triangle.corners[1] - triangle.corners[0], second = triangle.corners[2] - triangle.corners[0];
    const double east = x - triangle.corners[0].x, north = z - triangle.corners[0].z;
    const double area = double{first.x} * second.z - double{first.z} * second.x;
    const double alpha = (east * second.z - north * second.x) / area;
    const double beta = (first.x * north - first.z * east) / area;
    return alpha >= -EDGE_TOLERANCE && beta >= -EDGE_TOLERANCE && alpha + beta <= 1.0 + EDGE_TOLERANCE;
}

void test_triangle(sRaySearch& search, const sGroundTriangle& triangle)
{
    const sTerrainRay& ray = search.ray;
    // Unlike the unit normal, this one is exact enough for neighbouring planes to meet along their common edge.
    const Vec3 normal =
        vec3_cross(triangle.corners[1] - triangle.corners[0], triangle.corners[2] - triangle.corners[0]);
    const double approach = vec3_dot(normal, ray.direction);
    if (approach == 0.0)
        return;
    const double distance = (vec3_dot(normal, triangle.corners[0]) - vec3_dot(normal, ray.origin)) / approach;
    if (!(distance > 0.0 && distance <= ray.max_distance))
        return;
    if (covers(triangle, ray.origin.x + distance * ray.direction.x, ray.origin.z + distance * ray.direction.z)) {
        const float rounded = static_cast<float>(distance);
        search.offer(rounded, {ray.origin + ray.direction * rounded, triangle.normal});
    }
}

void test_cell(sRaySearch& search, const sTerrainTile& tile, sSamplePoint cell, int step)
{
    const std::array<sSamplePoint, 4> corners = square_corners(cell, step);
    test_triangle(search, {tile, {corners[NORTH_WEST], corners[NORTH_EAST], corners[SOUTH_EAST]}});
    test_triangle(search, {tile, {corners[SOUTH_EAST], corners[SOUTH_WEST], corners[NORTH_WEST]}});
}

// Row by row, only the cells that the ray passes over.
void test_patch(sRaySearch& search, const sPatchSet& set, const sPatch& patch)
{
    const sTerrainTile& tile = *set.tile;
    const int step = static_cast<int>(std::bit_floor<u32>(std::clamp(search.ray.cell_step, 1, set.patch_cells)));
    const Vec2 origin = terrain_grid_position(tile, search.ray.origin.x, search.ray.origin.z);
    const Vec2 direction = Vec2{search.ray.direction.x, -search.ray.direction.z} * (1.0f / tile.sample_size);
    const auto within = [step](sRaySpan span, float from, float along, int cell) {
        return clip_span(span, from, along, static_cast<float>(cell) - CELL_MARGIN,
                         static_cast<float>(cell + step) + CELL_MARGIN);
    };

    for (int row = patch.corner.row; row < patch.corner.row + set.patch_cells; row += step) {
        const sRaySpan over_row = within({0.0f, search.ray.max_distance}, origin.y, direction.y, row);
        if (over_row.empty())
            continue;
        for (int column = patch.corner.column; column < patch.corner.column + set.patch_cells; column += step) {
            if (!within(over_row, origin.x, direction.x, column).empty())
                test_cell(search, tile, {column, row}, step);
        }
    }
}

void test_tile(sRaySearch& search, const sTerrainTile& tile)
{
    if (passes_sphere(search.ray, tile.centre(), tile.side)) {
        const sPatchSet& coarsest = tile.patchsets.back();
        for (const sPatch& patch : coarsest.patches) {
            if (passes_box(search.ray, tile, patch))
                test_patch(search, coarsest, patch);
        }
    }
    for (const sTerrainShape& shape : tile.shapes) {
        if (const std::optional<sTerrainHit> hit = terrain_shape_hit(shape, search.ray))
            search.offer(vec3_length(hit->point - search.ray.origin), *hit);
    }
}

}  // namespace

std::optional<sTerrainHit> terrain_ray_intersect(const sTerrain& terrain, const sTerrainRay& ray)
{
    sRaySearch search = {ray, std::nullopt};
    for (const sTerrainTile* tile : terrain.tiles)
        test_tile(search, *tile);
    return search.nearest;
}
