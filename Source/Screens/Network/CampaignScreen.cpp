// "netcamp": the players of a network campaign wait here between its missions. It shows the mission to fly next, its
// day, time, weather and briefing, a barometer of how well the campaign goes, the players and their chat; the host
// flies the mission, and saves or loads the campaign on "ncmpsvld". When every mission is flown, the end movie plays.
#include <fmt/core.h>

#include "Source/Core/Reports.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Editbox.h"
#include "Source/Gui/FrameTime.h"
#include "Source/Gui/Listbox.h"
#include "Source/Mission/CombatRecord.h"
#include "Source/Network/Messages.h"
#include "Source/Screens/Barometer.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/CombatScreen.h"
#include "Source/Screens/MissionLaunch.h"
#include "Source/Screens/Movies.h"
#include "Source/Screens/Network/ChatLines.h"
#include "Source/Screens/Network/FrontEndSteps.h"
#include "Source/Screens/Network/GameScreens.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr size_t MOST_MISSIONS = 50;
constexpr i32 WEATHER_LABEL = 16, TIME_LABEL = 17, LEAVE_QUESTION = 386, MISSION_LABEL = 393, DAY_LABEL = 394,
              CAMPAIGN_OVER = 397;
// The movies of the campaign's end: the average score of its missions chooses.
constexpr u32 VICTORY_MOVIE = 5, STALEMATE_MOVIE = 6;
constexpr i32 STALEMATE_AVERAGE = 2;
constexpr i32 NEEDLE_X = 566, NEEDLE_TOP = 93;
constexpr std::string_view CHAT = "ncmpchat", CHAT_LINE = "ncmptypechat", PLAYERS = "ncmpplayerlb", FLY = "ncmpfly",
                           SAVE_BUTTON = "ncmpsavebutn", MISSION = "ncmpmission", CLOCK = "ncmpclock",
                           WEATHER = "ncmpwthr", BRIEFING = "ncmpbrief", NEEDLE = "ncmpbarom";
constexpr std::string_view SAVE_SCREEN = "ncmpsvld", LOBBY_SCREEN = "network";

struct sCampaignScreen {
    MissionSet missions;
    bool missions_read;
    std::string chat;
    // Why the screen is left: for the flight, for good, for the saves, for the end movie.
    bool flying, leaving, to_saves, to_movie;
    bool back_from_movie;  // the entry after the end movie, which would otherwise play it again and again
    Handle debrief;        // the screen that the front end opens on after a flight from here
    u32 lobby_members;     // on the host: the players in the lobby at the last look
    sBarometer barometer;
};

sCampaignScreen camp;

bool is_client()
{
    return net_play.role == NetRole::Client;
}

const sMissionSetEntry* current_entry()
{
    const u32 index = static_cast<u32>(combat_record.missions_flown);
    return index < camp.missions.size() ? camp.missions[index].get() : nullptr;
}

struct sMissionDay {
    i32 day;
    float time_of_day;  // seconds
};

// A time beyond midnight falls on a later day of the campaign.
sMissionDay split_days(float time_of_day)
{
    sMissionDay when{1, time_of_day};
    while (when.time_of_day > SECONDS_PER_DAY) {
        when.time_of_day -= SECONDS_PER_DAY;
        ++when.day;
    }
    return when;
}

void place_needle()
{
    handle_send(find_region_handle(NEEDLE), MSG_SET_REGION_POS, NEEDLE_X, barometer_y(camp.barometer));
}

void show_chat()
{
    net_chat_show(CHAT, camp.chat);
}

void focus_chat(bool take)
{
    net_chat_focus(CHAT_LINE, take);
}

void read_missions()
{
    camp.missions = mission_set_read(NETCAMP_MISSION_LIST, false);
    if (camp.missions.size() > MOST_MISSIONS)
        camp.missions.resize(MOST_MISSIONS);
    camp.missions_read = true;
}

bool campaign_over()
{
    const u32 flown = static_cast<u32>(combat_record.missions_flown);
    return flown != 0 && !camp.missions.empty() && flown >= camp.missions.size();
}

