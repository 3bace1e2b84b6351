// The campaign hub: the clock and its rate, the offered mission's briefing and the fly button, the hub's message, and
// the ways out of a campaign (quitting, the court martial, the campaign's end).
#include <algorithm>

#include <fmt/core.h>

#include "SDK/GEN/Base/TimeUnits.h"
#include "Shared/Token/Blocks.h"
#include "Source/Campaign/Briefing.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CrewCondition.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Reports.h"
#include "Source/Core/Settings.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/TextArea.h"
#include "Source/Screens/Campaign/CampaignHub.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/Maps/MissionPlan.h"
#include "Source/Screens/MissionLaunch.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr std::string_view POPUP = "popup1";
constexpr std::string_view QUIT_DIALOG = "quitcampdlg";
constexpr std::string_view FLIGHT_ROOM = "greenroom", CAMPAIGN_PLANNER_SCREEN = "cmissplan";
constexpr i32 HUB_OPEN_BRIEFING = 1;  // the briefing button's argument
constexpr std::string_view BRIEFING_TEXT = "chubbrief", RATE_FIELD = "chubrate", FLY_BUTTON = "chubfly";
constexpr std::string_view DEFAULT_ENVIRONMENT = "env_nrm.w";
constexpr i32 CREW_MISSING_STRING = 414, NO_HELICOPTER_STRING = 415, CREWS_ASLEEP_STRING = 417;

void close_popup(std::string_view name)
{
    handle_send(find_region_handle(name), CB_POPUP_EXIT, 0);
}

void forget_new_campaign_choices()
{
    if (sScreen* screen = obj_as<sScreen>(find_region_handle(NEW_CAMPAIGN_SCREEN), form_Screen))
        screen->first_entry_done = false;
}

// Its helicopters are all in the workshop: the mission's places for them fell to ones that cannot fly.
bool lead_flight_is_empty()
{
    const auto& flights = flight_roster.flights;
    return flights && !flights->empty() && flights->front().members.empty();
}

void show_rate()
{
    screens_set_text(RATE_FIELD, fmt::format("x{}", static_cast<i32>(campaign_get_time_rate())));
}

bool greenroom_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    update_campaign_hub_buttons();
    campaign_update_news_button();
    hub_show_briefing();
    show_rate();
    return entered;
}

void greenroom_update(sScreen& screen)
{
    campaign_hub_refresh();
    show_rate();
    set_region_flags_by_name(FLY_BUTTON, REGION_DISABLED, campaign_gui.current_mission == 0);
    form_send(screen, form_Screen, MSG_UPDATE);
}

// 1 from the hub's Fly leads to the flights room once every seat is filled; 0 from the room's own Fly flies.
void greenroom_fly(sScreen&, i32 argument)
{
    if (argument == 0) {
        campaign_fly_mission();
    } else if (argument == 1) {
        if (lead_flight_is_empty())
            campaign_show_popup(screens_string(NO_HELICOPTER_STRING));
        else if (!flight_roster_set_player())
            campaign_show_popup(
                screens_string(team_seats_wait_for_sleepers() ? CREWS_ASLEEP_STRING : CREW_MISSING_STRING));
        else
            screen_show_by_name(FLIGHT_ROOM);
    }
}

void greenroom_fast_time(sScreen&, i32 argument)
{
    campaign_set_time_rate(static_cast<u32>(argument));
    show_rate();
}

void greenroom_slow_time(sScreen&, i32) {}

// The quit question's "leave without saving": back to the screen before the hub, and out of Quelm when the question
// was asked on the way out.
void quit_without_saving()
{
    close_popup(QUIT_DIALOG);
    campaign_gui_reset();
    forget_new_campaign_choices();
    handle_send(gui_controller, CB_SHOW_LAST_SCREEN, 0);
    campaign_read_default_team();
    if (std::exchange(hub_state.leaving_quelm, false))
        handle_send(gui_controller, CB_QUIT_GAME, 1);
}

void greenroom_quit(sScreen&, i32 argument)
{
    switch (argument) {
    case 0:
    case QUIT_CAMPAIGN_AND_QUELM:
        hub_state.leaving_quelm = argument == QUIT_CAMPAIGN_AND_QUELM;
        handle_send(find_region_handle(QUIT_DIALOG), CB_POPUP_SHOW, 0);
        break;
    case 1:
        close_popup(QUIT_DIALOG);
        forget_new_campaign_choices();
        campaign_save_load_quitting();
        screen_show_by_name(SAVE_LOAD_SCREEN);
        break;
    case 2: quit_without_saving(); break;
    case 3:
        close_popup(COURT_MARTIAL_DIALOG);
        campaign_gui_reset();
        forget_new_campaign_choices();
        handle_send(find_region_handle(MAIN_MENU_SCREEN_NAME), CB_SCREEN_SHOW, 1);
        campaign_read_default_team();
        break;
    case 4:
        campaign_gui_reset();
        forget_new_campaign_choices();
        if (team_state.loaded)
            team_save(loaded_team());
        close_popup(CAMPAIGN_OVER_NOTICE);
        handle_send(find_region_handle(CAMPAIGN_END_SCREEN), CB_SCREEN_SHOW, 1);
        if (std::exchange(hub_state.end_movie, false))
            screens_request(GuiRequest::Movie);
        break;
    default: break;
    }
}

