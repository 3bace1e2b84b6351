// The hub's refresh, once a GUI frame while a campaign screen is up: after a flight the clock is wound on; then the
// clock runs by the frame's time and the chosen rate, the open mission is offered and warned of, a lapse is handled,
// the court martial and the campaign's end are raised, and the crews tire and rest.
#include <algorithm>
#include <cmath>

#include "Platform/Text.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Campaign/Briefing.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/Crew.h"
#include "Source/Campaign/CrewCondition.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Options.h"
#include "Source/Core/Reports.h"
#include "Source/Core/Settings.h"
#include "Source/Gui/Controller.h"
#include "Source/Mission/CombatRecord.h"
#include "Source/Screens/Campaign/CampaignHub.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/Movies.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr double LONGEST_FRAME = 5.0;        // seconds of real time that one refresh takes at most
constexpr double WARNING_AHEAD = 120.0;      // seconds before the deadline
constexpr double WIND_ON_PAST_END = 1800.0;  // after a flight, past the window's end
constexpr std::ptrdiff_t HELIS_OUT_FOR_COURT_MARTIAL = 5;
constexpr std::ptrdiff_t CREW_OUT_FOR_COURT_MARTIAL = 13;
constexpr i32 LAPSED_STRING = 3, OFFERED_STRING = 4, WARNING_STRING = 5, RESCUE_OFFERED_STRING = 153;
constexpr i32 COURT_MARTIAL_STRING = 324, HELIS_LOST_STRING = 325, CREWS_LOST_STRING = 326, LAPSE_STRING = 327;
constexpr i32 TIRED_CREWS_STRING = 9;
constexpr size_t TIRED_NAMES_SHOWN = 2;      // the notice's four short lines hold no more
constexpr float TIRED_CREW_FITNESS = 25.0f;  // alertness: some hours before he drops asleep where he stands
constexpr size_t TAJ_WON_UNLOCK = 1, BEL_WON_UNLOCK = 2;  // the hidden options that a won campaign gives

// After a flight: the clock runs on past the flown mission's window, whose end is read before the clock runs, as the
// steps free the mission.
void wind_on_after_flight()
{
    campaign_gui.time_rate = CAMP_RATE_NORMAL;
    if (const sCampMission* flown = campaign_get_current_mission_record())
        camp_wind_on(std::min(flown->end_time + WIND_ON_PAST_END, CAMP_CLOCK_LIMIT));
    campaign_gui.current_mission = 0;
    campaign_gui.mission_offered = false;
    campaign_gui.warning_shown = false;
    campaign_hub_buttons_set(false);
}

// The fast clock stops just past the warning point and the deadline, so that neither is passed unseen.
double campaign_step(double real_seconds)
{
    const double rate = campaign_gui.time_rate;
    if (rate == CAMP_RATE_NORMAL)
        return real_seconds;
    double step = rate * real_seconds;
    const double clock = camp_get_clock(), deadline = campaign_gui.mission_deadline;
    if (clock < deadline - WARNING_AHEAD && clock + step > deadline - WARNING_AHEAD)
        step = deadline - WARNING_AHEAD - clock + 1.0;
    else if (clock < deadline && clock + step > deadline)
        step = deadline - clock + 1.0;
    return step;
}

bool heli_out_of_action(const sFlightMember& member)
{
    return member.damage_score == HeliFitness::NotCapable || member.state != StableState::Available;
}

// Missing, killed or resting; a place that nobody fills is vacant as well.
bool crew_out_of_action(const sCrewRecord& crew)
{
    return crew_is_empty_place(crew) || crew.missing != 0 || crew.killed != 0 || crew.rest_until != 0;
}

void court_martial(i32 reason)
{
    campaign_gui.time_rate = CAMP_RATE_NORMAL;
    const std::string text = std::string(screens_string(COURT_MARTIAL_STRING)) + std::string(screens_string(reason));
    screens_set_text(COURT_MARTIAL_DIALOG, text);
    handle_send(find_region_handle(COURT_MARTIAL_DIALOG), CB_POPUP_SHOW, 0);
    campaign_gui.court_martial_shown = true;
}

