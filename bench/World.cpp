// The world frame's benchmarks: the object pass and the view database of a crowded world, and of one twice as crowded.
#include <random>

#include <fmt/core.h>

#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Shared/Token/TokenFile.h"
#include "Source/App/Application.h"
#include "Source/App/FrameStep.h"
#include "Source/View/Camera.h"
#include "Source/World/Cultural.h"
#include "Source/World/ViewDb.h"
#include "Source/World/WorldDb.h"
#include "bench/Limits.h"
#include "bench/Session.h"

namespace {

constexpr float REACH = 8000.0f;  // of the inhabited land, from the middle of the area

std::string crowded_world(int scenery, int moving)
{
    std::minstd_rand random;
    std::uniform_real_distribution<float> across(-REACH, REACH);
    std::string text = "KR_WorldFile (";
    for (int i = 0; i < scenery + moving; ++i) {
        const float x = across(random), z = across(random);
        const std::string world = fmt::format("KR_World ( KR_Shape ( house.s ) KR_Position ( {} 100 {} ) )", x, z);
        text += i < moving ? fmt::format(" KR_Mobile ( {} )", world)
                           : fmt::format(" KR_Cultural ( {} KR_Terrain_Placement ( KR_Use_Terrain_Normal ) )", world);
    }
    return stoken_wrap_text(text + " )", 'w', '1');
}

// Shapes are culled and choose their levels, but show no parts: the triangles are the geometry benchmarks' business.
void hide_parts(const ObjectList& objects)
{
    for (const Handle handle : objects) {
        if (sWorld* object = world_object(handle); object && object->shape)  // squads and groups have none
            object->shape->part_mask = 0;
        if (sCultural* scenery = obj_as<sCultural>(handle, form_Cultural); scenery && scenery->shadow)
            scenery->shadow->part_mask = 0;
    }
}

template <int SCALE>
void world_frame(benchmark::State& state)
{
    bench_write_file("data/eng/crowded.dat", crowded_world(5000 * SCALE, 200 * SCALE));
    if (!bench_start_game("Quelm -dev:nul -skipgui -nomovie -no_sound -world:crowded") || !app_step())
        std::abort();
    hide_parts(world_db->statics);
    hide_parts(world_db->actives);
    for (const Handle handle : world_db->actives)
        obj_get<sMobile>(handle)->velocity = {0.0f, 0.0f, handle % 2 ? 5.0f : -5.0f};
    handle_send(main_camera, Set_Mode, ViewMode::Frozen, 0);
    handle_send(main_camera, MSG_SET_MATRIX, {MAT3_IDENTITY, {0.0f, 300.0f, 0.0f}});
    app_step();

    render_begin_scene();
    for (auto _ : state) {
        worlddb_update_all(world_db);
        viewdb_notify_visible();
        viewdb_draw_all();
    }
    render_end_scene();
    bench_finish_game();
}

BENCHMARK(world_frame<1>)->Name("world_frame")->Iterations(500);
BENCHMARK(world_frame<2>)->Name("world_frame_doubled")->Iterations(500);
const Limit frame_limit("Object pass and view database, 5,000 scenery and 200 moving", "world_frame", 1e-3);
const Limit growth_limit("The same with twice the objects", "world_frame_doubled", 2.2, "world_frame");

}  // namespace
