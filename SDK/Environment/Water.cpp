// Water: flat layers, drawn over the terrain's patches that ask for it.
#include "SDK/Environment/Water.h"

#include "SDK/Environment/Reading.h"
#include "SDK/Environment/Scopes.h"
#include "SDK/Environment/Sky.h"
#include "SDK/Environment/WorldEnv.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Terrain/Terrain.h"
#include "SDK/Terrain/Tile.h"

namespace {

constexpr float SPECULAR_POWER = 75.0f;

void water_layer_build_mesh(sWaterLayer& layer)
{
    const float y = layer.height;
    layer.mesh = env_mesh_quad({{{-1, y, 1}, {1, y, 1}, {1, y, -1}, {-1, y, -1}}}, AXIS_Y, AXIS_Z);
}

bool read_layer_shader(sWaterLayer& layer, sTokenFile& file)
{
    if (!anim_shader_read(layer.shader, file))
        return false;
    if (Ref<sLightMaterial>& material = layer.shader.ref.env) {
        sMaterialParams glossy = material->params;
        glossy.specular_power = SPECULAR_POWER;
        material = material_create(glossy);
    }
    water_layer_build_mesh(layer);
    env_mesh_bind_states(layer.mesh, layer.shader.ref);
    return true;
}

const sSkyLayer* reflected_layer(const sWorldEnv& env, const sWaterLayer& layer)
{
    const bool exists = layer.reflected_sky_layer && env.sky && *layer.reflected_sky_layer < env.sky->layers.size();
    return exists ? &env.sky->layers[*layer.reflected_sky_layer] : nullptr;
}

bool read_layer(const sWorldEnv& env, sWaterLayer& layer, sTokenFile& file)
{
    return read_blocks(file, [&](TokenId id) {
        switch (id) {
        case TK_world_water_layer_height: return read_value(file, layer.height);
        case TK_world_water_layer_sky_reflection:
            return read_value(file, layer.reflected_sky_layer.emplace()) && reflected_layer(env, layer);
        case TK_world_anim_shader: return read_layer_shader(layer, file);
        default: return true;
        }
    });
}

void turn_waves(sWater& water)
{
    const sWaterLayer& first = water.layers.front();
    if (first.mesh.vertices.empty())
        return;
    const float y = first.mesh.vertices.front().position.y;
    if (y >= first.height + water.wave_height)
        water.wave_speed = -std::abs(water.wave_speed);
    else if (y <= first.height - water.wave_height)
        water.wave_speed = std::abs(water.wave_speed);
}

void rock_layer(const sWater& water, sWaterLayer& layer)
{
    float rise = frame_clock.frame_time * water.wave_speed;
    for (sMeshVertex& vertex : layer.mesh.vertices) {
        float& y = vertex.position.y;
        y = std::max(std::min(y + rise, layer.height + water.wave_height), layer.height - water.wave_height);
        rise = -rise;
    }
}

// Those of the dome straight above the point.
Vec2 reflected_uv(const sSkyLayer& sky, const Vec3& point)
{
    const Vec3 offset = point - prim3d_view().eye;
    const Vec2 per_metre = sky.shader.frames.front().tiles * (0.5f / sky.top.radius);
    return sky.mesh.vertices.front().uv + Vec2{offset.x * per_metre.x, -offset.z * per_metre.y};
}

void water_draw(const sTerrainTile& tile, const sPatchSet& set, const sPatch& patch, u32 index, void* context)
{
    const sWorldEnv& env = *static_cast<const sWorldEnv*>(context);
    const sWaterLayer& layer = env.water->layers[index];
    if (layer.mesh.vertices.empty())
        return;
    const sSkyLayer* sky = reflected_layer(env, layer);

    // Neighbours rock in opposite phase, so that their corners meet.
    const auto [west, north] = patch.corner;
    const float phase = ((west ^ north) >> set.patch_cells_log2 & 1) != 0 ? 1.0f : -1.0f;
    const int east = west + set.patch_cells, south = north + set.patch_cells;
    const std::array<sSamplePoint, 4> corners = {{{west, north}, {east, north}, {east, south}, {west, south}}};

    std::array<sMeshVertex, corners.size()> vertices;
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        sMeshVertex& vertex = vertices[corner] = layer.mesh.vertices[corner];
        const float y = layer.height + (vertex.position.y - layer.height) * phase;
        vertex.position = terrain_sample_position(tile, corners[corner]);
        vertex.position.y = y;
        vertex.diffuse = terrain_darken(tile, corners[corner], vertex.diffuse);
        if (sky && !sky->mesh.vertices.empty())
            vertex.uv = reflected_uv(*sky, vertex.position);
    }
    const DepthModeScope depth(DepthMode::TestAndWrite);
    env_mesh_draw(layer.mesh, prim3d_view(), vertices);
}

void water_draw_next(const sTerrainTile& tile, const sPatchSet& set, const sPatch& patch, u32 pass, void* context)
{
    water_draw(tile, set, patch, pass + 1, context);
}

}  // namespace

bool env_read_water(sWorldEnv& env, sTokenFile& file)
{
    env.water = mem_make<sWater>();
    return env.water && read_blocks(file, [&](TokenId id) {
               switch (id) {
               case TK_world_water_wave_height: return read_value(file, env.water->wave_height);
               case TK_world_water_wave_speed: return read_value(file, env.water->wave_speed);
               case TK_world_water_layers:
                   return read_elements(file, TK_world_water_layer, env.water->layers,
                                        [&](sWaterLayer& layer) { return read_layer(env, layer, file); });
               default: return true;
               }
           });
}

void water_attach(sWorldEnv& env, sTerrain& terrain)
{
    terrain.pre_pass = terrain.post_pass = {};
    if (!env.water || env.water->layers.empty())
        return;
    terrain.pre_pass = {1, water_draw, &env};
    terrain.post_pass = {static_cast<u32>(env.water->layers.size() - 1), water_draw_next, &env};
}

void water_update(sWater& water)
{
    if (water.layers.empty())
        return;
    turn_waves(water);
    for (sWaterLayer& layer : water.layers) {
        rock_layer(water, layer);
        if (!layer.reflected_sky_layer)
            anim_shader_apply(layer.shader, layer.mesh.vertices);
    }
}
