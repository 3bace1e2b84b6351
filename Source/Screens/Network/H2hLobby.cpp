// "head2head": the players of a head-to-head game wait here. The host chooses the Sib mission and the rules, which the
// others see greyed; everybody chats; the host's fly starts the game for all.
#include <cmath>

#include <fmt/core.h>

#include "Platform/Files.h"
#include "Shared/Token/Blocks.h"
#include "Shared/Token/TokenFile.h"
#include "Source/Core/Folders.h"
#include "Source/Core/GuiStrings.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Editbox.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Toggle.h"
#include "Source/Network/Messages.h"
#include "Source/Screens/Network/ChatLines.h"
#include "Source/Screens/Network/FrontEndSteps.h"
#include "Source/Screens/Network/GameScreens.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr size_t MAX_MISSIONS = 100;
// What the game's set-up carries of a mission's file name, ".mis" included.
constexpr size_t MISSION_FILE_CHARS = sizeof(sNetGameSetup::mission_file.characters) - 1;
constexpr float TIME_STEP = 300.0f, TIME_MIN = 300.0f, TIME_MAX = 1800.0f;  // seconds
constexpr u32 KILLS_STEP = 5, KILLS_MIN = 5, KILLS_MAX = 30;
constexpr float MINUTES_PER_SECOND = 0.016666668f;
constexpr i32 TIME_LABEL_STRING = 389, KILLS_LABEL_STRING = 390, LEAVE_QUESTION = 386;
constexpr float NOON = 43200.0f;  // seconds

constexpr std::string_view CHAT = "h2hchat", CHAT_LINE = "h2hchatline", MISSIONS = "h2hmisslb", PLAYERS = "h2hplyrlb",
                           TIME_LABEL = "h2htimeouttime", KILLS_LABEL = "h2hnumkills2win", TIME_TOGGLE = "h2htimeout",
                           KILLS_TOGGLE = "h2hkillstowin", INVULNERABLE = "h2hinvulbutn", ARMOUR = "h2harmorbutn",
                           FLY = "h2hflybutn";
constexpr std::string_view HOST_REGIONS[] = {"h2hselmisslab",  "h2hmisslb",       "h2htinvullab",  "h2hinvulbutn",
                                             "h2harmorlab",    "h2harmorbutn",    "h2htimeoutlab", "h2htimeout",
                                             "h2htimeouttime", "h2htimeoutup",    "h2htimeoutdn",  "h2hkillnumlab",
                                             "h2hkillstowin",  "h2hnumkills2win", "h2hkillsup",    "h2hkillsdn"};

// Kept for the whole run of the program.
struct sH2hRules {
    bool time_on = true;
    float time_limit = 600.0f;
    bool kills_on = false;
    u32 kills = 5;
    bool invulnerable = true;
    bool armour = false;
};

struct sH2hLobby {
    std::vector<std::string> missions;  // base names, in the list's order
    std::string shown_mission;          // on a client: the host's, as the list shows it
    std::string chat;
    bool flying = false, leaving = false;
};

sH2hRules rules;
sH2hLobby lobby;

void show_time(float limit)
{
    screens_set_text(TIME_LABEL, fmt::format("{}: {} MINS", screens_string(TIME_LABEL_STRING),
                                             static_cast<int>(std::nearbyint(limit * MINUTES_PER_SECOND))));
}

void show_kills(u32 kills)
{
    screens_set_text(KILLS_LABEL, fmt::format("{}: {}", screens_string(KILLS_LABEL_STRING), kills));
}

void set_toggle(std::string_view name, bool on)
{
    handle_send(find_region_handle(name), MSG_ONOFF_SET_STATE, on ? 1 : 0);
}

// The base name of the mission that the host has chosen; empty for none.
std::string chosen_mission()
{
    const sListbox* list = listbox_get(find_region_handle(MISSIONS));
    const i32 selected = list ? list->selected : -1;
    return selected >= 0 && static_cast<size_t>(selected) < lobby.missions.size()
               ? lobby.missions[static_cast<size_t>(selected)]
               : "";
}

// With the mission chosen, which the others' greyed lists show.
void broadcast_rules()
{
    if (!net_screen_is_host() || !net_play_usable())
        return;
    sNetH2hSettings message{.armour = rules.armour,
                            .invulnerability = rules.invulnerable,
                            .kills_to_win = rules.kills_on ? rules.kills : 0,
                            .time_limit = rules.time_on ? rules.time_limit : 0.0f};
    message.mission = chosen_mission();
    net_send(message);
}

