// The application shell.
#include "SDK/GEN/Shell/App.h"

#include <utility>

#include "Platform/Clock.h"
#include "Platform/Gpu/Gpu.h"
#include "Platform/Splash.h"
#include "SDK/GEN/Base/Errors.h"
#include "SDK/GEN/Memman/Memman.h"
#include "SDK/GEN/Shell/Activity.h"
#include "SDK/GEN/Shell/CommandLine.h"
#include "SDK/GEN/Shell/DisplayOptions.h"
#include "SDK/GEN/Shell/FrameClock.h"

namespace {

struct sShell {
    sHeap* main_heap = nullptr;
    bool first_frame = true;
} shell;

void call(void (*callback)())
{
    if (callback)
        callback();
}

bool refuse(int exit_code)
{
    if (app.exit_code == 0)
        app.exit_code = exit_code;
    return false;
}

bool start_phase(AppPhase phase, bool (*callback)())
{
    app.phase = phase;
    return !callback || callback() || refuse(EXIT_START_REFUSED);
}

void end_phase(AppPhase phase, void (*callback)())
{
    app.phase = phase;
    call(callback);
}

bool create_main_heap()
{
    if (!mem_init())
        return false;
    shell.main_heap = mem_create_heap(nullptr, app.heap_size);
    if (!shell.main_heap)
        mem_tidyup();
    return shell.main_heap != nullptr;
}

void destroy_main_heap()
{
    mem_destroy_heap(std::exchange(shell.main_heap, nullptr));
    mem_tidyup();
}

bool create_window()
{
    app.phase = AppPhase::Window;
    if (!app_window_create(app.name, app.on_window_setup))
        return refuse(EXIT_NO_WINDOW);
    splash_destroy();
    return true;
}

void run_frame()
{
    engine_failed_file.clear();  // a failure belongs to the frame in which it was met
    if (std::exchange(shell.first_frame, false))
        frame_clock_first();
    else
        frame_clock_step();
    call(app.on_frame);
}

}  // namespace

bool app_start(AppDescribe describe, std::string command_line)
{
    app = {};
    shell = {};
    display_options = {};
    cmdline_set(std::move(command_line));
    describe(app);
    if (app.parse_cmdline)
        cmdline_parse(app_cmdline_option);
    if (!app.allow_multiple_instances && app_single_instance(app.name))
        return refuse(EXIT_OTHER_INSTANCE);

    splash_create(app.splash_bitmap, app.splash_text);  // the program can do without
    if (!create_main_heap())
        return refuse(EXIT_NO_HEAP);
    if (!start_phase(AppPhase::BeforeWindow, app.on_before_window) || !create_window()
        || !start_phase(AppPhase::AfterWindow, app.on_after_window))
        return false;
    app.phase = AppPhase::Loop;
    return true;
}

bool app_step()
{
    if (app.phase != AppPhase::Loop || app.quit)
        return false;
    app_pump_messages();
    call(hook_idle);
    if (app_is_active() || (app.keep_running && app.keep_running()))
        run_frame();
    return !app.quit;
}

// Each phase that was reached has its counterpart.
int app_finish()
{
    const AppPhase reached = app.phase;
    if (reached >= AppPhase::Loop)
        end_phase(AppPhase::AfterLoop, app.on_after_loop);
    if (reached >= AppPhase::AfterWindow)
        end_phase(AppPhase::Closing, app_window_destroy);
    if (reached >= AppPhase::Window)
        end_phase(AppPhase::AfterClosing, app.on_after_window_destroyed);
    splash_destroy();
    if (reached >= AppPhase::BeforeWindow) {
        end_phase(AppPhase::Exit, destroy_main_heap);
        call(app.on_exit);
    }
    return app.exit_code;
}

// A picture that stands still costs nothing to show again, so the loop waits for the user, and answers at once.
void app_pace_frame()
{
    if (!app_is_active() && !(app.keep_running && app.keep_running()))
        return window_wait_event();
    if (gpu_picture_still() && window_wait_event_for(clock_frame_wait_left()))
        return clock_pace_answer();
    clock_pace_frame();
}

int app_main(AppDescribe describe, std::string command_line)
{
    app_start(describe, std::move(command_line));
    while (app_step())
        app_pace_frame();
    return app_finish();
}
