// The area Taj, whose ground is the roughest.
#include "SDK/Engine/Engine.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Shaders/Shaders.h"
#include "SDK/Terrain/Query.h"
#include "bench/Limits.h"
#include "tests/Support/Landscape.h"

namespace {

constexpr float AREA_SIZE = 61440.0f;
constexpr float DEFAULT_TOLERANCE = 10.0f;  // pixels
constexpr float DRAW_DISTANCE = 5000.0f;
constexpr u32 GAME_FILTER_SIZE = 5;

// The engine as the game starts it, over a device that draws nothing.
class Stage {
public:
    Stage()
    {
        started_ = app_engine_init() && display_select_device({DEVICE_NUL, {MODE_WINDOWED}})
                   && shader_load_file("default.fbk") && shader_load_file("app.fbk");
        shader_load_finish();
        const std::string folder = "terrain/Taj";
        paths_set_terrain(folder, folder, folder, folder);
        render_set_view(camera_create().get());
        camera_set_depth_range(*render_camera(), 1.0f, DRAW_DISTANCE);
    }
    ~Stage() { app_engine_tidyup(); }

    HeapPtr<sTerrain> load(benchmark::State& state) const
    {
        HeapPtr<sTerrain> terrain(terrain_create(AREA_SIZE));
        if (!started_) {
            state.SkipWithError("the renderer or its shaders did not start");
            return terrain;
        }
        const Ref<sLight> sun = light_create(LightKind::Directional, 0, {LIGHT_COLOUR_WHITE, {}, 0, {0.8f, -0.6f, 0}});
        if (!terrain_load(*terrain, "tajik.td") || !terrain_light(*terrain, sun.get(), GAME_FILTER_SIZE, RELIGHT_KEEP))
            state.SkipWithError("the area did not load");
        return terrain;
    }

private:
    bool started_ = false;
};

void terrain_load_and_light(benchmark::State& state)
{
    const Stage stage;
    for (auto _ : state)
        stage.load(state);
}

void terrain_frame(benchmark::State& state)
{
    const Stage stage;
    const HeapPtr<sTerrain> terrain = stage.load(state);
    terrain_set_interface(*terrain,
                          light_create(LightKind::Fog, 0, {.fog = {FogMode::Linear, 0, DRAW_DISTANCE, 1}}).get());
    terrain_set_smart_load(*terrain, sSmartLoad{DRAW_DISTANCE});
    const Vec3 eye = {300.0f, 220.0f, -200.0f};
    for (auto _ : state) {
        const float heading = static_cast<float>(++frame_clock.frame_number);
        camera_look_at(*render_camera(), eye, eye + vec3_rotate_y({0.0f, -0.2f, 1.0f}, heading));
        draw_terrain(*terrain, DEFAULT_TOLERANCE);
    }
}

// Along a flight path over the whole area.
void terrain_height_query(benchmark::State& state)
{
    constexpr float REACH = 30000.0f;
    const Stage stage;
    const HeapPtr<sTerrain> terrain = stage.load(state);
    float x = 0.0f;
    sTerrainSample sample;
    for (auto _ : state) {
        x = x < REACH ? x + 17.0f : -REACH;
        benchmark::DoNotOptimize(terrain_sample_at(*terrain, sample, x, -0.7f * x, QUERY_GRID_HEIGHT));
    }
}

BENCHMARK(terrain_load_and_light)->UseRealTime()->Iterations(1);
BENCHMARK(terrain_frame)->UseRealTime();
BENCHMARK(terrain_height_query)->UseRealTime();

const Limit load_limit("An area is loaded and lit", "terrain_load_and_light", 1.0);
const Limit frame_limit("A frame's terrain is selected, tessellated and emitted", "terrain_frame", 2e-3);
const Limit query_limit("A height query", "terrain_height_query", 100e-9);

}  // namespace
