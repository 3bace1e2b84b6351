// The player's whole frame over the first mission's ground: from the cockpit with its four displays, and from outside.
#include "Platform/Clock.h"
#include "Source/App/Application.h"
#include "Source/Cockpit/Mfd.h"
#include "Source/View/Camera.h"
#include "bench/Limits.h"
#include "bench/Session.h"

namespace {

constexpr double FRAME_TIME = 1.0 / 30;

void start_mission(ViewMode view)
{
    clock_hold();
    if (!bench_start_game("Quelm -skipgui -nomovie -no_sound -mission:first -vm:w,640,480,32") || !app_step())
        std::abort();
    handle_send(main_camera, Set_Mode, view, 0);
    // Every display busy, but none with a view of the world of its own.
    mfd_set_page(0, MFD_PAGE_RADAR, RADAR_GROUND);
    mfd_set_page(1, MFD_PAGE_WEAPONS, 0);
    mfd_set_page(2, MFD_PAGE_THREATS, 0);
    mfd_set_page(3, MFD_PAGE_SYSTEMS, 0);
    for (int settle = 0; settle < 30; ++settle) {
        clock_advance(FRAME_TIME);
        app_step();
    }
}

template <ViewMode VIEW>
void player_frame(benchmark::State& state)
{
    start_mission(VIEW);
    for (auto _ : state) {
        clock_advance(FRAME_TIME);
        app_step();
    }
    if (main_camera_object()->view_mode != VIEW)
        state.SkipWithError("the view did not hold");
    bench_finish_game();
}

BENCHMARK(player_frame<ViewMode::Inside>)->Name("cockpit_frame")->UseRealTime()->Iterations(300);
BENCHMARK(player_frame<ViewMode::Chase>)->Name("chase_frame")->UseRealTime()->Iterations(300);
const Limit cockpit_limit("A frame from the cockpit with four displays", "cockpit_frame", 1.5, "chase_frame");

}  // namespace
