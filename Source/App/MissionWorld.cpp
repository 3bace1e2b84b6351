// Loading the mission's terrain and environment, which are `world_terrain` and `world_env`.
#include "Source/App/MissionWorld.h"

#include <utility>

#include "SDK/Environment/Sky.h"
#include "SDK/Environment/Water.h"
#include "SDK/Environment/WorldEnv.h"
#include "SDK/GEN/Base/Fatal.h"
#include "SDK/GEN/Shell/CallbackTable.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Terrain/Terrain.h"
#include "Source/Core/Reports.h"
#include "Source/Core/Settings.h"
#include "Source/World/Ground.h"
#include "Source/World/Viewpoint.h"

namespace {

constexpr float FULL_TERRAIN_SIZE = 61440.0f, SMALL_TERRAIN_SIZE = 30720.0f;  // metres
constexpr float TILE_LOAD_DISTANCE = 5000.0f;
constexpr float SHORT_DRAW_DISTANCE = 2500.0f, MEDIUM_DRAW_DISTANCE = 3500.0f;
constexpr float DAY_START = 6 * SECONDS_PER_HOUR, DAY_END = 20 * SECONDS_PER_HOUR;
constexpr u32 SUNLIGHT_FILTER_SIZE = 5;
constexpr float SUN_DISTANCE = 5000.0f;

constexpr u32 UV_SCROLL_CALLBACK = 1;
constexpr float UV_SCROLL_RATE = 0.15f;  // textures a second

std::array<float, 6> uv_scroll_transform = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
std::optional<u32> uv_scroll_last_frame;
float lit_time = -1.0f;  // the time of day, in seconds, for which the ground was lit

// Each environment has variants with thicker fog, to hide a nearer far plane.
std::string environment_for_draw_distance(const std::string& name)
{
    if (settings_far_clip() >= MEDIUM_DRAW_DISTANCE)
        return name;
    return name.substr(0, name.find('.')) + (settings_far_clip() < SHORT_DRAW_DISTANCE ? "1.w" : "3.w");
}

void read_environment()
{
    world_log("Reading environment file");
    world_env = world_env_load(environment_for_draw_distance(game_settings.environment_file));
    water_level_update();
    if (!world_env)
        fatal_error(fmt::format("UNABLE TO LOAD ENVIRONMENT FILE <{}>", game_settings.environment_file));
    world_log("Read environment file");
}

// By day the sun's light is baked into the ground. At other times it is lit as it is drawn.
void light_terrain_by_sun(sSky& sky)
{
    const float time = game_settings.time_of_day;
    lit_time = time;
    env_satellite_lighting(*world_env, time);
    if (sky.satellites.empty() || time <= DAY_START || time >= DAY_END) {
        if (world_terrain->lit)
            terrain_light(*world_terrain, nullptr);
        return;
    }
    sSatellite& sun = sky.satellites.front();
    if (const std::optional<float> progress = satellite_progress(sun, time); progress && sun.light) {
        satellite_shine(sun, satellite_place(sun, *progress, SUN_DISTANCE));
        terrain_light(*world_terrain, sun.light.get(), SUNLIGHT_FILTER_SIZE, RELIGHT_KEEP);
    }
}

}  // namespace

bool mission_load_world()
{
    mission_free_world();
    if (game_settings.no_terrain)
        return true;
    callback_table_set(UV_SCROLL_CALLBACK, uv_scroll_callback);
    world_terrain = terrain_create(game_settings.full_terrain ? FULL_TERRAIN_SIZE : SMALL_TERRAIN_SIZE);
    if (!mission_load_all_tiles())
        return false;

    read_environment();
    list_select_entry(*world_env, 0);
    if (sSky* sky = world_env->sky.get()) {
        light_terrain_by_sun(*sky);
        environment_set_draw_hook(*sky, sun_occlusion_hook, 0);
    }
    return world_env_attach(*world_env, *world_terrain) || report_failure("Failed to create terrain root");
}

void mission_follow_time_of_day()
{
    if (!world_env || !world_terrain || game_settings.time_of_day == lit_time)
        return;
    if (sSky* sky = world_env->sky.get())
        light_terrain_by_sun(*sky);
}

void mission_free_world()
{
    terrain_destroy(std::exchange(world_terrain, nullptr));
    world_env_free(std::exchange(world_env, nullptr));
    water_level_update();
}

bool mission_load_all_tiles()
{
    if (game_settings.no_terrain)
        return true;
    const std::string index = game_settings.terrain_name + ".td";
    if (world_terrain)
        terrain_set_smart_load(*world_terrain, std::nullopt);
    return (world_terrain && terrain_load(*world_terrain, index))
           || report_failure("Failed to load terrain using terrain object descriptor <{}>", index);
}

void mission_load_tiles_by_distance()
{
    if (world_terrain)
        terrain_set_smart_load(*world_terrain, sSmartLoad{.load_distance = TILE_LOAD_DISTANCE});
}

void water_level_update()
{
    water_level = 0.0f;
    if (!world_env || !world_env->water)
        return;
    for (const sWaterLayer& layer : world_env->water->layers)
        water_level = std::max(water_level, layer.height);
}

void sun_occlusion_hook(sSky& sky, Word)
{
    if (sky.satellites.empty())
        return;
    sSatellite& sun = sky.satellites.front();
    if (sun.visible && sun.light
        && ground_blocks_line(frame_viewpoint.position, sun.light->params.direction * -SUN_DISTANCE))
        sun.visible = false;
}

const float* uv_scroll_callback()
{
    const u32 frame = frame_clock.frame_number;
    if (std::exchange(uv_scroll_last_frame, frame).value_or(frame) != frame)
        uv_scroll_transform.back() += frame_clock.frame_time * UV_SCROLL_RATE;
    return uv_scroll_transform.data();
}
