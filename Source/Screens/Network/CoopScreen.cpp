// "netcoop": the players of a co-operative game wait and chat; the host picks one of the combat missions of Taj and
// Bel, every machine shows its briefing, time and weather, and the host's fly starts the game.
#include <algorithm>

#include <fmt/core.h>

#include "Source/Campaign/CombatMissions.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Editbox.h"
#include "Source/Gui/Listbox.h"
#include "Source/Network/Messages.h"
#include "Source/Screens/CombatScreen.h"
#include "Source/Screens/MissionLaunch.h"
#include "Source/Screens/Network/ChatLines.h"
#include "Source/Screens/Network/FrontEndSteps.h"
#include "Source/Screens/Network/GameScreens.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr i32 WEATHER_LABEL = 16, TIME_LABEL = 17, LEAVE_QUESTION = 386;
constexpr std::string_view CHAT_LINE = "ncooptypechat", CHAT = "ncoopchat", MISSIONS = "ncoopmisslb",
                           PLAYERS = "ncoopplayerlb", FLY = "ncoopfly", MESSAGE_POPUP = "netOKdlg";
constexpr std::string_view TOO_MANY_PLAYERS = "THIS MISSION'S FLIGHT HAS HELICOPTERS FOR {} PLAYERS";
constexpr std::array<CombatArea, 2> AREA_ORDER = {CombatArea::Taj, CombatArea::Bel};

// The game starts on this machine (the host's fly, or the client's connection running); or the player leaves for the
// lobby. And the chat shown.
bool netcoop_connected = false, netcoop_leaving = false;
std::string netcoop_chat_log;
u32 netcoop_seats = 0;  // the helicopters of the chosen mission's flight; 0 before a choice

// The offered missions of Taj, then those of Bel.
std::pair<const sMissionSetEntry*, CombatArea> netcoop_mission_by_index(i32 index)
{
    if (index < 0)
        return {nullptr, CombatArea::None};
    i32 count = 0;
    for (const CombatArea area : AREA_ORDER) {
        const MissionSet* set = combat_mission_list(area);
        for (size_t i = 0; set && i < set->size(); ++i) {
            if ((*set)[i]->done && count++ == index)
                return {(*set)[i].get(), area};
        }
    }
    return {nullptr, CombatArea::None};
}

void show_details(const sMissionSetEntry& entry)
{
    screens_set_text("ncoopclock",
                     fmt::format("{}: {}", screens_string(TIME_LABEL), combat_time_text(entry.time_of_day)));
    screens_set_text("ncoopwthr", fmt::format("{}: {}", screens_string(WEATHER_LABEL),
                                              screens_string(combat_weather_string(entry.weather))));
    screens_set_text("ncoopbrief", net_briefing_text(entry.mission_file));
}

const sMissionSetEntry* selected_entry()
{
    const sListbox* list = listbox_get(find_region_handle(MISSIONS));
    return netcoop_mission_by_index(list ? list->selected : -1).first;
}

void send_choice(const sMissionSetEntry& entry)
{
    if (!net_play_usable())
        return;
    sNetScreenText message{};
    message.mission_name = std::string_view(entry.display_name).substr(0, NET_SCREEN_TEXT_SIZE);
    net_send(message);
}

// A co-operative game takes no more players than its mission's flight has helicopters: a join beyond them is refused,
// and the joining player is told why. Those who are in already stay; the fly then says that there are too many.
void offer_seats()
{
    if (netcoop_seats && net_play.session && net_play.session->is_host())
        net_play.session->set_max_players(std::clamp(netcoop_seats, 1u, net_play.max_players));
}

void choose(const sMissionSetEntry& entry)
{
    show_details(entry);
    send_choice(entry);
    netcoop_seats = net_mission_seats(entry.mission_file);
    offer_seats();
}

// A client's list, which he cannot change, shows the host's choice among the missions, the only one not greyed: the
// briefing alone does not name it.
void mark_choice(const sMissionSetEntry& chosen)
{
    sListbox* list = listbox_get(find_region_handle(MISSIONS));
    if (!list)
        return;
    const std::vector<Handle> items = listbox_items(*list);
    for (i32 index = 0; const sMissionSetEntry* entry = netcoop_mission_by_index(index).first; ++index) {
        if (static_cast<size_t>(index) >= items.size())
            break;
        const Handle item = items[static_cast<size_t>(index)];
        set_region_flags(item, REGION_DISABLED, entry != &chosen);
        if (entry == &chosen) {
            handle_send(item, MSG_ONOFF_SET_STATE, 1);
            listbox_scroll_to(*list, item, static_cast<i32>(ListScrollTo::Last));
        }
    }
    world_log("The co-operative game's mission is {}", chosen.display_name);
}

void show_chat()
{
    net_chat_show(CHAT, netcoop_chat_log);
}

void focus_chat(bool take)
{
    net_chat_focus(CHAT_LINE, take);
}

void netcoop_chat_received(std::string_view sender, std::string_view text)
{
    net_chat_append(netcoop_chat_log, sender, text);
    show_chat();
}

