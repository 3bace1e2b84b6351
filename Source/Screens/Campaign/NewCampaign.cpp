// The new campaign: its area, the two management switches and the team; creating it plays the area's opening movie
// and leaves the player on the hub.
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Settings.h"
#include "Source/Gui/Toggle.h"
#include "Source/Screens/Campaign/CampaignHub.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/Movies.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Team/TeamScreens.h"

namespace {

constexpr std::string_view AREA_NAME = "cnareaname", AREA_UP = "cnareaup", AREA_DOWN = "cnareadn";
constexpr std::string_view MAINTENANCE_SWITCH = "cnmtnbut", TEAM_SWITCH = "cnteambut";
constexpr std::string_view CHOOSE_TEAM = "cnselteambut", TEAM_NAME = "cnthisteam", CREATE = "cncreatecamp";
constexpr std::string_view TEAM_SCREEN = "teamman";
constexpr std::string_view STABLE_FILE = "heli.dat";
constexpr i32 BEL_STRING = 19, TAJ_STRING = 20;

void show_area()
{
    const u32 area = campaign_get_area();
    if (area == 1 || area == 2)
        screens_set_text(AREA_NAME, screens_string(area == 1 ? BEL_STRING : TAJ_STRING));
}

u32 switch_state(Handle region)
{
    const sOnOff* button = obj_as<sOnOff>(region, form_OnOff);
    return button ? button->state : 0;
}

bool new_campaign_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    campaign_gui_start();
    if (!screen.first_entry_done) {
        screen.first_entry_done = true;
        campaign_set_area(static_cast<u32>(game_settings.game_theatre.value_or(2)));
        campaign_set_maintenance_mode(true);
        campaign_set_team_mode(true);
    }
    handle_send(find_region_handle(MAINTENANCE_SWITCH), MSG_ONOFF_SET_STATE, campaign_get_maintenance_mode() ? 0 : 1);
    handle_send(find_region_handle(TEAM_SWITCH), MSG_ONOFF_SET_STATE, campaign_get_team_mode() ? 1 : 0);
    show_area();
    set_region_flags_by_name(CREATE, REGION_DISABLED, !team_state.loaded);
    // The team as the team screens show it: its display name, in capitals.
    screens_set_text(TEAM_NAME, team_state.loaded ? team_screens_upper(loaded_team().title.view()) : std::string());
    return entered;
}

void new_campaign_inform(sScreen&, Handle region, GuiNotice notice)
{
    if (notice == GuiNotice::ButtonPressed) {
        if (screens_region_is(region, AREA_UP) || screens_region_is(region, AREA_DOWN)) {
            campaign_set_area(campaign_get_area() == 1 ? 2 : 1);
            show_area();
        } else if (screens_region_is(region, CHOOSE_TEAM)) {
            // The team screens lead back here once the team is chosen.
            team_screens_return_to_new_campaign = false;
            screen_show_by_name(TEAM_SCREEN);
        }
    } else if (notice == GuiNotice::ToggleSet) {
        if (screens_region_is(region, MAINTENANCE_SWITCH))
            campaign_set_maintenance_mode(switch_state(region) == 0);
        else if (screens_region_is(region, TEAM_SWITCH))
            campaign_set_team_mode(switch_state(region) != 0);
    }
}

// The campaign becomes active only once its files stand, so that an ended one is not kept aside as if it still ran;
// the stable then starts from the game's six helicopters, not from the last campaign's, and draws its loadouts from
// the new stock. False, reported, when a file refuses it.
bool start_campaign(i32 area)
{
    if (!camp_new(area))
        return false;
    campaign_gui_fresh_hub();  // nothing of an earlier campaign's flight or offer
    if (!campaign_is_active())
        set_campaign_active(true);
    if (heli_roster_read(STABLE_FILE, ""))
        return true;
    game_state.campaign_active = false;
    return false;
}

void new_campaign_create(sScreen&, i32)
{
    if (!team_state.loaded)
        return;
    const auto area = static_cast<i32>(campaign_get_area());
    if (!start_campaign(area)) {
        screens_popup(CAMPAIGN_NOTICE, screens_string(CAMPAIGN_CANNOT_START_STRING));
        return;
    }
    screen_show_by_name(HUB_SCREEN);
    movie_select_campaign(area == static_cast<i32>(Area::Taj) ? CAMP_MOVIE_TAJ_OPENING : CAMP_MOVIE_BEL_OPENING);
    screens_request(GuiRequest::Movie);
}

}  // namespace

bool new_campaign_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_New_Campaign, "Screen_New_Campaign", form_Screen,
               {method<new_campaign_enter>(MSG_SCREEN_ENTER), method<new_campaign_inform>(CB_INFORM_SCREEN),
                method<new_campaign_create>(CB_LOAD_CAMPAIGN)});
}
