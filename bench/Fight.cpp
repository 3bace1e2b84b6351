// The mission "battle" from the cockpit, hovering over the enemy's armour north of Olsha with the friendly gunships
// about: each frame's time alone on one core, the software renderer's rate on eight at two sizes, the wait from the
// click on "fly" to the first frame of the flight, and the memory that an hour of it holds.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <sched.h>
#include <unistd.h>

#include "Platform/Clock.h"
#include "Source/App/Application.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Options.h"
#include "Source/Core/Settings.h"
#include "Source/Gui/Region.h"
#include "Source/View/Camera.h"
#include "Source/View/GameDisplay.h"
#include "Source/World/World.h"
#include "Source/World/WorldDb.h"
#include "Source/World/WorldSymbols.h"
#include "bench/Alone.h"
#include "bench/Limits.h"
#include "bench/Session.h"
#include "tests/Support/Events.h"
#include "tests/Support/Tokens.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double FRAME_TIME = 1.0 / 30;
constexpr int SETTLE_FRAMES = 60;  // for the gunships to turn on the enemy and the guns to open up
constexpr Vec3 OVER_THE_ARMOUR = {1300.0f, 90.0f, 1500.0f};  // south of Olsha's armour, looking north at it
constexpr float WINGMAN_SPACING = 40.0f;                     // metres between the helicopters of the flight
constexpr const char* WINGMEN[] = {"PlayerGroup2", "PlayerGroup3", "PlayerGroup4", "Viper1", "Viper2",
                                   "Viper3",       "Viper4",       "Cobra1",       "Cobra2", "Cobra3"};
constexpr int ONE_CORE = 1, EIGHT_CORES = 8;
constexpr i32 SMALL_RESOLUTION = 0, LARGE_RESOLUTION = 7;  // 640x480 and 1280x1024, rows of the flight's resolutions
constexpr double SIMULATED_HOUR = 3600.0, FIRST_MINUTE = 60.0;
constexpr double HOUR_FRAME_TIME = 1.0 / 10;  // an hour at ten frames a second
constexpr double MEGABYTE = 1 << 20;

// The process's threads, and those that it starts from now on, run on the first `count` processors that it may use.
class Cores {
public:
    explicit Cores(int count)
    {
        sched_getaffinity(0, sizeof(before_), &before_);
        cpu_set_t chosen;
        CPU_ZERO(&chosen);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
            if (CPU_ISSET(cpu, &before_)) {
                CPU_SET(cpu, &chosen);
                ++taken;
            }
        }
        sched_setaffinity(0, sizeof(chosen), &chosen);
    }
    ~Cores() { sched_setaffinity(0, sizeof(before_), &before_); }
    Cores(const Cores&) = delete;
    Cores& operator=(const Cores&) = delete;

private:
    cpu_set_t before_;
};

double resident_megabytes()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / MEGABYTE;
}

void place(std::string_view name, const Vec3& at)
{
    const Handle object = world_find_object(name);
    if (object)
        handle_send(object, MSG_SET_MATRIX, Mat34{MAT3_IDENTITY, at});
}

// The player holds over the fight: a helicopter hovering by hand would drift off it.
void hold_the_player()
{
    place("Player", OVER_THE_ARMOUR);
}

bool into_the_fight()
{
    handle_send(main_camera, Set_Mode, ViewMode::Inside, 0);
    for (size_t i = 0; i < std::size(WINGMEN); ++i)
        place(WINGMEN[i], OVER_THE_ARMOUR + Vec3{(static_cast<float>(i) - 4.5f) * WINGMAN_SPACING, 0.0f, -60.0f});
    for (int settle = 0; settle < SETTLE_FRAMES; ++settle) {
        hold_the_player();
        clock_advance(FRAME_TIME);
        if (!app_step())
            return false;
    }
    return true;
}

// The flight is drawn at the row `resolution` of the display's resolutions, as the options screen would leave it.
bool start_battle(const std::string& options, i32 resolution = 0)
{
    clock_hold();
    if (!bench_start_game("Quelm -skipgui -nomovie -no_sound -mission:battle " + options))
        return false;
    game_options.resolution_index = resolution;
    display_choose_resolution();
    return app_step() && into_the_fight();
}

// Each frame's time by the wall clock, and the median and the 99th percentile of them as counters.
void timed_frames(benchmark::State& state, double frame_time)
{
    std::vector<double> frames;
    for (auto _ : state) {
        hold_the_player();
        clock_advance(frame_time);
        const Clock::time_point begun = Clock::now();
        const bool running = app_step();
        const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
        if (!running) {
            state.SkipWithError("the mission ended");
            break;
        }
    }
    std::ranges::sort(frames);
    state.counters["median"] = frames[frames.size() / 2];
    state.counters["p99"] = frames[frames.size() * 99 / 100];
}

