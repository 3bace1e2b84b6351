// Whether the application is active.
#include "SDK/GEN/Shell/Activity.h"

#include <utility>

#include "Platform/Window.h"
#include "SDK/GEN/Shell/App.h"
#include "SDK/GEN/Shell/FrameClock.h"

namespace {

struct sActivity {
    sActivityOptions options = {};
    bool active = true;
    bool window_active = true;
    bool minimised = false;
    bool cursor_mode = false;
    int suspend_count = 0;  // the reasons to be inactive
} activity;

bool runs_without_focus()
{
    return !activity.window_active && activity.options.run_inactive;
}

void apply_cursor_rule()
{
    window_show_cursor(!activity.active || !activity.window_active || activity.options.show_cursor);
}

void update_cursor(bool resumed)
{
    apply_cursor_rule();
    if (hook_cursor_shown)
        hook_cursor_shown(resumed);
}

void set_active(bool active)
{
    if (std::exchange(activity.active, active) == active)
        return;
    frame_clock_pause(!active);
    if (hook_activity)
        hook_activity(active);
    if (!active && hook_suspend)
        hook_suspend();
    if (app.on_activate)
        app.on_activate(active);
}

// The lack of focus may be the one reason that is left, and then it may not count.
void follow_reasons()
{
    set_active(activity.suspend_count == 0 || (activity.suspend_count == 1 && runs_without_focus()));
}

}  // namespace

void app_activity_start(sActivityOptions options)
{
    activity = {options};
    apply_cursor_rule();
}

bool app_is_active()
{
    return activity.active;
}

void app_activity_change(bool resume)
{
    if (resume && activity.suspend_count == 0)
        return;
    activity.suspend_count += resume ? -1 : 1;
    follow_reasons();
    if (activity.suspend_count == (resume ? 0 : 1))
        update_cursor(resume);
}

void app_set_focused(bool focused)
{
    if (std::exchange(activity.window_active, focused) != focused)
        app_activity_change(focused);
}

void app_set_minimised(bool minimised)
{
    if (std::exchange(activity.minimised, minimised) != minimised)
        app_activity_change(!minimised);
}

void app_set_cursor_mode(bool system_cursor)
{
    if (std::exchange(activity.cursor_mode, system_cursor) != system_cursor)
        app_activity_change(!system_cursor);
}
