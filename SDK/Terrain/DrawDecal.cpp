// Draws a decal on the very triangles with which the ground has just been drawn.
#include "SDK/Terrain/DrawDecal.h"

#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Geometry/PolygonClip.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Terrain/Bisection.h"
#include "SDK/Terrain/Deformation.h"
#include "SDK/Terrain/Terrain.h"

namespace {

// A decal's corners are rounded differently from the ground's. Moving them along the line of sight, by this share of
// their distance, keeps the decal in front without moving it on the screen.
constexpr float TOWARDS_EYE = 0.005f;
constexpr size_t MAX_BATCH_VERTICES = 8192;

// Kept from frame to frame, so that drawing does not allocate.
struct sDecalState {
    sClipPolygon polygon;
    std::vector<sMeshVertex> vertices;
    std::vector<u16> indices;
} state;

void flush()
{
    if (!state.indices.empty()) {
        sVertexSource source;
        source.vertices = state.vertices;
        prim3d_draw_triangle_list(source, state.indices, prim3d_view(), VIEW_CLIP_ALL);
    }
    state.vertices.clear();
    state.indices.clear();
}

// From the decal's frame.
sMeshVertex finish_vertex(sClipVertex vertex, const sTerrainTransfer& decal)
{
    const sGroundRect& own = decal.rectangle;
    vertex.uv = {(vertex.position.x - own.x0) / (own.x1 - own.x0), (vertex.position.z - own.z0) / (own.z1 - own.z0)};
    vertex.position = vec3_lerp(vertex.position * decal.placement, prim3d_view().eye, TOWARDS_EYE);
    return vertex;
}

void add_fan(const sClipPolygon& polygon, const sTerrainTransfer& decal)
{
    if (state.vertices.size() > MAX_BATCH_VERTICES)
        flush();
    const size_t first = state.vertices.size();
    for (const u16 corner : polygon.indices)
        state.vertices.push_back(finish_vertex(polygon.vertices[corner], decal));
    for (size_t last = first + 2; last < state.vertices.size(); ++last) {
        for (const size_t vertex : {first, last - 1, last})
            state.indices.push_back(static_cast<u16>(vertex));
    }
}

void terrain_decal_clip_patch(const sTerrainTransfer& decal, const sTerrainTile& tile, const sGridTriangle& grid)
{
    const sGroundTriangle ground(tile, grid);
    if (vec3_dotf(ground.normal, prim3d_view().eye - ground.corners[0]) <= 0.0f)
        return;

    sClipPolygon& polygon = state.polygon;
    polygon.vertices.clear();
    polygon.indices = {0, 1, 2};
    for (const sSamplePoint p : {grid.apex, grid.left, grid.right}) {
        const Vec3 position = mat34_to_local(decal.placement, ground.corners[polygon.vertices.size()]);
        const Vec3 normal = terrain_sample_normal(tile, terrain_sample_index(tile, p));
        polygon.vertices.push_back({position, normal, COLOUR_WHITE, COLOUR_BLACK, {}});
    }
    clip_poly_x_range(polygon, decal.rectangle.x0, decal.rectangle.x1);
    clip_poly_z_range(polygon, decal.rectangle.z0, decal.rectangle.z1);
    add_fan(polygon, decal);
}

bool takes_decals(const sTerrainTile& tile, const sPatch& patch)
{
    const Vec3 offset = patch_world_centre(tile, patch) - prim3d_view().eye;
    const float reach = tile.terrain.near_distance + patch.radius;
    return (patch.clip_flags & VIEW_OUTSIDE) == 0 && (patch.flags & PATCH_HIDDEN) == 0
           && vec3_dotf(offset, offset) < reach * reach;
}

// The corner of the finest patch that is nearest to a point.
sSamplePoint patch_corner_at(const sTerrainTile& tile, float x, float z)
{
    const sSamplePoint p = terrain_sample_near(tile, x, z);
    const sPatchSet& set = tile.patchsets.front();
    return set.patches[set.index_of(terrain_nearest_cell(tile, p))].corner;
}

}  // namespace

void terrain_decal_draw(const sTerrainTransfer& decal, const sTerrainTile& tile)
{
    if (!(decal.rectangle.x0 < decal.rectangle.x1 && decal.rectangle.z0 < decal.rectangle.z1))
        return;
    shader_ref_apply(decal.shader);
    rstate_set(RenderState::DepthMode, DepthMode::TestOnly);
    material_select(decal.shader.env.get());
    light_set_mode(LightMode::Full);

    const sPatchSet& set = tile.patchsets.front();
    const sSamplePoint first = patch_corner_at(tile, decal.extent.x0, decal.extent.z1);
    const sSamplePoint last = patch_corner_at(tile, decal.extent.x1, decal.extent.z0);
    for (int row = first.row; row <= last.row; row += set.patch_cells) {
        for (int column = first.column; column <= last.column; column += set.patch_cells) {
            const sPatch& patch = set.patches[set.index_of({column, row})];
            if (takes_decals(tile, patch))
                for_each_drawn_triangle(set, patch, [&](auto& grid) { terrain_decal_clip_patch(decal, tile, grid); });
        }
    }
    flush();
    rstate_restore_defaults();
}
