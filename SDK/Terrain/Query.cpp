// What the ground is like at a point.
#include "SDK/Terrain/Query.h"

#include "SDK/Terrain/Bisection.h"
#include "SDK/Terrain/TerrainShape.h"

namespace {

constexpr float BELOW_ALL_GROUND = -10000.0f;

// A point, and the tile and sample that answer for it.
struct sPlace {
    const sTerrainTile& tile;
    float x, z;
    sSamplePoint sample;

    sSamplePoint cell() const { return terrain_nearest_cell(tile, sample); }

    // The finest patch at the sample; on a border, the one to the north-west.
    const sPatch& patch() const
    {
        const sPatchSet& finest = tile.patchsets.front();
        return finest.patches[finest.index_of(terrain_nearest_cell(tile, sample - sSamplePoint{1, 1}))];
    }

    // In cells.
    Vec2 offset_from(sSamplePoint p) const
    {
        return terrain_grid_position(tile, x, z) - Vec2{static_cast<float>(p.column), static_cast<float>(p.row)};
    }
};

std::optional<sPlace> find_place(const sTerrain& terrain, float x, float z)
{
    const sTerrainTile* tile = terrain_tile_at(terrain, x, z);
    if (!tile)
        return std::nullopt;
    return sPlace{*tile, x, z, terrain_sample_near(*tile, x, z)};
}

// Where a shape fills a hole in the grid, the shape is the ground.
bool sample_shapes(const sPlace& place, sTerrainSample& sample)
{
    if (!terrain_sample_has_flag(place.tile, place.sample, SAMPLE_HOLE) || !(place.patch().flags & PATCH_UNDER_SHAPE))
        return false;
    for (const sTerrainShape& shape : place.tile.shapes) {
        if (const auto hit = terrain_shape_hit(shape, {{place.x, BELOW_ALL_GROUND, place.z}, AXIS_Y})) {
            sample.height = hit->point.y;
            sample.normal = hit->normal;
            return true;
        }
    }
    return false;
}

// The plane of a cell's north-west half serves the whole cell.
sGridTriangle grid_triangle(const sPlace& place)
{
    const std::array<sSamplePoint, 4> corners = square_corners(place.cell(), 1);
    return {corners[NORTH_WEST], corners[NORTH_EAST], corners[SOUTH_WEST]};
}

// Clockwise from the north one, for an offset from the patch's centre.
size_t quarter_at(Vec2 offset)
{
    if (std::abs(offset.y) > std::abs(offset.x))
        return offset.y < 0.0f ? 0 : 2;
    return offset.x >= 0.0f ? 1 : 3;
}

sGridTriangle drawn_triangle(const sPlace& place)
{
    const auto distance_squared = [&](sSamplePoint p) {
        const Vec2 offset = place.offset_from(p);
        return offset.x * offset.x + offset.y * offset.y;
    };
    const sPatchSet& set = place.tile.patchsets.front();
    const sPatch& patch = set.patches[set.index_of(place.cell())];

    sGridTriangle triangle =
        patch_quarter(set, patch, quarter_at(place.offset_from(square_centre(patch.corner, set.patch_cells))));
    for (u32 depth = patch_depth(set); depth > 0 && terrain_sample_enabled(place.tile, triangle.middle()); --depth) {
        const bool right = distance_squared(triangle.right) <= distance_squared(triangle.left);
        triangle = right ? triangle.right_half() : triangle.left_half();
    }
    return triangle;
}

void sample_surface(const sPlace& place, sTerrainSample& sample, bool as_drawn)
{
    if (sample_shapes(place, sample))
        return;
    const sGroundTriangle triangle(place.tile, as_drawn ? drawn_triangle(place) : grid_triangle(place));
    sample.height = triangle.height_at(place.x, place.z);
    sample.normal = triangle.normal;
}

u32 texel_at(const sPlace& place)
{
    const sPatch& patch = place.patch();
    const Vec2 offset = place.offset_from(patch.corner);
    const Vec2 uv = patch.mapping.at(offset.x, offset.y);
    return shader_texel(place.tile.shaders[patch.shader], {std::max(uv.x, 0.0f), std::max(uv.y, 0.0f)});
}

}  // namespace

bool terrain_sample_at(const sTerrain& terrain, sTerrainSample& sample, float x, float z, u32 query)
{
    sample = {};
    const std::optional<sPlace> place = find_place(terrain, x, z);
    if (!place)
        return false;

    const sTerrainTile& tile = place->tile;
    const size_t index = terrain_sample_index(tile, place->sample);
    if (query & (QUERY_GRID_HEIGHT | QUERY_DRAWN_HEIGHT))
        sample_surface(*place, sample, !(query & QUERY_GRID_HEIGHT));
    else if (query & QUERY_STORED_NORMAL)
        sample.normal = terrain_sample_normal(tile, index);
    if ((query & QUERY_COLOUR) && tile.colours)
        sample.colour = tile.colours[index];
    if (query & QUERY_TEXEL)
        sample.texel = texel_at(*place);
    if ((query & QUERY_SAMPLE_FLAGS) && tile.flags)
        sample.flags = tile.flags[index];
    if (query & QUERY_ENABLED)
        sample.enabled = terrain_sample_enabled(tile, place->sample);
    return true;
}

bool terrain_has_water_at(const sTerrain& terrain, float x, float z)
{
    const std::optional<sPlace> place = find_place(terrain, x, z);
    return place && (place->patch().flags & PATCH_WATER) != 0;
}
