// Which patches are drawn in a view: the coarsest ones that are far enough away.
#include "SDK/Terrain/Select.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Terrain/PatchCache.h"
#include "SDK/Terrain/Refine.h"
#include "SDK/Terrain/Terrain.h"

namespace {

void terrain_patch_accept(const sPatchSet& set, sPatch& patch, sTerrainView& view)
{
    view.draw_list.push_back({&set, &patch, view.draw_list.size()});
    if (patch.flags & PATCH_HIDDEN)
        return;

    patch.flags |= PATCH_SELECTED;
    if (!patch.cache || patch_cache_is_stale(*patch.cache))
        patch.flags |= PATCH_REBUILD;
    patch_cache_request(*set.tile->terrain.caches, set, patch);
    terrain_patch_refine(set, patch, view.eye, view.error_scale);
}

bool is_fine_enough(const sTerrainTile& tile, size_t set_index, const sPatch& patch, const Vec3& eye)
{
    if (set_index == 0)
        return true;
    if (tile.forced_patchset)
        return set_index == *tile.forced_patchset;
    const Vec3 offset = patch_world_centre(tile, patch) - eye;
    const Vec3 limits = {tile.patchsets[set_index].distance, tile.extra_select_distance, patch.radius};
    return vec3_dotf(offset, offset) > vec3_dotf(limits, limits);
}

void terrain_patch_select(sTerrainTile& tile, size_t set_index, sPatch& patch, u32 planes, sTerrainView& view);

void select_finer(sTerrainTile& tile, size_t set_index, const sPatch& patch, sTerrainView& view)
{
    const int cells = tile.patchsets[set_index].patch_cells;
    sPatchSet& finer = tile.patchsets[set_index - 1];
    for (int row = 0; row < cells; row += finer.patch_cells) {
        for (int column = 0; column < cells; column += finer.patch_cells) {
            sPatch& child = finer.patches[finer.index_of(patch.corner + sSamplePoint{column, row})];
            terrain_patch_select(tile, set_index - 1, child, patch.clip_flags, view);
        }
    }
}

void terrain_patch_select(sTerrainTile& tile, size_t set_index, sPatch& patch, u32 planes, sTerrainView& view)
{
    patch.clip_flags = view_clip_sphere(planes, patch_world_centre(tile, patch) * view.to_view, patch.radius);
    if ((patch.clip_flags & VIEW_OUTSIDE) == 0) {
        if (is_fine_enough(tile, set_index, patch, view.eye))
            return terrain_patch_accept(tile.patchsets[set_index], patch, view);
        select_finer(tile, set_index, patch, view);
    }
    patch.clip_flags = VIEW_OUTSIDE;
    patch_cache_release(*tile.terrain.caches, patch);
}

}  // namespace

void terrain_tile_select(sTerrainTile& tile, sTerrainView& view)
{
    tile.clip_flags = view_clip_box(tile.centre() * view.to_view, tile.side);
    if (tile.clip_flags & VIEW_OUTSIDE)
        return;

    tile.last_used = frame_clock.frame_number;
    std::fill(tile.sample_bits.begin(), tile.sample_bits.end(), 0);
    // Decals go by these, and selection does not reach the ones under a coarser patch.
    for (sPatch& patch : tile.patchsets.front().patches)
        patch.clip_flags = VIEW_OUTSIDE;
    for (sPatch& patch : tile.patchsets.back().patches)
        terrain_patch_select(tile, tile.patchsets.size() - 1, patch, tile.clip_flags, view);
}
