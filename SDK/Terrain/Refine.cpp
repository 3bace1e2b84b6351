// Which samples become vertices.
#include "SDK/Terrain/Refine.h"

namespace {

constexpr u32 KEEP_FLAGS = SAMPLE_ALWAYS_SELECTED | SAMPLE_NEEDED;

struct sRefinement {
    sTerrainTile& tile;
    Vec3 eye;
    float threshold;  // squared, like the errors
};

// Squared distances from the eye to a sample.
struct sSight {
    float level, direct;

    // An upright error e is seen as e * level / direct², with these two distances not squared.
    bool shows(float error, float threshold) const { return error * level >= threshold * direct * direct; }
};

sSight sight_of(const sRefinement& refinement, sSamplePoint p)
{
    const Vec3 offset = refinement.eye - terrain_sample_position(refinement.tile, p);
    const float level = offset.x * offset.x + offset.z * offset.z;
    return {level, level + offset.y * offset.y};
}

// A vertex halves the long side of two triangles, and needs their apexes: they lie one step either way.
sSamplePoint step_to_apexes(sSamplePoint p, int step)
{
    if ((p.row & step) == 0)
        return {0, step};
    if ((p.column & step) == 0)
        return {step, 0};
    return {step, ((p.column ^ p.row) & 2 * step) != 0 ? step : -step};
}

bool is_wanted(const sRefinement& refinement, sSamplePoint p, const sSight& sight)
{
    const sTerrainTile& tile = refinement.tile;
    return sight.shows(tile.errors[terrain_sample_index(tile, p)], refinement.threshold)
           || terrain_sample_has_flag(tile, p, KEEP_FLAGS);
}

void terrain_vertex_refine(const sRefinement& refinement, sSamplePoint centre, int side)
{
    sTerrainTile& tile = refinement.tile;
    const sSight sight = sight_of(refinement, centre);
    const bool always = tile.flags && sight.direct > tile.always_select_distance * tile.always_select_distance;
    if (!always && !is_wanted(refinement, centre, sight))
        return;

    terrain_vertex_enable(tile, centre);
    if (side > 2) {
        for (const sSamplePoint direction : CORNER_DIRECTIONS)
            terrain_vertex_refine(refinement, centre + direction * (side / 4), side / 2);
        return;
    }
    for (const sSamplePoint direction : EDGE_DIRECTIONS) {
        if (is_wanted(refinement, centre + direction, sight))
            terrain_vertex_enable(tile, centre + direction);
    }
}

}  // namespace

void terrain_vertex_enable(sTerrainTile& tile, sSamplePoint p)
{
    if (!tile.holds(p) || terrain_sample_enabled(tile, p))
        return;
    terrain_sample_set_enabled(tile, p, true);

    const u32 level = sample_level(tile, p.column | p.row);
    if (level <= 1)
        return;
    const sSamplePoint step = step_to_apexes(p, tile.nsamples >> level);
    terrain_vertex_enable(tile, p - step);
    terrain_vertex_enable(tile, p + step);
}

void terrain_patch_refine(const sPatchSet& set, const sPatch& patch, const Vec3& eye, float error_scale)
{
    sTerrainTile& tile = *set.tile;
    const sSamplePoint centre = square_centre(patch.corner, set.patch_cells);
    for (const sSamplePoint corner : square_corners(patch.corner, set.patch_cells))
        terrain_vertex_enable(tile, corner);
    terrain_vertex_enable(tile, centre);

    const float threshold = patch.error_factor * tile.error_scale * error_scale;
    terrain_vertex_refine({tile, eye, threshold * threshold}, centre, set.patch_cells);
}