// After the movie the front end opens on this screen again, not on a debriefing of no flight.
void play_end_movie(sScreen& screen)
{
    screen.start_screen = 0;
    const i32 average = combat_record.rating_total / std::max(combat_record.missions_flown, 1);
    movie_select_campaign(average <= STALEMATE_AVERAGE ? STALEMATE_MOVIE : VICTORY_MOVIE);
    camp.back_from_movie = true;
    camp.to_movie = true;
    screens_request(GuiRequest::Movie);
}

void send_chat_line()
{
    const std::string text = net_chat_take_line(CHAT_LINE, camp.chat);
    if (!text.empty()) {
        show_chat();
        net_send_text(NetAudience::Lobby, text);  // and to those who still fly
        net_send_text(NetAudience::Game, text);
    }
    if (!camp.flying && !camp.leaving)
        focus_chat(true);
}

// The host's progress holds for every player.
void send_progress()
{
    if (net_play.role != NetRole::Host)
        return;
    const sNetCampProgress progress = netcamp_get_progress();
    net_send_campaign_progress(progress.missions_flown, static_cast<u32>(progress.total_score));
}

void forget_chat()
{
    camp.chat.clear();
    net_play.lobby_chat = nullptr;
    screens_set_text(CHAT, "");
    focus_chat(false);
}

bool netcamp_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    camp.flying = camp.leaving = camp.to_saves = camp.to_movie = false;
    net_lobby.fly_request = gui_network_launch = false;
    net_lobby.last_player_count = 0;  // so that the next step lists the players, and the host sends its progress
    camp.lobby_members = 0;
    net_play.lobby_chat = netcamp_chat_received;
    if (!std::exchange(screen.first_entry_done, true)) {
        read_missions();
        camp.debrief = screen.start_screen;
    }
    screen.start_screen = camp.debrief;
    if (campaign_over() && !std::exchange(camp.back_from_movie, false))
        play_end_movie(screen);
    else
        netcamp_show_mission();
    set_region_flags_by_name(FLY, REGION_DISABLED, is_client());
    set_region_flags_by_name(SAVE_BUTTON, REGION_DISABLED, is_client());
    show_chat();
    focus_chat(true);
    return entered;
}

void netcamp_update(sScreen& screen)
{
    if (!gui_network_launch)
        form_send(screen, form_Screen, MSG_UPDATE);
    net_frontend_step();
    // A player who has just come into the lobby is shown the host's mission at once, not at the host's next count of
    // the players, which may be five seconds away: after a load it is not the first.
    const u32 members = net_play_usable() ? net_play_group_count(NetAudience::Lobby) : 0;
    if (!is_client() && members != camp.lobby_members) {
        camp.lobby_members = members;
        netcamp_refresh_players();
    }
    // Nobody may still be flying the last mission, and there must be one to fly.
    set_region_flags_by_name(FLY, REGION_DISABLED,
                             is_client() || net_play_group_count(NetAudience::Game) > 0 || !current_entry());
    barometer_drift(camp.barometer, gui_frame_elapsed);
    place_needle();
}

void netcamp_inform(sScreen&, Handle region, GuiNotice notice)
{
    if (notice == GuiNotice::ButtonPressed && screens_region_is(region, "netdlgok")) {
        camp.leaving = true;
        screen_show_by_name(LOBBY_SCREEN);
    } else if (notice == GuiNotice::ButtonPressed && screens_region_is(region, SAVE_BUTTON)) {
        camp.to_saves = true;
        screen_show_by_name(SAVE_SCREEN);
    } else if (notice == GuiNotice::EditEnded && screens_region_is(region, CHAT_LINE)) {
        send_chat_line();
    }
}

void netcamp_fly_mission(sScreen&, i32)
{
    if (is_client()) {
        camp.flying = true;
        return;
    }
    const sMissionSetEntry* entry = current_entry();
    if (!entry) {
        app_error_text("netcamp_fly_mission: Error in getting current mission details");
        return;
    }
    game_settings.area = static_cast<Area>(entry->area);
    if (const std::string_view world = area_world_file(game_settings.area); !world.empty())
        game_settings.world_file = world;
    game_settings.terrain_name = entry->terrain;
    game_settings.mission_file = entry->mission_file;
    game_settings.time_of_day = split_days(entry->time_of_day).time_of_day;
    game_settings.environment_file = entry->world_file;
    game_settings.ambient_light = entry->ambient;
    net_lobby.fly_request = true;
    camp.flying = true;
}