// The hub's briefing button: the planner, opened on the offered mission's briefing.
void greenroom_screen_specific(sScreen&, i32 argument)
{
    if (argument != HUB_OPEN_BRIEFING)
        return;
    missplan_open_on_briefing();
    screen_show_by_name(CAMPAIGN_PLANNER_SCREEN);
}

void greenroom_popup_exit(sScreen&, i32)
{
    campaign_set_state_word(false);
    handle_send(std::exchange(hub_state.popup, 0), CB_POPUP_EXIT, 0);
}

// The world's weather as the mission file names it, else the clear one.
std::string mission_weather(const std::string& path)
{
    const TokenFilePtr file = stoken_open(path);
    FixedText<32> weather{};
    bool found = false;
    if (TokenId enclosing; file && enter_next_block(*file, enclosing)) {
        read_blocks(*file, [&](TokenId id) {
            found = id == KR_Camp_Weather && read_value(*file, weather);
            return !found;
        });
    }
    return found && !weather.view().empty() ? std::string(weather.view()) : std::string(DEFAULT_ENVIRONMENT);
}

// Before the flight: the debriefing follows it from whichever screen it left.
void lead_into_debriefing()
{
    const sGuiController* controller = gui_get_controller();
    sScreen* from = controller ? obj_as<sScreen>(controller->current_screen, form_Screen) : nullptr;
    if (!from)
        return;
    hub_state.flown_from = from->handle;
    from->start_screen = find_region_handle(CAMPAIGN_DEBRIEF_SCREEN);
}

void set_campaign_launch(const sCampMission& mission, Area area)
{
    game_settings.mission_file = std::string(mission.name.view()) + ".mis";
    double time_of_day = camp_get_clock();
    while (time_of_day > SECONDS_PER_DAY)
        time_of_day -= SECONDS_PER_DAY;
    game_settings.time_of_day = static_cast<float>(time_of_day);
    game_settings.area = area;
    game_settings.world_file = std::string(area_world_file(area));
    game_settings.terrain_name = "FULL_AREA";
    game_settings.environment_file = mission_weather(data_path(game_settings.mission_file));
}

}  // namespace

void campaign_show_popup(std::string_view text)
{
    if (campaign_gui.popup_shown) {
        handle_send(std::exchange(hub_state.popup, 0), CB_POPUP_EXIT, 0);
        campaign_set_state_word(false);
    }
    const Handle popup = find_region_handle(POPUP);
    if (!popup)
        return;
    hub_state.popup = popup;
    screens_set_text(POPUP, text);
    handle_send(popup, CB_POPUP_SHOW, 0);
    campaign_set_state_word(true);
}

bool campaign_fly_mission()
{
    const sCampMission* mission = campaign_get_current_mission_record();
    if (!mission)
        return false;
    const u32 area = campaign_get_area();
    if (area != static_cast<u32>(Area::Bel) && area != static_cast<u32>(Area::Taj)) {
        app_error_box("campaign area is not BEL or TAJ");
        return false;
    }
    // The flights room greys its Fly until the crews pass their check; the check also chooses the player.
    if (!flight_roster_set_player()) {
        campaign_show_popup(screens_string(CREW_MISSING_STRING));
        return false;
    }
    set_campaign_launch(*mission, static_cast<Area>(area));
    lead_into_debriefing();
    screens_request(GuiRequest::Flight);
    campaign_gui.fly_pending = true;
    return true;
}

void hub_show_briefing()
{
    sTextArea* text = obj_as<sTextArea>(find_region_handle(BRIEFING_TEXT), form_TextArea);
    if (!text)
        return;
    const bool offered = campaign_gui.current_mission != 0;
    obj_send(*text, MSG_SET_TEXT, offered ? briefings.campaign.c_str() : nullptr);
}

// The hub's debriefing link lasts one flight: after a movie the hub is shown as it is.
void campaign_debriefing_reached()
{
    if (sScreen* from = obj_as<sScreen>(std::exchange(hub_state.flown_from, 0), form_Screen))
        from->start_screen = 0;
}

void campaign_read_default_team()
{
    team_load_default();
}

bool greenroom_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Greenroom, "Screen_Greenroom", form_Screen,
               {method<greenroom_enter>(MSG_SCREEN_ENTER), method<greenroom_update>(MSG_UPDATE),
                method<greenroom_fly>(CB_FLY_MISSION), method<greenroom_slow_time>(CB_SLOW_TIME),
                method<greenroom_fast_time>(CB_FAST_TIME), method<greenroom_quit>(CB_QUIT_CAMPAIGN),
                method<greenroom_popup_exit>(CB_POPUP_EXIT), method<greenroom_screen_specific>(CB_SCREEN_SPECIFIC)})
           && campaign_screens_connect();
}

void greenroom_tidy()
{
    hub_state = {};
}
