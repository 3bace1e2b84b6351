// Environment files: whatever loads is drawn too.
#include "SDK/Engine/Engine.h"
#include "SDK/Engine/WorldFrame.h"
#include "SDK/Environment/WorldEnv.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Particles/Particles.h"
#include "tests/Support/Landscape.h"
#include "tests/fuzz/Support.h"

namespace {

sTerrain* terrain;
std::vector<sWorldEnv*> shipped;  // kept, so that their textures are not loaded again for each input

// Before the heap goes.
void stop_engine()
{
    std::ranges::for_each(shipped, world_env_free);
    terrain_destroy(terrain);
    particle_slots_tidyup();
    sdk_tidyup();
}

}  // namespace

std::vector<std::string> fuzz_start()
{
    sdk_init();
    std::atexit(stop_engine);
    particle_slots_init();
    display_select_device({DEVICE_NUL, {MODE_WINDOWED}});
    shader_load_file("default.fbk");
    shader_load_file("app.fbk");
    shader_load_finish();
    render_set_view(camera_create().get());
    render_camera()->placement.position = {100.0f, 300.0f, 100.0f};

    sLandscape landscape = small_landscape();
    landscape.water_level = 100.0f;
    write_terrain_files(landscape_files(landscape, LANDSCAPE_INDEX));
    terrain = terrain_create(landscape.size);
    terrain_load(*terrain, LANDSCAPE_INDEX);

    std::vector<std::string> seeds;
    for (const char* name : {"terrain/Bel/world.w", "terrain/Bel/env_rain.w", "terrain/Bel/env_snow.w"}) {
        seeds.push_back(seed_file(name));
        shipped.push_back(world_env_load(name));
    }
    return seeds;
}

void fuzz_one(std::string_view input)
{
    write_user_file("fuzz.w", input);
    sWorldEnv* env = world_env_load("fuzz.w");
    if (!env)
        return;
    world_env_attach(*env, *terrain);
    list_select_entry(*env, 0);
    for (const float time_of_day : {0.0f, 30000.0f, 73000.0f}) {
        render_begin_scene();
        frame_render_world(*env, nullptr, time_of_day, 10.0f);
        render_end_scene();
    }
    world_env_free(env);
}