void battle_cockpit(benchmark::State& state)
{
    const Cores cores(ONE_CORE);
    if (!start_battle("-dev:nul"))
        std::abort();
    timed_frames(state, FRAME_TIME);
    if (main_camera_object()->view_mode != ViewMode::Inside)
        state.SkipWithError("the view did not hold");
    bench_finish_game();
}

template <i32 RESOLUTION>
void battle_software(benchmark::State& state)
{
    const Cores cores(EIGHT_CORES);
    const sResolution& drawn = FLIGHT_RESOLUTIONS[RESOLUTION];
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    if (!start_battle(fmt::format("-vm:w,{},{},32", drawn.width, drawn.height), RESOLUTION))
        std::abort();
    timed_frames(state, FRAME_TIME);
    if (display_bounds().width != drawn.width || display_bounds().height != drawn.height)
        state.SkipWithError("the flight was drawn at another size");
    bench_finish_game();
    unsetenv("LIBGL_ALWAYS_SOFTWARE");
}

// Instant action's Bel list holds only the battle, so that its button flies it.
void offer_only_the_battle()
{
    bench_write_file(
        "gui/eng/iab_miss.dat",
        stoken_wrap_text("KR_Mission ( Battle battle 1 FULL_AREA 36000 0.9 world CLEAR MEDIUM 0 )", '1', '1'));
}

void click(int x, int y)
{
    point_at(x, y);
    clock_advance(FRAME_TIME);
    app_step();
    tap(MouseButton::Left);
}

bool click_region(std::string_view name)
{
    const sRegion* region = find_region(name);
    if (region)
        click(region->area.x + region->area.width / 2, region->area.y + region->area.height / 2);
    return region;
}

void click_to_flight(benchmark::State& state)
{
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    for (auto _ : state) {
        offer_only_the_battle();
        clock_hold();
        if (!bench_start_game("Quelm -nomovie -no_sound -vm:w,640,480,32") || !app_step())
            std::abort();
        if (!click_region("goinstact"))
            std::abort();
        for (int frame = 0; frame < 4; ++frame) {
            clock_advance(FRAME_TIME);
            app_step();
        }
        if (!click_region("flybel"))
            std::abort();
        const Clock::time_point clicked = Clock::now();
        while (!(game_get_mode() == GameMode::Flight && game_state.mission_live)) {
            clock_advance(FRAME_TIME);
            app_step();
        }
        clock_advance(FRAME_TIME);
        app_step();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - clicked).count());
        if (game_settings.mission_file != "battle.mis")
            state.SkipWithError("another mission was flown");
        bench_finish_game();
    }
    unsetenv("LIBGL_ALWAYS_SOFTWARE");
}

// In a process of its own, which no earlier benchmark has left memory in.
void battle_hour(benchmark::State& state)
{
    if (bench_run_alone(state, "battle_hour"))
        return;
    if (!start_battle("-dev:nul"))
        std::abort();
    double after_a_minute = 0;
    for (auto _ : state) {
        for (double played = 0; played < SIMULATED_HOUR; played += HOUR_FRAME_TIME) {
            hold_the_player();
            clock_advance(HOUR_FRAME_TIME);
            if (!app_step()) {
                state.SkipWithError(fmt::format("the mission ended after {:.0f} s", played).c_str());
                break;
            }
            if (after_a_minute == 0 && played >= FIRST_MINUTE)
                after_a_minute = resident_megabytes();
        }
    }
    const double after_an_hour = resident_megabytes();
    state.counters["resident"] = after_a_minute;
    state.counters["growth"] = after_an_hour / after_a_minute;
    bench_finish_game();
}

BENCHMARK(battle_cockpit)->Name("battle_cockpit")->UseManualTime()->Iterations(600);
BENCHMARK(battle_software<SMALL_RESOLUTION>)->Name("battle_software")->UseManualTime()->Iterations(300);
BENCHMARK(battle_software<LARGE_RESOLUTION>)->Name("battle_software_large")->UseManualTime()->Iterations(300);
BENCHMARK(click_to_flight)->Name("click_to_flight")->UseManualTime()->Iterations(1);
BENCHMARK(battle_hour)->Name("battle_hour")->Iterations(1)->Repetitions(1);

const Limit cockpit_median("The battle from the cockpit, one core: the median frame", "battle_cockpit/median", 4e-3);
const Limit cockpit_p99("The battle from the cockpit, one core: the 99th percentile", "battle_cockpit/p99", 8e-3);
const Limit software_rate("The battle at 640x480 in software on eight cores: a frame", "battle_software", 1.0 / 60);
const Limit large_software_rate("The battle at 1280x1024 in software on eight cores: a frame", "battle_software_large",
                                1.0 / 30);
const Limit fly_wait("From the click on fly to the first frame of the battle", "click_to_flight", 2.0);
const Limit memory("The battle's resident memory, without the OpenGL driver", "battle_hour/resident", 250,
                   LimitUnit::Megabytes);
const Limit memory_level("Its growth over an hour of play", "battle_hour/growth", 1.05, LimitUnit::Ratio);

}  // namespace