// A client's greyed list shows the host's mission, one of those that this machine lists too, as the only one not
// greyed.
void mark_chosen(std::string_view mission)
{
    const auto found =
        std::ranges::find_if(lobby.missions, [&](const std::string& base) { return equal_nocase(base, mission); });
    const sListbox* list = listbox_get(find_region_handle(MISSIONS));
    const std::vector<Handle> items = list ? listbox_items(*list) : std::vector<Handle>{};
    const auto index = static_cast<size_t>(found - lobby.missions.begin());
    if (found == lobby.missions.end() || index >= items.size() || lobby.shown_mission == *found)
        return;
    lobby.shown_mission = *found;
    for (size_t i = 0; i < items.size(); ++i)
        set_region_flags(items[i], REGION_DISABLED, i != index);
    handle_send(items[index], MSG_ONOFF_SET_STATE, 1);
    world_log("The head-to-head game's mission is {}", mission);
}

// The first text of that keyword among the blocks of the world file's own block.
std::string first_text_of(sTokenFile& file, TokenId wanted)
{
    std::string text;
    TokenId enclosing{};
    if (enter_next_block(file, enclosing)) {
        read_blocks(file, [&](TokenId id) { return id != wanted || !read_value(file, text) || text.empty(); });
    }
    return text;
}

std::optional<std::string> mission_name(const std::string& path)
{
    TokenFilePtr file = stoken_open(path);
    if (!file) {
        app_error_box("Unable to open file {} for reading", path);
        return std::nullopt;
    }
    const std::string name = first_text_of(*file, KR_Mission);
    if (name.empty())
        app_error_box("Head 2 Head mission file \"{}\" has no KR_MISSION name", path);
    return name.empty() ? std::nullopt : std::optional(name);
}

void list_missions()
{
    lobby.missions.clear();
    lobby.shown_mission.clear();
    handle_send(find_region_handle(MISSIONS), MSG_LIST_CLEAR);
    Handle first = 0;
    for (const std::string& file : files_list(game_folders.data, ".mis")) {
        if (lobby.missions.size() >= MAX_MISSIONS)
            break;
        if (file.size() < 4 || !starts_with_nocase(file, "death"))
            continue;
        if (file.size() > MISSION_FILE_CHARS) {
            app_error_box("Head 2 Head mission file \"{}\" has a name of more than {} characters", file,
                          MISSION_FILE_CHARS - 4);
            continue;
        }
        const std::optional<std::string> name = mission_name(data_path(file));
        if (!name)
            continue;
        lobby.missions.push_back(file.substr(0, file.size() - 4));
        const Handle item = handle_send(find_region_handle(MISSIONS), MSG_LIST_ADD_ITEM, -1);
        handle_send(item, MSG_SET_TEXT, name->c_str());
        first = first ? first : item;
    }
    handle_send(find_region_handle(MISSIONS), MSG_WIDGET_INIT);
    if (first)
        handle_send(first, MSG_ONOFF_SET_STATE, 1);
}

void focus_chat(bool take)
{
    net_chat_focus(CHAT_LINE, take);
}

void show_chat()
{
    net_chat_show(CHAT, lobby.chat);
}

void h2h_chat_received(std::string_view sender, std::string_view text)
{
    net_chat_append(lobby.chat, sender, text);
    show_chat();
}

bool lobby_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    net_play.lobby_chat = h2h_chat_received;
    lobby.flying = lobby.leaving = false;
    list_missions();
    show_time(rules.time_limit);
    show_kills(rules.kills);
    set_toggle(TIME_TOGGLE, rules.time_on);
    set_toggle(KILLS_TOGGLE, rules.kills_on);
    set_toggle(INVULNERABLE, rules.invulnerable);
    set_toggle(ARMOUR, rules.armour);
    for (const std::string_view region : HOST_REGIONS)
        set_region_flags_by_name(region, REGION_DISABLED, !net_screen_is_host(), region == MISSIONS);
    set_region_flags_by_name(FLY, REGION_DISABLED, !net_screen_is_host() || lobby.missions.empty());
    focus_chat(true);
    return entered;
}

void step_rules(std::string_view button)
{
    if (button == "h2htimeoutup")
        rules.time_limit = rules.time_limit + TIME_STEP > TIME_MAX ? TIME_MIN : rules.time_limit + TIME_STEP;
    else if (button == "h2htimeoutdn")
        rules.time_limit = rules.time_limit - TIME_STEP < TIME_MIN ? TIME_MAX : rules.time_limit - TIME_STEP;
    else if (button == "h2hkillsup")
        rules.kills = rules.kills + KILLS_STEP > KILLS_MAX ? KILLS_MIN : rules.kills + KILLS_STEP;
    else if (button == "h2hkillsdn")
        rules.kills = rules.kills < KILLS_MIN + KILLS_STEP ? KILLS_MAX : rules.kills - KILLS_STEP;
    else
        return;
    show_time(rules.time_limit);
    show_kills(rules.kills);
    broadcast_rules();
}

void send_chat()
{
    const std::string text = net_chat_take_line(CHAT_LINE, lobby.chat);
    if (!text.empty()) {
        show_chat();
        net_send_text(NetAudience::Lobby, text);
    }
    if (!lobby.flying && !lobby.leaving)
        focus_chat(true);
}