// Left for good: the session ends, and with it the campaign's progress. A session that the host's going has ended
// already, which the layer has reported, is closed without a word.
void leave_session()
{
    net_screen_leave_session("");
    combat_record.missions_flown = combat_record.rating_total = 0;
}

bool netcamp_exit(sScreen& screen)
{
    netlobby_close_popup();
    if (camp.to_saves || camp.to_movie)
        return form_send(screen, form_Screen, MSG_SCREEN_LEAVE);
    if (!camp.flying && !camp.leaving) {
        netlobby_show_popup("netOKCANCELdlg", screens_string(LEAVE_QUESTION));
        return false;
    }
    if (camp.leaving)
        leave_session();
    forget_chat();
    return form_send(screen, form_Screen, MSG_SCREEN_LEAVE);
}

}  // namespace

void netcamp_show_mission()
{
    barometer_start(camp.barometer,
                    barometer_target(combat_record.missions_flown, combat_record.rating_total, NEEDLE_TOP));
    place_needle();
    const sMissionSetEntry* entry = current_entry();
    if (!entry) {
        for (const std::string_view region : {CLOCK, WEATHER, BRIEFING})
            screens_set_text(region, "");
        screens_set_text(MISSION, campaign_over() ? screens_string(CAMPAIGN_OVER) : "");
        return;
    }
    const sMissionDay when = split_days(entry->time_of_day);
    const std::string mission =
        fmt::format("{} {}: {}", screens_string(MISSION_LABEL), combat_record.missions_flown + 1, entry->display_name);
    screens_set_text(MISSION, mission);
    world_log("The network campaign's next mission is {}", mission);
    screens_set_text(CLOCK, fmt::format("{}: {}  {}: {}", screens_string(DAY_LABEL), when.day,
                                        screens_string(TIME_LABEL), combat_time_text(when.time_of_day)));
    screens_set_text(WEATHER, fmt::format("{}: {}", screens_string(WEATHER_LABEL),
                                          screens_string(combat_weather_string(entry->weather))));
    screens_set_text(BRIEFING, net_briefing_text(entry->mission_file));
}

void netcamp_begin()
{
    combat_record.missions_flown = combat_record.rating_total = 0;
}

void netcamp_set_progress(const sNetCampProgress& progress)
{
    combat_record.missions_flown = static_cast<i32>(std::min<u32>(progress.missions_flown, INT32_MAX));
    combat_record.rating_total = progress.total_score;
    netcamp_show_mission();
    send_progress();
}

sNetCampProgress netcamp_get_progress()
{
    return {static_cast<u32>(std::max(combat_record.missions_flown, 0)), combat_record.rating_total};
}

void netcamp_refresh_players()
{
    sNetGroup* lobby = net_play_group(NetAudience::Lobby);
    net_show_players(PLAYERS, lobby);
    send_progress();  // a player who comes back from a flight may have counted it otherwise
}

void netcamp_set_connected()
{
    camp.flying = true;
}

void netcamp_connection_lost()
{
    camp.flying = false;
    camp.leaving = true;
    screen_show_by_name(LOBBY_SCREEN);
}

void netcamp_chat_received(std::string_view sender, std::string_view text)
{
    net_chat_append(camp.chat, sender, text);
    show_chat();
}

bool netcamp_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Net_Campaign, "Screen_Net_Campaign", form_Screen,
               {method<screen_destroy_own>(MSG_DESTROY), method<netcamp_enter>(MSG_SCREEN_ENTER),
                method<netcamp_exit>(MSG_SCREEN_LEAVE), method<netcamp_update>(MSG_UPDATE),
                method<netcamp_inform>(CB_INFORM_SCREEN), method<netcamp_fly_mission>(CB_FLY_MISSION)});
}

void netcamp_tidy()
{
    if (net_play.lobby_chat == netcamp_chat_received)
        net_play.lobby_chat = nullptr;
    camp = {};
}
