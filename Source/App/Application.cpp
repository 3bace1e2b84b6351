// The game's side of the application shell.
#include "Source/App/Application.h"

#include "SDK/GEN/Shell/Activity.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Frame.h"
#include "Source/App/EditorFrame.h"
#include "Source/App/FlightMode.h"
#include "Source/App/FrameRender.h"
#include "Source/App/GameOptions.h"
#include "Source/App/Modes.h"
#include "Source/App/MovieMode.h"
#include "Source/App/StartUp.h"
#include "Source/Cockpit/Mfd.h"
#include "Source/Controls/Controls.h"
#include "Source/Core/ForceFeedback.h"
#include "Source/Editor/EditorMode.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Mouse.h"
#include "Source/Network/Session.h"
#include "Source/Screens/Network/StatusDialog.h"

namespace {

constexpr std::string_view GAME_NAME = "Skelvane";
constexpr size_t GAME_HEAP_SIZE = 60 << 20;

bool app_window_placement(sWindowSetup& setup)
{
    const sScreenMode screen = window_screen_mode();
    setup.width = display_options.width;
    setup.height = display_options.height;
    setup.x = screen.width / 2 - setup.width / 2;
    setup.y = screen.height / 2 - setup.height / 2;
    setup.title = GAME_NAME;
    return true;
}

// No frames run while the application is inactive, so the last one is shown again.
bool app_paint_hook(const sWindowEvent&)
{
    if (!app_is_active() && display_get_mode())
        render_present();
    return true;
}

void app_on_activate(bool active)
{
    if (game_get_mode() == GameMode::Movie)
        movie_set_active(active);
    if (active && ff_enabled)
        ff_reactivate();
}

bool app_input_hook(const sWindowEvent& event)
{
    if (game_get_mode() == GameMode::Movie && event.kind == EventKind::KeyDown && !event.repeat) {
        movie_leave();  // any key, which goes no further
        return true;
    }
    if (game_get_mode() == GameMode::Editor)
        return editor_forward_window_message(event);
    if (game_get_mode() == GameMode::NetSession && event.kind == EventKind::KeyDown && !event.repeat
        && net_status_dialog_proc(event.key))
        return true;
    chat_line_window_hook(event);
    return game_get_mode() == GameMode::FrontEnd && gui_controller && gui_mouse_message(event);
}

}  // namespace

void app_describe(sAppDescriptor& descriptor)
{
    descriptor.name = GAME_NAME;
    descriptor.options_help = "\nApplication Options\n\t-appstop\t\t= enable application error output\n";
    descriptor.allow_multiple_instances = true;
    descriptor.heap_size = GAME_HEAP_SIZE;
    descriptor.splash_bitmap = "splash.bmp";
    descriptor.splash_text = GAME_NAME;
    descriptor.on_before_window = game_cmdline;
    descriptor.on_after_window = game_init;
    descriptor.on_after_loop = game_tidy;
    descriptor.on_window_setup = app_window_placement;
    descriptor.on_paint = app_paint_hook;
    descriptor.on_activate = app_on_activate;
    descriptor.on_message_first = app_input_hook;
    editor_mode_connect();
    control_mode_hooks = {game_has_mode, game_request_mode, game_set_paused, movie_leave};
    mfd_world_pass = render_world_pass;
    descriptor.keep_running = net_is_open;
    game_request_mode(FIRST_MODE);
}

sVersionInfo app_get_version_info()
{
    return {QUELM_VERSION_MAJOR, QUELM_VERSION_MINOR, QUELM_VERSION_PATCH, 0};
}
