#include "Source/App/StartUp.h"

#include "Platform/Messages.h"
#include "SDK/Engine/Engine.h"
#include "SDK/GEN/Base/Module.h"
#include "SDK/Render/Draw2d/Font.h"
#include "SDK/Render/Draw2d/SegmentFont.h"
#include "Source/App/DisplaySetup.h"
#include "Source/App/StartUpPicture.h"

namespace {

// 5 by 7 pixels, 2 apart, at 640 by 480.
void set_text_metrics(const sDisplayMode& mode)
{
    draw2d_debug_font_init(mode.width / 128, mode.height * 7 / 480, mode.width / 320);
}

bool open_display()
{
    if (!display_apply_mode()) {
        message_show("Error", "The display cannot be opened. The game needs OpenGL 3.3 and its own files.");
        return false;
    }
    set_text_metrics(*display_current_mode());
    show_startup_picture();
    return true;
}

constexpr sModuleStep STEPS[] = {
    {mem_module_init, mem_module_tidyup},
    {engine_base_init, engine_base_tidyup},
    {engine_init, engine_tidyup},
    {media_driver_init, media_driver_tidyup},
    {input_module_init, input_module_tidyup},
    {app_engine_init, app_engine_tidyup},
    {font_class_init, font_class_tidyup},
    {open_display, game_display_close},
};
constinit CountedModule game(STEPS);

}  // namespace

bool game_init()
{
    return game.init();
}

void game_tidy()
{
    game.tidyup();
}
