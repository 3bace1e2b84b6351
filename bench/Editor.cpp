// The editor as its user meets it: entering it from a flight and leaving it again, with the plug-in beside the game,
// the pick of what lies under the pointer in a crowded world, and a frame that drags many objects at once.
#include <chrono>
#include <cstdlib>
#include <random>

#include <fmt/core.h>

#include "Platform/Clock.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Device.h"
#include "Shared/Token/TokenFile.h"
#include "Source/App/Application.h"
#include "Source/Editor/EditorCallbacks.h"
#include "Source/Editor/EditorKeys.h"
#include "Source/Editor/EditorMode.h"
#include "Source/Editor/Selection.h"
#include "Source/View/Camera.h"
#include "Source/World/WorldDb.h"
#include "bench/Limits.h"
#include "bench/Session.h"
#include "tests/Support/Events.h"

namespace {

constexpr float SPREAD = 400.0f;    // metres on each side of the camera's line of sight
constexpr int WARM_UP_FRAMES = 10;  // for the software renderer to have compiled what the frames draw

struct sArea {
    float left, right, near, far;  // metres across and along the camera's line of sight, world x and z
};

bool inside(const sArea& area, float x, float z)
{
    return x >= area.left && x <= area.right && z >= area.near && z <= area.far;
}

// None in `apart`.
std::string houses_in(std::minstd_rand& random, int count, const sArea& area, const sArea& apart = {})
{
    std::uniform_real_distribution<float> across(area.left, area.right), ahead(area.near, area.far);
    std::string text;
    for (int i = 0; i < count;) {
        const float x = across(random), z = ahead(random);
        if (inside(apart, x, z))
            continue;
        text += fmt::format(" KR_Cultural ( KR_World ( KR_Shape ( house.s ) KR_Position ( {} 0 {} ) ) )", x, z);
        ++i;
    }
    return text;
}

// Houses scattered before the camera, which stands at the origin looking along world z.
std::string houses_ahead(int count)
{
    std::minstd_rand random;
    return stoken_wrap_text("KR_WorldFile (" + houses_in(random, count, {-SPREAD, SPREAD, 50.0f, 2 * SPREAD}) + " )",
                            'w', '1');
}

// A mission's area of three kilometres square about the camera, with a village of 200 houses just ahead of it.
constexpr sArea VILLAGE = {-50.0f, 50.0f, 60.0f, 160.0f};
std::string village_and_country()
{
    std::minstd_rand random;
    return stoken_wrap_text("KR_WorldFile (" + houses_in(random, 200, VILLAGE)
                                + houses_in(random, 1800, {-1500.0f, 1500.0f, -1500.0f, 1500.0f}, VILLAGE) + " )",
                            'w', '1');
}

bool start_flight(const std::string& world, const std::string& device = "-dev:nul")
{
    bench_write_file("data/eng/edited.dat", world);
    return bench_start_game("Quelm -noterrain -skipgui -nomovie -no_sound -world:edited " + device) && app_step();
}

bool switch_editor(bool enter)
{
    if (!(enter ? editor_request_enter() : editor_request_leave()))
        return false;
    app_step();
    return editor_is_active() == enter;
}

// The game's end, and the display that the editor chose for it forgotten: the editor keeps its choice for the life of
// the program, and would open the next start's editor on this start's device, which may be one that draws nothing.
void finish_game()
{
    bench_finish_game();
    editor_mode.editor_display.reset();
}

void editor_enter(benchmark::State& state)
{
    if (!start_flight(houses_ahead(2000)))
        std::abort();
    for (auto _ : state) {
        if (!switch_editor(true))
            state.SkipWithError("the editor did not open");
        state.PauseTiming();
        switch_editor(false);
        state.ResumeTiming();
    }
    finish_game();
}

void editor_leave(benchmark::State& state)
{
    if (!start_flight(houses_ahead(2000)))
        std::abort();
    for (auto _ : state) {
        state.PauseTiming();
        switch_editor(true);
        state.ResumeTiming();
        if (!switch_editor(false))
            state.SkipWithError("the editor did not close");
    }
    finish_game();
}

// The pointer sweeps across the picture, so that some picks find a house and others the sky.
void editor_pick(benchmark::State& state)
{
    if (!start_flight(houses_ahead(5000)) || !switch_editor(true))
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
    finish_game();
}

// The houses of the village, selected.
std::vector<Handle> select_village()
{
    for (const ObjectList* list : {&world_db->actives, &world_db->statics}) {
        for (const Handle house : *list) {
            const Vec3& at = world_object(house)->position;
            if (inside(VILLAGE, at.x, at.z))
                editor_selection_add({.kind = EditorPickKind::Object, .object = house});
        }
    }
    return editor_selected_objects();
}

// The move tool drags the village's 200 houses about, drawn at 640x480 by the software renderer among the 1,800 of the
// country around: each frame moves them, draws them highlighted and draws the plug-in's windows over them.
void editor_drag_frame(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    clock_hold();
    if (!start_flight(village_and_country(), "-vm:w,640,480,32") || !switch_editor(true))
        std::abort();
    const Vec3 position{0, 5, 0}, angles{};
    editor_mode.pending_position = position;
    editor_mode.pending_orientation = angles;
    editor_cb_set_state(EDITOR_STATE_TOOL, static_cast<i32>(EditorTool::Move));
    clock_advance(1.0 / 60);
    app_step();
    const std::vector<Handle> village = select_village();
    const Vec3 first_stood = world_object(village.at(0))->position;
    point_at(320, 240);
    press(MouseButton::Left);
    int step = 0;
    const auto drag_frame = [&] {
        point_at(320 + (step % 40) - 20, 240 + (step % 20) - 10);  // the houses follow the pointer
        ++step;
        clock_advance(1.0 / 60);
        app_step();
    };
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame)
        drag_frame();
    if (!device_draws())
        state.SkipWithError("no device drew the frames");
    for (auto _ : state) {
        const Clock::time_point begun = Clock::now();
        drag_frame();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begun).count());
    }
    if (village.size() != 200 || editor_selected_objects().size() != 200)
        state.SkipWithError("the selection did not hold");
    if (world_object(village[0])->position == first_stood)
        state.SkipWithError("the houses were not moved");
    release(MouseButton::Left);
    switch_editor(false);
    finish_game();
    unsetenv("LIBGL_ALWAYS_SOFTWARE");
}

BENCHMARK(editor_enter)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(editor_leave)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(editor_pick)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(editor_drag_frame)->UseManualTime()->Iterations(120)->Unit(benchmark::kMillisecond);
const Limit enter_limit("Entering the editor from a flight, with the plug-in", "editor_enter", 0.3);
const Limit leave_limit("Leaving the editor for the flight", "editor_leave", 0.3);
const Limit pick_limit("A pick under the pointer among 5,000 objects", "editor_pick", 50e-6);
const Limit drag_limit("An editor frame at 640x480 in software, 200 of 2,000 objects dragged", "editor_drag_frame",
                       16e-3);

}  // namespace
