// The triangles of a patch as it is drawn: its four quarters, each halved for as long as the middle of its long side
// is an enabled vertex.
#pragma once

#include "SDK/Terrain/Tile.h"

// The apex is its right angle. Seen from above, apex, left and right run clockwise.
struct sGridTriangle {
    sSamplePoint apex, left, right;

    sSamplePoint middle() const { return {(left.column + right.column) / 2, (left.row + right.row) / 2}; }
    sGridTriangle left_half() const { return {middle(), apex, left}; }
    sGridTriangle right_half() const { return {middle(), right, apex}; }
};

// Clockwise from the north one.
inline sGridTriangle patch_quarter(const sPatchSet& set, const sPatch& patch, size_t quarter)
{
    const std::array<sSamplePoint, 4> corners = square_corners(patch.corner, set.patch_cells);
    return {square_centre(patch.corner, set.patch_cells), corners[quarter], corners[(quarter + 1) % corners.size()]};
}

// Halvings from a quarter down to half a cell.
inline u32 patch_depth(const sPatchSet& set)
{
    return 2 * set.patch_cells_log2 - 1;
}

template <class Visit>
void terrain_tri_tessellate(const sTerrainTile& tile, const sGridTriangle& triangle, u32 depth, Visit& visit)
{
    if (depth == 0 || !terrain_sample_enabled(tile, triangle.middle()))
        return visit(triangle);
    terrain_tri_tessellate(tile, triangle.left_half(), depth - 1, visit);
    terrain_tri_tessellate(tile, triangle.right_half(), depth - 1, visit);
}

inline bool touches_hole(const sTerrainTile& tile, const sGridTriangle& triangle)
{
    return terrain_sample_has_flag(tile, triangle.apex, SAMPLE_HOLE)
           || terrain_sample_has_flag(tile, triangle.left, SAMPLE_HOLE)
           || terrain_sample_has_flag(tile, triangle.right, SAMPLE_HOLE);
}

// The same halving, without the triangles that touch a hole.
template <class Visit>
void terrain_tri_tessellate_holes(const sTerrainTile& tile, const sGridTriangle& triangle, u32 depth, Visit& visit)
{
    const auto solid = [&](const sGridTriangle& leaf) {
        if (!touches_hole(tile, leaf))
            visit(leaf);
    };
    terrain_tri_tessellate(tile, triangle, depth, solid);
}

template <class Visit>
void for_each_drawn_triangle(const sPatchSet& set, const sPatch& patch, Visit visit)
{
    const bool has_holes = (patch.flags & PATCH_HAS_HOLES) != 0;
    for (size_t quarter = 0; quarter < QUADRANTS.size(); ++quarter) {
        const sGridTriangle triangle = patch_quarter(set, patch, quarter);
        if (has_holes)
            terrain_tri_tessellate_holes(*set.tile, triangle, patch_depth(set), visit);
        else
            terrain_tri_tessellate(*set.tile, triangle, patch_depth(set), visit);
    }
}

// A triangle of samples, in the world.
struct sGroundTriangle {
    sGroundTriangle(const sTerrainTile& tile, const sGridTriangle& grid)
        : corners{terrain_sample_position(tile, grid.apex), terrain_sample_position(tile, grid.left),
                  terrain_sample_position(tile, grid.right)},
          normal(vec3_normalize_fast(vec3_cross(corners[1] - corners[0], corners[2] - corners[0])))
    {
    }

    // On its plane, also beyond its edges.
    float height_at(float x, float z) const
    {
        return corners[0].y - (normal.x * (x - corners[0].x) + normal.z * (z - corners[0].z)) / normal.y;
    }

    std::array<Vec3, 3> corners;
    Vec3 normal;  // upwards
};
