// The main menu: the first screen of the front end. Its buttons lead to other screens by their descriptions; the
// credits button alone has code, which ends the front end for the final credits.
#include "Source/App/MovieMode.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Screens.h"

namespace {

constexpr std::string_view CREDITS_BUTTON = "gocredits";

void main_menu_inform(sScreen&, Handle region, GuiNotice notice)
{
    if (notice != GuiNotice::ButtonPressed || !screens_region_is(region, CREDITS_BUTTON))
        return;
    movie_select(Movie::FinalCredits);
    screens_request(GuiRequest::Movie);
}

}  // namespace

bool main_menu_register()
{
    return screen_register()
           && form_define<sScreen>(form_Screen_Main_Menu, "Screen_Main_Menu", form_Screen,
                                   {method<main_menu_inform>(CB_INFORM_SCREEN)});
}