bool coop_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    netcoop_connected = netcoop_leaving = false;
    netcoop_seats = 0;
    net_play.lobby_chat = netcoop_chat_received;
    combat_missions_load();
    handle_send(find_region_handle(MISSIONS), MSG_LIST_CLEAR);
    Handle first = 0;
    for (i32 index = 0; const sMissionSetEntry* entry = netcoop_mission_by_index(index).first; ++index) {
        const Handle item = handle_send(find_region_handle(MISSIONS), MSG_LIST_ADD_ITEM, -1);
        handle_send(item, MSG_SET_TEXT, entry->display_name.c_str());
        set_region_flags(item, REGION_DISABLED, !net_screen_is_host());
        first = first ? first : item;
    }
    handle_send(find_region_handle(MISSIONS), MSG_WIDGET_INIT);
    if (net_screen_is_host() && first)
        handle_send(first, MSG_ONOFF_SET_STATE, 1);
    focus_chat(true);
    set_region_flags_by_name(FLY, REGION_DISABLED, !net_screen_is_host());
    return entered;
}

void coop_inform(sScreen&, Handle region, GuiNotice notice)
{
    if (notice == GuiNotice::EditEnded && screens_region_is(region, CHAT_LINE)) {
        const std::string text = net_chat_take_line(CHAT_LINE, netcoop_chat_log);
        if (!text.empty()) {
            show_chat();
            net_send_text(NetAudience::Lobby, text);
        }
        if (!netcoop_connected && !netcoop_leaving)
            focus_chat(true);
    } else if (notice == GuiNotice::SelectionChanged && net_screen_is_host() && screens_region_is(region, MISSIONS)) {
        if (const sMissionSetEntry* entry = selected_entry(); entry && !entry->mission_file.empty())
            choose(*entry);
    } else if (notice == GuiNotice::ButtonPressed && screens_region_is(region, "netdlgok")) {
        netcoop_leaving = true;
        screen_show_by_name("network");
    }
}

void coop_fly(sScreen&, i32)
{
    const sListbox* list = listbox_get(find_region_handle(MISSIONS));
    const auto [entry, area] = netcoop_mission_by_index(list ? list->selected : -1);
    if (!entry) {
        app_error_text("Error in getting selected mission");
        return;
    }
    // A player for whom the flight has no helicopter would wait for his start for ever, and the others with him.
    const u32 seats = net_mission_seats(entry->mission_file);
    if (static_cast<u32>(std::ranges::distance(net_players(net_play.session))) > seats) {
        netlobby_show_popup(MESSAGE_POPUP, fmt::format(TOO_MANY_PLAYERS, seats));
        return;
    }
    game_settings.area = area == CombatArea::Bel ? Area::Bel : Area::Taj;
    game_settings.world_file = std::string(area_world_file(game_settings.area));
    game_settings.terrain_name = entry->terrain;
    game_settings.mission_file = entry->mission_file;
    game_settings.time_of_day = entry->time_of_day;
    game_settings.environment_file = entry->world_file;
    game_settings.ambient_light = entry->ambient;
    net_lobby.fly_request = true;
    netcoop_connected = true;
}

void tidy()
{
    screens_set_text("ncoopbrief", "");
    handle_send(find_region_handle(PLAYERS), MSG_LIST_CLEAR);
    handle_send(find_region_handle(MISSIONS), MSG_LIST_CLEAR);
    focus_chat(false);
    netcoop_chat_log.clear();
    net_play.lobby_chat = nullptr;
    screens_set_text(CHAT, "");
}

bool coop_leave(sScreen& screen)
{
    netlobby_close_popup();
    if (!netcoop_connected && !netcoop_leaving) {
        netlobby_show_popup("netOKCANCELdlg", screens_string(LEAVE_QUESTION));
        return false;
    }
    if (!netcoop_connected)
        net_screen_leave_session("netcoop_exit() : player not a client or host");
    tidy();
    return form_send(screen, form_Screen, MSG_SCREEN_LEAVE);
}

void coop_update(sScreen& screen)
{
    net_game_screen_update(screen);
}

}  // namespace

void netcoop_refresh_players()
{
    net_show_players(PLAYERS, net_play.session);
    if (const sMissionSetEntry* entry = net_screen_is_host() ? selected_entry() : nullptr)
        send_choice(*entry);
    offer_seats();  // the session is made after the screen's first choice
}

void netcoop_show_selected_mission(std::string_view display_name)
{
    if (net_screen_is_host())
        return;
    for (const CombatArea area : AREA_ORDER) {
        const MissionSet* set = combat_mission_list(area);
        for (size_t i = 0; set && i < set->size(); ++i) {
            const std::string_view name = std::string_view((*set)[i]->display_name).substr(0, NET_SCREEN_TEXT_SIZE);
            if (equal_nocase(name, display_name.substr(0, NET_SCREEN_TEXT_SIZE))) {
                show_details(*(*set)[i]);
                return mark_choice(*(*set)[i]);
            }
        }
    }
}

void netcoop_set_connected()
{
    netcoop_connected = true;
}

void netcoop_connection_lost()
{
    netcoop_connected = false;
    netcoop_leaving = true;
    screen_show_by_name("network");
}

bool netcoop_register()
{
    return screen_register()
           && form_define<sScreen>(form_Screen_Net_Coop, "Screen_Net_Coop", form_Screen,
                                   {method<coop_enter>(MSG_SCREEN_ENTER), method<coop_update>(MSG_UPDATE),
                                    method<coop_inform>(CB_INFORM_SCREEN), method<coop_fly>(CB_FLY_MISSION),
                                    method<coop_leave>(MSG_SCREEN_LEAVE), method<screen_destroy_own>(MSG_DESTROY)});
}
