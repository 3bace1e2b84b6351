// Reads the sky of an environment file.
#include "SDK/Environment/Reading.h"
#include "SDK/Environment/Sky.h"
#include "SDK/Environment/WorldEnv.h"

namespace {

bool read_top(sSkyEdgeStep& top, sTokenFile& file)
{
    return read_blocks(file, [&](TokenId id) {
        switch (id) {
        case TK_world_sky_layer_top_radius: return read_value(file, top.radius);
        case TK_world_sky_layer_top_height: return read_value(file, top.height);
        default: return true;
        }
    });
}

// A radius ends its step.
bool read_edge_steps(std::vector<sSkyEdgeStep>& steps, sTokenFile& file)
{
    u32 count;
    if (!read_count(file, count, MAX_SKY_EDGE_STEPS))
        return false;
    steps.assign(count, {});
    auto step = steps.begin();
    return read_blocks(file, [&](TokenId id) {
        switch (step == steps.end() ? TK_UNKNOWN : id) {
        case TK_world_sky_layer_edge_step_height: return read_value(file, step->height);
        case TK_world_sky_layer_edge_step_radius: return read_value(file, step++->radius);
        default: return true;
        }
    });
}

bool read_edge(sSkyLayer& layer, sTokenFile& file)
{
    return read_blocks(file, [&](TokenId id) {
        return id != TK_world_sky_layer_edge_steps || read_edge_steps(layer.edge_steps, file);
    });
}

bool read_layer_shader(sSkyLayer& layer, sTokenFile& file)
{
    if (layer.edge_steps.empty() || !anim_shader_read(layer.shader, file) || layer.shader.frames.size() != 1)
        return false;
    layer.shader.current_frame = 0;  // so that it only ever scrolls
    sky_layer_build_mesh(layer);
    env_mesh_bind_states(layer.mesh, layer.shader.ref);
    return true;
}

bool read_layer(sSkyLayer& layer, sTokenFile& file)
{
    const auto read_times = [&](float& start, float& end) {
        return env_read_time(file, start) && env_read_time(file, end);
    };
    const bool read = read_blocks(file, [&](TokenId id) {
        switch (id) {
        case TK_world_sky_layer_fadein: return read_times(layer.fadein_start, layer.fadein_end);
        case TK_world_sky_layer_fadeout: return read_times(layer.fadeout_start, layer.fadeout_end);
        case TK_world_sky_layer_top: return read_top(layer.top, file);
        case TK_world_sky_layer_edge: return read_edge(layer, file);
        case TK_world_anim_shader: return read_layer_shader(layer, file);
        default: return true;
        }
    });
    return read && !layer.edge_steps.empty();
}

bool read_layers(sSky& sky, sTokenFile& file)
{
    if (!read_elements(file, TK_world_sky_layer, sky.layers, [&](sSkyLayer& layer) { return read_layer(layer, file); }))
        return false;
    if (!sky.nlayers_behind_satellites && !sky.layers.empty())
        sky.nlayers_behind_satellites = static_cast<u32>(sky.layers.size() - 1);
    return true;
}

bool read_horizon(sSky& sky, sTokenFile& file)
{
    if (sky.layers.empty() || sky.layers.front().edge_steps.empty() || !read_blocks(file, [&](TokenId id) {
            return id != TK_world_shader || env_read_shader(sky.horizon_shader, file);
        }))
        return false;
    sky.horizon = sky_horizon_build_mesh(sky.layers.front());
    env_mesh_bind_states(sky.horizon, sky.horizon_shader);
    return true;
}

bool read_satellites(sWorldEnv& env, sTokenFile& file)
{
    return read_elements(file, TK_world_sky_satellite, env.sky->satellites,
                         [&](sSatellite& satellite) { return env_read_satellite(env, satellite, file); });
}

}  // namespace

bool env_read_sky(sWorldEnv& env, sTokenFile& file)
{
    env.sky = mem_make<sSky>();
    if (!env.sky)
        return false;
    sSky& sky = *env.sky;
    return read_blocks(file, [&](TokenId id) {
        switch (id) {
        case TK_world_sky_layers: return read_layers(sky, file);
        case TK_world_sky_nlayers_behind_satellites: return read_value(file, sky.nlayers_behind_satellites.emplace());
        case TK_world_sky_horizon: return read_horizon(sky, file);
        case TK_world_sky_satellites: return read_satellites(env, file);
        case TK_world_sky_lensflares: return lensflare_read_all(sky, file);
        default: return true;
        }
    });
}