// 0 when the force may fly on; else the reason's string.
i32 force_exhausted()
{
    if (get_counter(CAMP_MIA_COUNTER) != 0 || campaign_court_martial_disabled())
        return 0;
    if (std::ranges::count_if(flight_roster.stable, heli_out_of_action) >= HELIS_OUT_FOR_COURT_MARTIAL)
        return HELIS_LOST_STRING;
    if (team_state.loaded
        && std::ranges::count_if(loaded_team().crews, crew_out_of_action) >= CREW_OUT_FOR_COURT_MARTIAL)
        return CREWS_LOST_STRING;
    return 0;
}

void offer_mission()
{
    campaign_gui.mission_offered = true;
    campaign_gui.time_rate = CAMP_RATE_NORMAL;
    campaign_hub_buttons_set(true);
    campaign_show_popup(screens_string(get_counter(CAMP_MIA_COUNTER) != 0 ? RESCUE_OFFERED_STRING : OFFERED_STRING));
    campaign_select_mission();
    const sCampMission* mission = campaign_get_current_mission_record();
    campaign_gui.mission_deadline = mission ? mission->end_time : 0.0;
    if (mission)
        load_briefing_text(data_path(mission->name.view()) + ".brf", mission->text_chunks);
    hub_show_briefing();
}

// The missing are lost for good: their places fall vacant.
void strike_missing_crews()
{
    for (sCrewRecord& crew : loaded_team().crews) {
        if (crew.missing != 0) {
            crew.missing = 0;
            crew.killed = 1;
        }
    }
    set_counter(CAMP_MIA_COUNTER, 0);
}

enum class Closed { Flown, Lapsed, CourtMartial };

// The offered mission closed: flown, or left to lapse, which is told or brings the court martial.
Closed offered_mission_closed()
{
    campaign_gui.mission_offered = false;
    campaign_hub_buttons_set(false);
    campaign_gui.time_rate = CAMP_RATE_NORMAL;
    campaign_gui.current_mission = 0;
    hub_show_briefing();  // orders that are gone leave the hub's page of orders empty
    if (combat_record.last_mission == combat_record.priority_mission)
        return Closed::Flown;
    if (get_counter(CAMP_MIA_COUNTER) == 0 && !campaign_court_martial_disabled()) {
        court_martial(LAPSE_STRING);
        return Closed::CourtMartial;
    }
    campaign_show_popup(screens_string(LAPSED_STRING));
    campaign_gui.missing_popup_shown = true;
    if (get_counter(CAMP_MIA_COUNTER) != 0)
        strike_missing_crews();
    return Closed::Lapsed;
}

// By a final mission, which chose the movie and the text as it came, or because no mission is left.
void end_of_campaign()
{
    campaign_gui.time_rate = CAMP_RATE_NORMAL;
    if (!campaign.ended)
        camp_choose_end();
    const bool won = get_counter(CAMP_END_VIDEO_COUNTER) == 1;
    if (won)
        game_options.hidden_unlock[campaign.area == static_cast<i32>(Area::Taj) ? TAJ_WON_UNLOCK : BEL_WON_UNLOCK] =
            true;
    movie_select_campaign(static_cast<u32>(campaign.end_movie));
    hub_state.end_text = campaign.end_text_file;
    hub_state.end_movie = campaign.end_movie != 0;
    // The notice holds the clock until the player has read it; its answer ends the campaign. Without it the end
    // follows at once.
    const Handle notice = find_region_handle(CAMPAIGN_OVER_NOTICE);
    if (notice) {
        campaign_gui.popup_shown = true;
        handle_send(notice, CB_POPUP_SHOW, 0);
    } else {
        handle_send(find_region_handle(HUB_SCREEN), CB_QUIT_CAMPAIGN, 4);
    }
}

void warn_before_deadline()
{
    if (campaign_get_current_mission() == 0) {
        campaign_gui.warning_shown = false;
        campaign_gui.missing_popup_shown = false;
        return;
    }
    if (!campaign_gui.warning_shown && camp_get_clock() > campaign_gui.mission_deadline - WARNING_AHEAD) {
        campaign_gui.warning_shown = true;
        campaign_show_popup(screens_string(WARNING_STRING));
        campaign_gui.time_rate = CAMP_RATE_NORMAL;
    }
}

