// The main menu: the first screen of the front end. Its buttons lead to other screens by their descriptions; the
// credits button alone has code, which ends the front end for the final credits. The bar's way here from a running
// campaign asks first, on the hub, whether to save and leave it.
#include "Source/Campaign/Campaign.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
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

// A campaign left for the main menu without its question would go on running under every other screen, which would
// then take themselves for the campaign's own.
void main_menu_show(sScreen& screen, i32 argument)
{
    if (!campaign_is_active() || campaign_save_load_is_quitting()) {
        form_send(screen, form_Screen, CB_SCREEN_SHOW, argument);
        return;
    }
    screen_show_by_name(HUB_SCREEN);
    handle_send(find_region_handle(HUB_SCREEN), CB_QUIT_CAMPAIGN, 0);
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
           && form_define<sScreen>(form_Screen_Main_Menu, "Screen_Main_Menu", form_Screen,
                                   {method<main_menu_enter>(MSG_SCREEN_ENTER), method<main_menu_show>(CB_SCREEN_SHOW),
                                    method<main_menu_inform>(CB_INFORM_SCREEN)});
}
