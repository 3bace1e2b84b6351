// The editor as its user meets it: entering it from a flight and leaving it again, with the plug-in beside the game,
// and the pick of what lies under the pointer in a crowded world.
#include <random>

#include <fmt/core.h>

#include "SDK/Render/Display/Camera.h"
#include "Shared/Token/TokenFile.h"
#include "Source/App/Application.h"
#include "Source/Editor/EditorKeys.h"
#include "Source/Editor/EditorMode.h"
#include "Source/Editor/Selection.h"
#include "Source/View/Camera.h"
#include "Source/World/WorldDb.h"
#include "bench/Limits.h"
#include "bench/Session.h"

namespace {

constexpr float SPREAD = 400.0f;  // metres on each side of the camera's line of sight

// Houses scattered before the camera, which stands at the origin looking along world z.
std::string houses_ahead(int count)
{
    std::minstd_rand random;
    std::uniform_real_distribution<float> across(-SPREAD, SPREAD), ahead(50.0f, 2 * SPREAD);
    std::string text = "KR_WorldFile (";
    for (int i = 0; i < count; ++i)
        text += fmt::format(" KR_Cultural ( KR_World ( KR_Shape ( house.s ) KR_Position ( {} 0 {} ) ) )",
                            across(random), ahead(random));
    return stoken_wrap_text(text + " )", 'w', '1');
}

bool start_flight(int houses)
{
    bench_write_file("data/eng/edited.dat", houses_ahead(houses));
    return bench_start_game("Quelm -dev:nul -noterrain -skipgui -nomovie -no_sound -world:edited") && app_step();
}

bool switch_editor(bool enter)
{
    if (!(enter ? editor_request_enter() : editor_request_leave()))
        return false;
    app_step();
    return editor_is_active() == enter;
}

void editor_enter(benchmark::State& state)
{
    if (!start_flight(2000))
        std::abort();
    for (auto _ : state) {
        if (!switch_editor(true))
            state.SkipWithError("the editor did not open");
        state.PauseTiming();
        switch_editor(false);
        state.ResumeTiming();
    }
    bench_finish_game();
}

void editor_leave(benchmark::State& state)
{
    if (!start_flight(2000))
        std::abort();
    for (auto _ : state) {
        state.PauseTiming();
        switch_editor(true);
        state.ResumeTiming();
        if (!switch_editor(false))
            state.SkipWithError("the editor did not close");
    }
    bench_finish_game();
}

// The pointer sweeps across the picture, so that some picks find a house and others the sky. A figure to watch: the
// view database's ray search still visits every shape of a cell.
void editor_pick(benchmark::State& state)
{
    if (!start_flight(5000) || !switch_editor(true))
        std::abort();
    const Vec3 position{0, 5, 0}, angles{};
    editor_mode.pending_position = position;
    editor_mode.pending_orientation = angles;
    app_step();
    const sMobileCamera& camera = *main_camera_object();
    const sRect view = camera_get_viewport(*camera.camera);
    sEditorPick pick{};
    i32 step = 0, found = 0;
    for (auto _ : state) {
        editor_mouse.x = view.x + (step * 37) % view.width;
        editor_mouse.y = view.y + view.height / 2 + (step * 11) % (view.height / 4);
        ++step;
        found += editor_pick_under_cursor(camera, pick) == EditorPickKind::Object;
    }
    if (found == 0)
        state.SkipWithError("no pick found a house");
    switch_editor(false);
    bench_finish_game();
}

BENCHMARK(editor_enter)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(editor_leave)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(editor_pick)->Iterations(2000)->Unit(benchmark::kMicrosecond);
const Limit enter_limit("Entering the editor from a flight, with the plug-in", "editor_enter", 0.3);
const Limit leave_limit("Leaving the editor for the flight", "editor_leave", 0.3);

}  // namespace
