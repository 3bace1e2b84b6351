// Turns the selected patches into triangles, and draws them with as few changes of shader as can be.
#include "SDK/Terrain/DrawBatch.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Terrain/Bisection.h"
#include "SDK/Terrain/PatchCache.h"
#include "SDK/Terrain/PatchVertex.h"
#include "SDK/Terrain/Terrain.h"

namespace {

constexpr u16 NOT_BUILT = 0xFFFF;
constexpr float FADE_LENGTH = 100.0f;  // metres

// Kept from frame to frame, so that drawing does not allocate.
struct sBatchState {
    sPatchBatch batch;
    sGroundLight light;
    const sShaderRef* shader = nullptr;
} state;

void run_surface_pass(const sSurfacePass& surface, u32 flag, std::span<const sDrawnPatch> draw_list)
{
    for (u32 pass = 0; surface.routine && pass < surface.count; ++pass) {
        for (const sDrawnPatch& drawn : draw_list) {
            if (drawn.patch->flags & flag)
                surface.routine(*drawn.set->tile, *drawn.set, *drawn.patch, pass, surface.context);
        }
    }
}

void build_patch(sPatchCache& cache, const sPatchSet& set, const sPatch& patch)
{
    std::vector<u16>& built = set.tile->terrain.caches->scratch;
    const size_t side = set.patch_cells + 1;
    built.assign(side * side, NOT_BUILT);
    cache.vertices.clear();
    cache.indices.clear();
    cache.frame_stamp = frame_clock.frame_number;

    const auto terrain_cache_vertex = [&](sSamplePoint p) {
        u16& vertex = built[(p.row - patch.corner.row) * side + (p.column - patch.corner.column)];
        if (vertex == NOT_BUILT) {
            vertex = static_cast<u16>(cache.vertices.size());
            cache.vertices.push_back(terrain_vertex_build(*set.tile, patch, p, state.light));
        }
        cache.indices.push_back(vertex);
    };
    for_each_drawn_triangle(set, patch, [&](const sGridTriangle& triangle) {
        terrain_cache_vertex(triangle.apex);
        terrain_cache_vertex(triangle.left);
        terrain_cache_vertex(triangle.right);
    });
}

// The fade is over by the distance at which a coarser set may take the patch's place.
std::optional<float> fade_start(const sPatchSet& set, const sPatch& patch)
{
    if ((patch.flags & PATCH_FADES) == 0)
        return std::nullopt;
    return set.distance + set.tile->extra_select_distance + patch.radius - std::max(patch.radius, FADE_LENGTH);
}

void use_shader(const sShaderRef& shader)
{
    if (state.shader == &shader)
        return;
    terrain_batch_flush(state.batch);
    shader_ref_apply(shader);
    state.shader = &shader;
}

void terrain_patch_draw(const sPatchSet& set, sPatch& patch)
{
    use_shader(set.tile->shaders[patch.shader]);
    sPatchCache& cache = patch_cache_take(*set.tile->terrain.caches, patch);
    if (patch.flags & PATCH_REBUILD)
        build_patch(cache, set, patch);
    if (!cache.indices.empty())
        patch_project_vertices({cache.vertices, cache.indices, patch.clip_flags, fade_start(set, patch)}, state.batch);
    patch.flags &= ~(PATCH_REBUILD | PATCH_SELECTED);
}

// Whatever is drawn after the ground is lit and fogged, even by a sun that has set.
void switch_lights_on(const sTerrain& terrain)
{
    for (sLight* light : {light_primary(), terrain.interface.get()}) {
        if (light)
            light_switch_on(*light);
    }
    light_update_all();
}

void draw_ground(const sTerrain& terrain, std::span<const sDrawnPatch> draw_list)
{
    state.batch.wide = terrain.wide_vertices;
    state.batch.fog = terrain.interface.get();
    state.shader = nullptr;
    ground_light_gather(state.light, terrain);
    for (const sDrawnPatch& drawn : draw_list) {
        if ((drawn.patch->flags & PATCH_HIDDEN) == 0)
            terrain_patch_draw(*drawn.set, *drawn.patch);
    }
    terrain_batch_flush(state.batch);
    rstate_restore_defaults();
    switch_lights_on(terrain);
}

}  // namespace

void terrain_draw_batch(sTerrain& terrain, std::span<sDrawnPatch> draw_list)
{
    std::sort(draw_list.begin(), draw_list.end(), [](const sDrawnPatch& a, const sDrawnPatch& b) {
        return std::pair(a.patch->shader, a.order) < std::pair(b.patch->shader, b.order);
    });
    run_surface_pass(terrain.pre_pass, PATCH_PRE_PASS, draw_list);
    draw_ground(terrain, draw_list);
    run_surface_pass(terrain.post_pass, PATCH_POST_PASS, draw_list);
}
