// The application's main window: making it, sizing it, and handing out its events.
#include "SDK/GEN/Shell/AppWindow.h"

#include <utility>

#include "Platform/Instance.h"
#include "Platform/Window.h"
#include "SDK/GEN/Shell/Activity.h"
#include "SDK/GEN/Shell/App.h"

namespace {

constexpr sSize DEFAULT_SIZE = {640, 480};
constexpr sSize SMALL_SCREEN_SIZE = {512, 384};
constexpr int MARGIN_SHARE = 3;  // a third of the free space lies left of the window, and a third above it

struct sAppWindow {
    bool exists = false;
    sSize client = {};  // as last asked for; the user may have dragged it to another since
    sSize placed = {};  // the size that the window took when it was last given one
} app_window;

sWindowSetup default_setup(std::string_view name)
{
    const sScreenMode screen = window_screen_mode();
    const sSize size = screen.width > DEFAULT_SIZE.width ? DEFAULT_SIZE : SMALL_SCREEN_SIZE;
    return {.x = (screen.width - size.width) / MARGIN_SHARE,
            .y = (screen.height - size.height) / MARGIN_SHARE,
            .width = size.width,
            .height = size.height,
            .title = name};
}

bool taken_by(WindowHook hook, const sWindowEvent& event)
{
    return hook && hook(event);
}

// True when the event goes no further.
bool handle_event(const sWindowEvent& event)
{
    switch (event.kind) {
    case EventKind::Close: app.quit = true; return true;
    case EventKind::FocusGained:
    case EventKind::FocusLost: app_set_focused(event.kind == EventKind::FocusGained); return false;
    case EventKind::Minimised:
    case EventKind::Restored: app_set_minimised(event.kind == EventKind::Minimised); return false;
    case EventKind::Moved:
    case EventKind::Resized: return taken_by(hook_window_pos_changed, event);
    case EventKind::Exposed: return taken_by(app.on_paint, event);
    case EventKind::Character: return taken_by(hook_char, event);
    case EventKind::DisplayChanged:
        if (app.on_display_change)
            app.on_display_change(window_screen_mode());
        return app.on_display_change != nullptr;
    default: return false;
    }
}

}  // namespace

bool app_window_create(std::string_view name, bool (*on_window_setup)(sWindowSetup& setup))
{
    if (app_window.exists)
        return false;
    sWindowSetup setup = default_setup(name);
    if (on_window_setup && !on_window_setup(setup))
        return false;
    if (!window_open(setup.title, {setup.x, setup.y, setup.width, setup.height}, setup.full_screen))
        return false;
    app_window = {.exists = true, .client = {setup.width, setup.height}, .placed = window_size()};
    app_activity_start({.show_cursor = setup.show_cursor, .run_inactive = setup.run_inactive});
    return true;
}

void app_window_destroy()
{
    window_close();
    app_window = {};
}

void app_window_set_full_screen(bool full_screen, int width, int height)
{
    window_set_full_screen(full_screen);
    app_window_set_client_size(width, height);
}

// The game sets its mode afresh at every change of scene, which must not undo the user's own sizing of the window: a
// window that is no longer the size that it was given has been sized by the user, and keeps that size.
void app_window_set_client_size(int width, int height)
{
    const sSize size = {width, height};
    window_set_picture_size(size);
    if (window_is_full_screen() || std::exchange(app_window.client, size) == size || window_size() != app_window.placed)
        return;
    window_set_size(size);
    app_window.placed = window_size();
}

bool app_single_instance(std::string_view name)
{
    return !instance_claim(name);
}

void app_window_proc(const sWindowEvent& event)
{
    if (!taken_by(app.on_message_first, event) && !handle_event(event) && app.on_message_last)
        app.on_message_last(event);
}

void app_pump_messages()
{
    if (instance_was_called())
        window_raise();
    while (const std::optional<sWindowEvent> event = window_poll_event())
        app_window_proc(*event);
}
