// Computer helicopters that follow the ground of the first area, among its scenery.
#include <fmt/core.h>

#include "SDK/GEN/Maths/Scalar.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "Shared/Token/TokenFile.h"
#include "Source/App/Application.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/World/Geometry.h"
#include "Source/World/WorldDb.h"
#include "bench/Limits.h"
#include "bench/Session.h"

namespace {

constexpr int HELI_COUNT = 50;
constexpr Vec3 CENTRE = {-4200.0f, 0.0f, -4800.0f};
constexpr float RADIUS = 1500.0f;

// They start on a circle, and all cross its middle.
std::string ring_of_helis()
{
    std::string text = "KR_WorldFile (";
    for (int i = 0; i < HELI_COUNT; ++i) {
        const Vec3 start = CENTRE + heading_vector(TWO_PI * static_cast<float>(i) / HELI_COUNT) * RADIUS;
        text += fmt::format(
            " KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( {} ) KR_Shape ( gunship.s ) KR_Position ( {} 0 {} )"
            " KR_Common ( KR_Common_Category ( GUNSHIP ) ) ) ) )",
            i == 0 ? "Player" : fmt::format("heli{}", i), start.x, start.z);
    }
    return stoken_wrap_text(text + " )", 'w', '1');
}

void helis_frame(benchmark::State& state)
{
    bench_write_file("data/eng/ring.mis", ring_of_helis());
    if (!bench_start_game("Quelm -dev:nul -skipgui -nomovie -no_sound -mission:ring") || !app_step())
        std::abort();
    player_heli = 0;
    for (const Handle handle : world_db->actives) {
        if (const sHelis* heli = heli_object(handle)) {
            handle_send(handle, Set_Engines, EngineState::Running);
            handle_send(
                handle, MSG_SET_TASK,
                {.number = TASK_FLY_TO, .position = CENTRE * 2.0f - heli->position, .speed = 50.0f, .height = 5.0f});
        }
    }

    frame_clock.rate = 30.0f;
    frame_clock.frame_time = 1.0f / frame_clock.rate;
    for (auto _ : state) {
        ++frame_clock.frame_number;
        game_state.sim_time += frame_clock.frame_time;
        worlddb_update_all(world_db);
    }
    const sHelis* last = heli_object(world_find_object(fmt::format("heli{}", HELI_COUNT - 1)));
    if (!last || flat_distance(last->position, last->start_position) < RADIUS)
        state.SkipWithError("they did not fly");
    bench_finish_game();
}

BENCHMARK(helis_frame)->Iterations(1800);
const Limit helis_limit("A frame of 50 computer helicopters flying low", "helis_frame", 1e-3);

}  // namespace