bool tired_and_awake(const sCrewRecord& crew)
{
    return crew_is_at_hand(crew) && !crew_is_asleep(crew) && crew.fitness < TIRED_CREW_FITNESS;
}

// The notice with the first few names, and "..." for the others.
std::string tired_crews_notice()
{
    std::string notice(screens_string(TIRED_CREWS_STRING));
    size_t count = 0;
    for (const sCrewRecord& crew : loaded_team().crews) {
        if (tired_and_awake(crew) && ++count <= TIRED_NAMES_SHOWN)
            notice += (count == 1 ? " " : ", ") + upper_case(crew.name.view());
    }
    return count > TIRED_NAMES_SHOWN ? notice + "..." : notice + ".";
}

// At the fast clock the crews would tire through a day and drop asleep between two frames, before the player could
// send them to rest: the clock stops, with a word that names them, when the first of them grows tired, once until all
// are rested.
void warn_of_tired_crews()
{
    if (!std::ranges::any_of(loaded_team().crews, tired_and_awake)) {
        hub_state.tired_crews_told = false;
    } else if (!hub_state.tired_crews_told && campaign_gui.time_rate != CAMP_RATE_NORMAL) {
        hub_state.tired_crews_told = true;
        campaign_gui.time_rate = CAMP_RATE_NORMAL;
        campaign_show_popup(tired_crews_notice());
    }
}

void refresh_crews()
{
    if (!campaign_gui.team_mode) {
        team_condition_refresh(false, camp_get_clock());
        return;
    }
    if (!team_state.loaded)
        return;
    if (team_condition_refresh(true, camp_get_clock()).off_flight)
        update_campaign_hub_buttons();
    warn_of_tired_crews();
}

// The missions open now, and what the hub does about them.
void follow_missions()
{
    const i32 open = camp_find_available_missions();
    if (open > 1)
        app_error_box("mission availability: can only handle one mission, but got <{}>", open);
    // The mission on offer closed, perhaps unflown while another opened: a lapse counts before the newcomer is offered,
    // and the newcomer waits for a later refresh, once the player has read of the lapse.
    if (campaign_gui.mission_offered && !camp_mission_is_open(static_cast<i32>(campaign_get_current_mission()))
        && offered_mission_closed() != Closed::Flown)
        return;
    if (open >= 1) {
        if (const i32 reason = force_exhausted()) {
            court_martial(reason);
            return;
        }
        if (!campaign_gui.mission_offered)
            offer_mission();
    } else {
        campaign_gui.current_mission = 0;
    }
}

}  // namespace

void campaign_hub_refresh()
{
    // The front end is about to give way to the flight or a movie: the clock waits for its return.
    if (const sGuiController* controller = gui_get_controller(); controller && controller->request != GuiRequest::Stay)
        return;
    if (campaign_gui.fly_pending) {
        campaign_gui.fly_pending = false;
        wind_on_after_flight();
    }
    if (!campaign_is_active() || campaign_gui.popup_shown || campaign_gui.court_martial_shown)
        return;
    const double now = frame_clock.now;
    const double real_seconds = std::clamp(now - campaign_gui.last_refresh, 0.0, LONGEST_FRAME);
    campaign_gui.last_refresh = now;
    const i32 remaining = camp_advance_clock(campaign_step(real_seconds));
    if (!campaign_is_active())
        return;
    // A final mission's end comes first: neither a court martial nor another offer may stand in its way.
    if (campaign.ended) {
        end_of_campaign();
        return;
    }
    follow_missions();
    if (!campaign_is_active() || campaign_gui.court_martial_shown)
        return;
    // With no mission left, the campaign ends once the player has read of the last one's lapse.
    if (remaining == 0 && !campaign_gui.popup_shown) {
        end_of_campaign();
        return;
    }
    warn_before_deadline();
    refresh_crews();
}

void campaign_shared_update(sScreen& screen)
{
    campaign_hub_refresh();
    form_send(screen, form_Screen, MSG_UPDATE);
}
