#include "Source/App/Application.h"

#include "SDK/GEN/Shell/DisplayOptions.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Frame.h"
#include "Source/App/StartUp.h"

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

// The back buffer keeps its picture, so the window is whole again even while no frames are drawn.
bool app_paint_hook(const sWindowEvent&)
{
    if (display_current_mode())
        render_present();
    return true;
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
    descriptor.on_after_window = game_init;
    descriptor.on_after_loop = game_tidy;
    descriptor.on_window_setup = app_window_placement;
    descriptor.on_paint = app_paint_hook;
}
