// The front end as a player meets it: from the start of the program to the main menu, a change of screen, and the
// menu left alone, which must sleep rather than spin.
#include <algorithm>
#include <ctime>
#include <span>

#include "Platform/Clock.h"
#include "Platform/Events.h"
#include "SDK/GEN/Shell/App.h"
#include "Source/App/Application.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Core/GameState.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Screen.h"
#include "bench/Limits.h"
#include "bench/Session.h"

namespace {

constexpr const char* MENU_OPTIONS = "Quelm -nomovie -no_sound -vm:w,640,480,32";
constexpr int SETTLING_FRAMES = 60;              // until every picture is on the device
constexpr double IDLE_SECONDS = 10.0;            // of the wall clock, left alone
constexpr int OPTIONS_X = 500, OPTIONS_Y = 274;  // the main menu's button, in the pixels of the picture
constexpr double FRONT_END_FRAME = 1.0 / 30;

bool in_the_menu()
{
    const sGuiController* controller = gui_get_controller();
    return game_get_mode() == GameMode::FrontEnd && controller && controller->current_screen;
}

bool start_to_menu()
{
    if (!bench_start_game(MENU_OPTIONS))
        return false;
    for (int frame = 0; frame < 100 && !in_the_menu(); ++frame) {
        if (!app_step())
            return false;
    }
    return in_the_menu() && app_step();  // the menu drawn once
}

void menu_start(benchmark::State& state)
{
    for (auto _ : state) {
        if (!start_to_menu())
            std::abort();
        state.PauseTiming();
        bench_finish_game();
        state.ResumeTiming();
    }
}

void screen_change(benchmark::State& state)
{
    if (!start_to_menu())
        std::abort();
    const char* screens[] = {"options", "combat", "instant", "mainmenu"};
    int next = 0;
    for (auto _ : state) {
        screen_show_by_name(screens[next++ % 4]);
        app_step();
    }
    if (!in_the_menu())
        state.SkipWithError("the front end was left");
    bench_finish_game();
}

// Of the whole process, the software renderer's threads too where there is no graphics card.
double cpu_seconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double wall_seconds_since(u64 start)
{
    return static_cast<double>(clock_elapsed(start)) / static_cast<double>(clock_frequency());
}

// Each screen of the list in turn, round and round: the slowest change as the figure beside the mean.
void screen_changes(benchmark::State& state, std::span<const char* const> screens)
{
    size_t next = 0;
    double slowest = 0.0;
    for (auto _ : state) {
        const u64 start = clock_read();
        screen_show_by_name(screens[next++ % screens.size()]);
        app_step();
        slowest = std::max(slowest, wall_seconds_since(start));
    }
    state.counters["slowest"] = slowest;
    if (!in_the_menu())
        state.SkipWithError("the front end was left");
    bench_finish_game();
}

// Between the team screens, each of which reads the team folder or the recruits as it opens, and the screens before
// a mission, which fill their lists from the flights that the combat screen's mission gives.
void team_screen_change(benchmark::State& state)
{
    if (!start_to_menu())
        std::abort();
    constexpr const char* screens[] = {"teamman",  "newteam",  "teamcrew", "combat",   "ogroups", "oteamflights",
                                       "oweapons", "supplies", "teamman",  "oweapons", "newteam", "ogroups"};
    screen_changes(state, screens);
}

// The campaign's pages, as the hub's buttons and its bar lead from one to the next.
void campaign_page_change(benchmark::State& state)
{
    if (!start_to_menu())
        std::abort();
    if (!campaign_is_active())
        set_campaign_active(true);
    campaign_gui_start();
    if (!camp_new(2) || !heli_roster_read("heli.dat", ""))
        return state.SkipWithError("no campaign");
    constexpr const char* screens[] = {"campaign",    "greenroom", "cteamflights", "cweapons",  "supplies", "cmissplan",
                                       "maintenance", "person",    "kiacrew",      "personnel", "campaign", "cweapons"};
    screen_changes(state, screens);
}

Handle current_screen()
{
    return gui_get_controller()->current_screen;
}

// From a click on the resting menu to the start of the frame that answers it by leaving the menu; a second as the
// figure when that frame does not.
double click_answer_seconds()
{
    const Handle menu = current_screen();
    app_step();  // a frame has just begun
    window_inject_event({.kind = EventKind::MouseMove, .x = OPTIONS_X, .y = OPTIONS_Y});
    window_inject_event({.kind = EventKind::MouseDown, .button = MouseButton::Left});
    window_inject_event({.kind = EventKind::MouseUp, .button = MouseButton::Left});
    const u64 start = clock_read();
    app_pace_frame();
    const double waited = wall_seconds_since(start);
    app_step();
    return current_screen() != menu ? waited : 1.0;
}

// The figure is the processor's seconds for each second of the wall clock, paced as the program's own loop is.
void idle_menu(benchmark::State& state)
{
    if (!start_to_menu())
        std::abort();
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame)
        app_step();
    for (auto _ : state) {
        const double cpu = cpu_seconds();
        const u64 start = clock_read();
        while (wall_seconds_since(start) < IDLE_SECONDS) {
            app_step();
            app_pace_frame();
        }
        state.SetIterationTime((cpu_seconds() - cpu) / wall_seconds_since(start));
    }
    state.counters["click"] = click_answer_seconds();
    bench_finish_game();
}

BENCHMARK(menu_start)->Name("menu_start")->UseRealTime()->Iterations(3);
BENCHMARK(screen_change)->Name("screen_change")->UseRealTime()->Iterations(40);
BENCHMARK(team_screen_change)->Name("team_screen_change")->UseRealTime()->Iterations(36);
BENCHMARK(campaign_page_change)->Name("campaign_page_change")->UseRealTime()->Iterations(36);
BENCHMARK(idle_menu)->Name("idle_menu")->UseManualTime()->Iterations(1)->Repetitions(1);
const Limit menu_start_limit("From the start of the program to the main menu", "menu_start", 1.0);
const Limit screen_change_limit("A change of screen in the front end", "screen_change", 0.1);
const Limit team_screen_change_limit("A change between the team and flight screens", "team_screen_change", 0.1);
const Limit team_screen_slowest_limit("The slowest of those changes", "team_screen_change/slowest", 0.1,
                                      LimitUnit::Seconds);
const Limit campaign_page_change_limit("A change between the campaign's pages", "campaign_page_change", 0.1);
const Limit campaign_page_slowest_limit("The slowest of those changes", "campaign_page_change/slowest", 0.1,
                                        LimitUnit::Seconds);
const Limit click_limit("From a click on the idle main menu to the frame that answers it", "idle_menu/click",
                        FRONT_END_FRAME, LimitUnit::Seconds);
const Limit idle_menu_limit("A core's share that the idle main menu takes over 10 s (s a s)", "idle_menu", 0.05);

}  // namespace