void lobby_inform(sScreen&, Handle region, GuiNotice notice)
{
    const sRegion* named = obj_as<sRegion>(region, form_Region);
    const std::string_view name = named ? named->name.view() : std::string_view();
    if (notice == GuiNotice::SelectionChanged && name == MISSIONS && net_screen_is_host()) {
        world_log("The head-to-head game's mission is {}", chosen_mission());
        broadcast_rules();
    } else if (notice == GuiNotice::ToggleSet && net_screen_is_host()) {
        const sOnOff* toggle = obj_as<sOnOff>(region, form_OnOff);
        const bool on = toggle && toggle->state;
        if (name == TIME_TOGGLE)
            rules.time_on = on;
        else if (name == KILLS_TOGGLE)
            rules.kills_on = on;
        else if (name == INVULNERABLE)
            rules.invulnerable = on;
        else if (name == ARMOUR)
            rules.armour = on;
        else
            return;
        broadcast_rules();
    } else if (notice == GuiNotice::ButtonPressed && name == "netdlgok") {
        lobby.leaving = true;
        screen_show_by_name("network");
    } else if (notice == GuiNotice::ButtonPressed && net_screen_is_host()) {
        step_rules(name);
    } else if (notice == GuiNotice::EditEnded && name == CHAT_LINE) {
        send_chat();
    }
}

std::string environment_of(const std::string& mission)
{
    TokenFilePtr file = stoken_open(data_path(mission));
    const std::string environment = file ? first_text_of(*file, KR_Camp_Weather) : "";
    return environment.empty() ? "env_nrm.w" : environment.substr(0, 32);
}

void lobby_fly(sScreen&, i32)
{
    lobby.flying = true;
    if (!net_screen_is_host())
        return;
    const std::string mission = chosen_mission() + ".mis";
    game_settings.world_file = area_world_file(Area::Sib);
    game_settings.mission_file = mission;
    game_settings.terrain_name = "siberia";
    game_settings.area = Area::Sib;
    game_settings.time_of_day = NOON;
    game_settings.environment_file = environment_of(mission);
    if (!net_set_h2h_settings(
            rules.time_on ? rules.time_limit : 0.0f, rules.kills_on ? rules.kills : 0,
            (rules.invulnerable ? NET_OPTION_INVULNERABILITY : 0) | (rules.armour ? NET_OPTION_ARMOUR : 0))) {
        lobby.flying = false;  // the session has gone on past the lobby, or is no longer this machine's
        app_error_text("The head-to-head game's rules cannot be set now");
        return;
    }
    net_lobby.fly_request = true;
}

void tidy()
{
    focus_chat(false);
    lobby.chat.clear();
    net_play.lobby_chat = nullptr;
    screens_set_text(CHAT, "");
    handle_send(find_region_handle(MISSIONS), MSG_LIST_CLEAR);
    handle_send(find_region_handle(PLAYERS), MSG_LIST_CLEAR);
    lobby.missions.clear();
}

bool lobby_leave(sScreen& screen)
{
    netlobby_close_popup();
    if (lobby.leaving && !lobby.flying) {
        net_screen_leave_session("head2head_exit() : player not client or host");
    } else if (!lobby.flying) {
        netlobby_show_popup("netOKCANCELdlg", screens_string(LEAVE_QUESTION));
        return false;
    }
    tidy();
    return form_send(screen, form_Screen, MSG_SCREEN_LEAVE);
}

void lobby_update(sScreen& screen)
{
    net_game_screen_update(screen);
}

}  // namespace

void h2h_show_settings(u32 armour, u32 invulnerable, u32 kills, float time_limit, std::string_view mission)
{
    if (!net_screen_is_host())
        mark_chosen(mission);
    set_toggle(ARMOUR, armour);
    set_toggle(INVULNERABLE, invulnerable);
    if (kills)
        show_kills(kills);
    set_toggle(KILLS_TOGGLE, kills != 0);
    if (time_limit > 0.0f)
        show_time(time_limit);
    set_toggle(TIME_TOGGLE, time_limit > 0.0f);
}

void h2h_refresh_players()
{
    net_show_players(PLAYERS, net_play.session);
    broadcast_rules();
}

void h2h_set_connected()
{
    lobby.flying = true;
}

void h2h_connection_lost()
{
    lobby.flying = false;
    lobby.leaving = true;
    screen_show_by_name("network");
}

bool h2h_lobby_register()
{
    return screen_register()
           && form_define<sScreen>(form_Screen_H2H_Lobby, "Screen_H2H_Lobby", form_Screen,
                                   {method<lobby_enter>(MSG_SCREEN_ENTER), method<lobby_update>(MSG_UPDATE),
                                    method<lobby_inform>(CB_INFORM_SCREEN), method<lobby_fly>(CB_FLY_MISSION),
                                    method<lobby_leave>(MSG_SCREEN_LEAVE), method<screen_destroy_own>(MSG_DESTROY)});
}
