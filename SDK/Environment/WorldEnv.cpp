// The world's environment: everything around and above the terrain.
#include "SDK/Environment/WorldEnv.h"

#include <algorithm>

#include "SDK/Environment/Precipitation.h"
#include "SDK/Environment/Sky.h"
#include "SDK/Environment/Water.h"
#include "SDK/Environment/Wind.h"
#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Terrain/Terrain.h"
#include "Shared/Token/Blocks.h"

namespace {

constexpr char FILE_TYPE = 'w';

sLightParams linear_fog(float start, float end)
{
    sLightParams params = {};
    params.fog = {FogMode::Linear, start, end, 1.0f, nullptr};
    return params;
}

bool read_world(sWorldEnv& env, sTokenFile& file)
{
    return read_blocks(file, [&](TokenId id) {
        switch (id) {
        case TK_world_fog_distance: return read_value(file, env.fog_distance);
        case TK_world_fog_start_distance: return read_value(file, env.fog_start_distance);
        case TK_world_fog_day_colour: return read_value(file, as_hex(env.fog_day_colour));
        case TK_world_fog_night_colour: return read_value(file, as_hex(env.fog_night_colour));
        case TK_world_sky: return env_read_sky(env, file);
        case TK_world_water: return env_read_water(env, file);
        case TK_world_precipitation: return precip_read(env, file);
        case TK_world_wind: return wind_read(env, file);
        default: return true;
        }
    });
}

}  // namespace

sWorldEnv::sWorldEnv() = default;
sWorldEnv::~sWorldEnv() = default;

sWorldEnv* world_env_load(std::string_view name)
{
    const std::string path = data_paths.environment + std::string(name);
    const TokenFilePtr file = stoken_open(path, SFT_READ, FILE_TYPE);
    HeapPtr<sWorldEnv> env = mem_make<sWorldEnv>();
    if (!file || !env)
        return fail(ERR_ENVIRONMENT_FILE);
    if (!read_blocks(*file, [&](TokenId id) { return id != TK_world || read_world(*env, *file); }))
        return fail_file(ERR_ENVIRONMENT_FILE, path);
    return env.release();
}

void world_env_free(sWorldEnv* env)
{
    mem_delete(env);
}

bool world_env_attach(sWorldEnv& env, sTerrain& terrain)
{
    if (env.terrain)
        return false;
    env.terrain_light = light_create(LightKind::Fog, LIGHT_GLOBAL, linear_fog(0.0f, 0.0f));
    if (!env.terrain_light)
        return false;
    terrain_set_interface(terrain, env.terrain_light.get());
    env.terrain = &terrain;
    water_attach(env, terrain);
    return true;
}

void world_env_apply_fog(sWorldEnv& env)
{
    const float start = std::max(env.fog_start_distance, 0.0f);
    const float end = std::min(env.fog_distance, render_camera()->far);
    light_set_params(*env.terrain_light, linear_fog(start, end));
    light_switch_on(*env.terrain_light);
    render_set_fog_mode(FOG_VERTEX);
    if (!env.sky)
        render_set_fog_colour(COLOUR_WHITE);
}

void list_select_entry(sWorldEnv& env, u32 index)
{
    env.precipitation_current = index < env.precipitations.size() ? env.precipitations[index].get() : nullptr;
    if (env.precipitation_current)
        env.precipitation_current->respawn_all = true;
}

PrecipitationKind list_selection_kind(const sWorldEnv* env)
{
    return env && env->precipitation_current ? env->precipitation_current->kind : PrecipitationKind::None;
}

bool list_select_kind(sWorldEnv& env, PrecipitationKind kind)
{
    const auto found = std::ranges::find_if(env.precipitations, [&](const auto& one) { return one->kind == kind; });
    list_select_entry(env, static_cast<u32>(found - env.precipitations.begin()));
    return kind == PrecipitationKind::None || found != env.precipitations.end();
}
