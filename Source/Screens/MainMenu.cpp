// The main menu: the first screen of the front end. Its buttons lead to other screens by their descriptions; the
// credits button alone has code, which ends the front end for the final credits.
#include "Source/Screens/Movies.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Screens.h"

namespace {

constexpr std::string_view CREDITS_BUTTON = "gocredits";
constexpr std::string_view PLAY_BUTTONS[] = {"gotrain", "goinstact", "gocamp", "gonetwork"};

bool main_menu_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    for (const std::string_view name : PLAY_BUTTONS)
        set_region_flags_by_name(name, REGION_DISABLED, false);
    return entered;
}

void main_menu_inform(sScreen&, Handle region, GuiNotice notice)
{
    if (notice != GuiNotice::ButtonPressed || !screens_region_is(region, CREDITS_BUTTON))
        return;
    movie_select(Movie::FinalCredits);
    screens_request(GuiRequest::Movie);
}

}  // namespace

void main_menu_grey_buttons()
{
    for (const std::string_view name : PLAY_BUTTONS)
        set_region_flags_by_name(name, REGION_DISABLED, true);
}

bool main_menu_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Main_Menu, "Screen_Main_Menu", form_Screen,
               {method<main_menu_enter>(MSG_SCREEN_ENTER), method<main_menu_inform>(CB_INFORM_SCREEN)});
}
