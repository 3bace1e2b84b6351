// Draws the terrain for the current camera.
#include "SDK/Terrain/Render.h"

#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Terrain/Deformation.h"
#include "SDK/Terrain/DrawBatch.h"
#include "SDK/Terrain/DrawDecal.h"
#include "SDK/Terrain/Edges.h"
#include "SDK/Terrain/PatchCache.h"
#include "SDK/Terrain/Terrain.h"
#include "SDK/Terrain/TerrainShape.h"

namespace {

sTerrainView view;  // its list keeps its room from frame to frame

// The ground is matt and solid; what was in force before comes back afterwards.
class GroundStates {
public:
    GroundStates()
    {
        light_enable(false);
        rstate_set(RenderState::Specular, false);
        render_set_depth_mode(DepthMode::TestAndWrite);
    }
    GroundStates(const GroundStates&) = delete;
    GroundStates& operator=(const GroundStates&) = delete;
    ~GroundStates()
    {
        render_set_depth_mode(depth_mode_);
        light_enable(lighting_);
    }

private:
    bool lighting_ = light_enabled();
    DepthMode depth_mode_ = static_cast<DepthMode>(rstate_get(RenderState::DepthMode).word());
};

void select_patches(sTerrain& terrain, float error_tolerance)
{
    view.to_view = prim3d_view().to_view;
    view.eye = prim3d_view().eye;
    view.error_scale = error_tolerance / render_camera()->scale_x;
    view.draw_list.clear();
    for (sTerrainTile* tile : terrain.tiles)
        terrain_tile_select(*tile, view);
    patch_caches_sweep(*terrain.caches);
    terrain_match_seams(terrain);
}

void terrain_tile_draw_extras(const sTerrainTile& tile)
{
    if (tile.clip_flags & VIEW_OUTSIDE)
        return;
    for (const Ref<sTerrainTransfer>& decal : tile.transfers) {
        if (!decal->hidden)
            terrain_decal_draw(*decal, tile);
    }
    for (const sTerrainShape& shape : tile.shapes)
        shape.instance->draw(view.to_view);
}

}  // namespace

bool terrain_render(sTerrain& terrain, float error_tolerance)
{
    if (!render_camera())
        return fail(ERR_NOT_STARTED);
    if (!terrain_smart_load(terrain))
        return false;

    prim3d_set_view_matrix();
    select_patches(terrain, error_tolerance);
    if (view.draw_list.empty())
        return true;

    const GroundStates states;
    terrain_draw_batch(terrain, view.draw_list);
    for (const sTerrainTile* tile : terrain.tiles)
        terrain_tile_draw_extras(*tile);
    return true;
}
