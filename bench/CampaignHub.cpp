// The campaign's hub as a player meets it: a saved campaign loaded from its slot and the hub shown, and a frame of the
// hub at the clock's fastest rate while every mission of the campaign is in its window, its script run every second.
#include <fmt/core.h>

#include "SDK/GEN/Shell/App.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Core/GameState.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Screen.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/Campaign/SlotLists.h"
#include "bench/Limits.h"
#include "bench/Session.h"

namespace {

constexpr const char* HUB_OPTIONS = "Quelm -nomovie -no_sound -vm:w,640,480,32";
constexpr int MISSIONS = 11;  // as many as a shipped campaign has
constexpr double FRONT_END_FRAME = 1.0 / 30;

std::string_view current_screen_name()
{
    const sGuiController* controller = gui_get_controller();
    const sScreen* screen = controller ? obj_as<sScreen>(controller->current_screen, form_Screen) : nullptr;
    return screen ? screen->name.view() : std::string_view();
}

// A Bel campaign whose missions are all in their windows for a year, none of them offered. Its scripts name only the
// counters that the campaign declares: a script that names another is refused when it is read.
void write_open_campaign()
{
    std::string missions;
    for (int i = 1; i <= MISSIONS; ++i) {
        missions += fmt::format("0:00:00:00 364:00:00:00 bmis{}_1 {} !5 0 0 0\n", i, i);
        bench_write_file(fmt::format("camp/eng/bel/sta/bmis{}_1.msf", i),
                         "WHILE_NOT_AVAILABLE\nDOIF ( COUNTER bel_wins > 100000 )\nON_COMPLETION\n"
                         "DO ( ADDTO COUNTER bel_wins 1 )\n");
    }
    bench_write_file("camp/eng/bel/initial/campaign.dat", "\"Bench\"\n1 0:00:00:00\n");
    bench_write_file("camp/eng/bel/initial/missions.lst", missions + "\n");
}

bool start_on_the_hub()
{
    write_open_campaign();
    if (!bench_start_game(HUB_OPTIONS))
        return false;
    for (int frame = 0; frame < 100 && current_screen_name().empty(); ++frame) {
        if (!app_step())
            return false;
    }
    if (!campaign_is_active())
        set_campaign_active(true);
    if (!camp_new(1))
        return false;
    screen_show_by_name(HUB_SCREEN);
    return app_step() && current_screen_name() == HUB_SCREEN;
}

void hub_shown_from_slot(benchmark::State& state)
{
    if (!start_on_the_hub() || !camp_save(0))
        return state.SkipWithError("no campaign saved");
    for (auto _ : state) {
        state.PauseTiming();
        screen_show_by_name(MAIN_MENU_SCREEN_NAME);
        app_step();
        state.ResumeTiming();
        if (!slot_load_and_show_hub(0) || !app_step() || current_screen_name() != HUB_SCREEN)
            return state.SkipWithError("the hub did not show");
    }
    bench_finish_game();
}

// The hub's own work in a frame, without the drawing that every screen has.
void hub_frame_at_fastest_rate(benchmark::State& state)
{
    if (!start_on_the_hub())
        return state.SkipWithError("no hub");
    for (int step = 0; step < 15; ++step)
        campaign_set_time_rate(1);
    for (auto _ : state) {
        frame_clock.now += static_cast<float>(FRONT_END_FRAME);
        campaign_hub_refresh();
    }
    if (current_screen_name() != HUB_SCREEN || camp_get_clock() < 1000.0)
        state.SkipWithError("the hub's clock did not run");
    bench_finish_game();
}

BENCHMARK(hub_shown_from_slot)->Name("campaign_hub_from_slot")->UseRealTime()->Iterations(10);
BENCHMARK(hub_frame_at_fastest_rate)->Name("campaign_hub_frame")->UseRealTime()->Iterations(300);
const Limit hub_from_slot_limit("A campaign loaded from its slot and the hub shown", "campaign_hub_from_slot", 0.3);
const Limit hub_frame_limit("The hub's refresh in a frame at the fastest clock, every mission in its window",
                            "campaign_hub_frame", 0.002);

}  // namespace
