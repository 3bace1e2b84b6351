// The lobby, "network": the connection, the games found on it, the kind of game and the player's name; create or join,
// and the game's own screen takes over. It starts in stages, one a frame, so that each message is seen before a slow
// step.
#include <cstdlib>

#include <fmt/core.h>

#include "Platform/Files.h"
#include "Platform/Programs.h"
#include "Source/Campaign/CombatMissions.h"
#include "Source/Cockpit/Hud.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Editbox.h"
#include "Source/Gui/Listbox.h"
#include "Source/Network/Play.h"
#include "Source/Screens/Network/FrontEndSteps.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/Screens/Network/Notices.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr size_t MAX_LISTED = 20;
constexpr size_t SESSION_NAME_CHARS = 33, SESSION_NAME_COLUMN = 17;
constexpr size_t CONNECTION_NAME_CHARS = 32, CONNECTION_NAME_SHOWN = 30;
constexpr std::string_view NAME_FILE = "save\\netname.txt";

constexpr std::string_view NAME_BOX = "netname", ADDRESS_LABEL = "ipaddresslab", CONNECTIONS = "networklb",
                           GAMES = "netgameslb", PROGRESS_POPUP = "netdlg", NONE_POPUP = "timoutdlg",
                           MESSAGE_POPUP = "netOKdlg";
constexpr std::array<std::string_view, 3> KIND_SWITCHES = {"coopbut", "h2hbut", "ncampbut"};
constexpr std::array<std::string_view, 3> GAME_SCREENS = {"netcoop", "head2head", "netcamp"};
constexpr std::array<u32, 3> MAX_PLAYERS = {6, 8, 6};

// The GUI's strings that the lobby shows, by their numbers; and the label of each kind of game in the list of games.
constexpr i32 TEXT_FAILED = 332, TEXT_NO_NAME = 336, TEXT_NO_CONNECTION = 337, TEXT_NO_GAME = 338,
              TEXT_NONE_FOUND = 339, TEXT_STARTING = 342, TEXT_SEARCHING = 343;
constexpr std::array<i32, 3> KIND_LABELS = {412, 413, 411};
constexpr std::string_view TEXT_DUPLICATE = "net name duplication";

struct sLobbyScreen {
    std::array<bool, 3> stages{};
    std::vector<sNetConnection*> connections;
    i32 connection = -1;
    std::vector<sNetSessionEntry*> sessions;
    i32 session = -1;
    std::string address;
};

sLobbyScreen lobby;

std::string upper(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

Handle add_item(std::string_view list, std::string_view text)
{
    const Handle item = handle_send(find_region_handle(list), MSG_LIST_ADD_ITEM, -1);
    const std::string copy(text);
    handle_send(item, MSG_SET_TEXT, copy.c_str());
    return item;
}

sNetConnection* selected_connection()
{
    return lobby.connection >= 0 && static_cast<size_t>(lobby.connection) < lobby.connections.size()
               ? lobby.connections[static_cast<size_t>(lobby.connection)]
               : nullptr;
}

void set_up_session()
{
    if (!net_play.open && !net_session_setup())
        app_error_text("Network play cannot start");
    if (net_play.open) {
        net_set_status_callback(netlobby_status_callback);
        net_play.game_chat = cockpit_show_message;
    }
    if (lobby.address.empty())  // a game kept to this machine is reached only there
        lobby.address =
            fmt::format("[{}]", net_config().bind_host == IP_LOOPBACK ? "127.0.0.1" : net_local_address_text());
    screens_set_text(ADDRESS_LABEL, lobby.address);
}

void list_connections()
{
    handle_send(find_region_handle(CONNECTIONS), MSG_LIST_CLEAR);
    lobby.connections.clear();
    lobby.connection = -1;
    net_enum_connections(0);
    Handle first = 0;
    for (sNetConnection* entry = net_next_session(nullptr); entry && lobby.connections.size() < MAX_LISTED;
         entry = net_next_session(entry)) {
        lobby.connections.push_back(entry);
        const Handle item = add_item(CONNECTIONS, netlobby_connection_text(entry->name));
        first = first ? first : item;
    }
    handle_send(find_region_handle(CONNECTIONS), MSG_WIDGET_INIT);
    if (first) {
        handle_send(first, MSG_ONOFF_SET_STATE, 1);
        lobby.connection = 0;
    }
    netlobby_close_popup();
    if (lobby.connections.empty())
        netlobby_show_popup(NONE_POPUP, screens_string(TEXT_NONE_FOUND));
    else
        netlobby_show_popup(PROGRESS_POPUP, screens_string(TEXT_SEARCHING));
}

sNetSessionEntry* selected_session()
{
    return lobby.session >= 0 && static_cast<size_t>(lobby.session) < lobby.sessions.size()
               ? lobby.sessions[static_cast<size_t>(lobby.session)]
               : nullptr;
}

std::string_view name_box_text()
{
    const sRegion* box = find_region(NAME_BOX);
    return box && box->text ? std::string_view(box->text) : std::string_view();
}

void create()
{
    sNetConnection* connection = selected_connection();
    if (!connection)
        return netlobby_show_popup(MESSAGE_POPUP, screens_string(TEXT_NO_CONNECTION));
    if (net_player_name.empty())
        return netlobby_show_popup(MESSAGE_POPUP, screens_string(TEXT_NO_NAME));
    const size_t kind = static_cast<size_t>(net_game_kind);
    const sNetGameSettings settings = {.type = static_cast<NetGameType>(kind)};
    if (!net_host_session(connection->provider, net_player_name, net_player_name, MAX_PLAYERS[kind], settings))
        return netlobby_show_popup(MESSAGE_POPUP, screens_string(TEXT_FAILED));
    net_play.role = NetRole::Host;
    if (net_game_kind == NetGameKind::Campaign)
        netcamp_begin();
    netlobby_show_game_screen();
}

void join()
{
    sNetConnection* connection = selected_connection();
    sNetSessionEntry* session = selected_session();
    if (!connection)
        return netlobby_show_popup(MESSAGE_POPUP, screens_string(TEXT_NO_CONNECTION));
    if (!session)
        return netlobby_show_popup(MESSAGE_POPUP, screens_string(TEXT_NO_GAME));
    if (net_player_name.empty())
        return netlobby_show_popup(MESSAGE_POPUP, screens_string(TEXT_NO_NAME));
    for (const sNetPlayerEntry* player : net_players(session)) {
        if (upper(player->name) == upper(net_player_name))
            return netlobby_show_popup(MESSAGE_POPUP, TEXT_DUPLICATE);
    }
    NetUserWords words{};
    session->get_user_words(words);  // a listed session's are known
    const u32 kind = words[NET_GAME_KIND_WORD];
    if (!net_join_session(connection->provider, session->desc.name, net_player_name, session->desc.instance))
        return netlobby_show_popup(MESSAGE_POPUP, screens_string(TEXT_FAILED));
    net_play.role = NetRole::Client;
    if (kind < GAME_SCREENS.size()) {
        net_game_kind = static_cast<NetGameKind>(kind);
        if (net_game_kind == NetGameKind::Campaign)
            netcamp_begin();
        net_lobby.close_on_leave = false;
        handle_send(find_region_handle(GAME_SCREENS[kind]), CB_SCREEN_SHOW, 0);
    }
}

bool lobby_enter(sScreen& screen)
{
    net_lobby.close_on_leave = true;
    net_lobby.last_player_count = 0;
    net_lobby.fly_request = gui_network_launch = net_lobby.cancel = false;
    combat_mission_set_active(false);
    const bool entered = screen_enter(screen);
    lobby.stages = {};
    net_lobby.open_popup = 0;
    if (!screen.first_entry_done) {
        screen.first_entry_done = true;
        net_game_kind = NetGameKind::Coop;
    }
    handle_send(find_region_handle(KIND_SWITCHES[static_cast<size_t>(net_game_kind)]), MSG_ONOFF_SET_STATE, 1);
    netlobby_load_player_name();
    netlobby_show_popup(PROGRESS_POPUP, screens_string(TEXT_STARTING));
    return entered;
}

void lobby_update(sScreen& screen)
{
    form_send(screen, form_Screen, MSG_UPDATE);
    if (!std::exchange(lobby.stages[0], true))
        set_up_session();
    else if (!std::exchange(lobby.stages[1], true))
        list_connections();
    else if (!std::exchange(lobby.stages[2], true)) {
        if (selected_connection())
            netlobby_list_sessions();
        netlobby_close_popup();
        world_log("The lobby takes the player's choices");  // which it ignored while it set itself up
    }
    net_frontend_step();
}

void lobby_inform(sScreen&, Handle region, GuiNotice notice)
{
    if (!lobby.stages[2])
        return;
    const sListbox* list = listbox_get(region);
    if (notice == GuiNotice::EditEnded && screens_region_is(region, NAME_BOX))
        net_player_name = std::string(name_box_text().substr(0, NET_SHOWN_NAME_CHARS));
    else if (notice == GuiNotice::SelectionChanged && list && list->selected >= 0 && screens_region_is(region, GAMES))
        lobby.session = list->selected;
    else if (notice == GuiNotice::SelectionChanged && list && list->selected >= 0
             && screens_region_is(region, CONNECTIONS)) {
        lobby.connection = list->selected;
        netlobby_list_sessions();
    } else if (notice == GuiNotice::ButtonPressed && screens_region_is(region, "refreshbutn"))
        netlobby_list_sessions();
    else if (notice == GuiNotice::ButtonPressed && screens_region_is(region, "createnet"))
        create();
    else if (notice == GuiNotice::ButtonPressed && screens_region_is(region, "joinnet"))
        join();
    else if (notice == GuiNotice::ToggleSet) {
        // The switches are one radio group, which keeps one ticked and unticks the others.
        for (size_t kind = 0; kind < KIND_SWITCHES.size(); ++kind) {
            if (screens_region_is(region, KIND_SWITCHES[kind]))
                net_game_kind = static_cast<NetGameKind>(kind);
        }
    }
}

void lobby_popup_exit(sScreen&, i32 code)
{
    if (code == 1 && net_play.role != NetRole::None) {
        net_play.role = NetRole::None;
        net_lobby.cancel = true;
        net_play.steps.cancel = true;
    }
    netlobby_close_popup();
}

bool lobby_leave(sScreen& screen)
{
    netlobby_close_popup();
    if (net_lobby.close_on_leave)
        net_session_close();
    handle_send(find_region_handle(CONNECTIONS), MSG_LIST_CLEAR);
    handle_send(find_region_handle(GAMES), MSG_LIST_CLEAR);
    lobby.connections.clear();
    lobby.sessions.clear();
    if (!net_player_name.empty() && !files_write_all(NAME_FILE, net_player_name))
        app_error_text("Cannot write the player's name");
    return form_send(screen, form_Screen, MSG_SCREEN_LEAVE);
}

}  // namespace

std::string netlobby_connection_text(std::string_view name)
{
    std::string text = upper(name.substr(0, CONNECTION_NAME_CHARS));
    if (text.size() > CONNECTION_NAME_SHOWN)
        text.replace(CONNECTION_NAME_SHOWN - 3, std::string::npos, "...");
    return text;
}

std::string netlobby_session_text(std::string_view name, u32 kind)
{
    std::string text(name.substr(0, SESSION_NAME_CHARS));
    if (text.size() < SESSION_NAME_COLUMN)
        text.resize(SESSION_NAME_COLUMN, ' ');
    return text + fmt::format("[ {} ]", kind < KIND_LABELS.size() ? screens_string(KIND_LABELS[kind]) : "");
}

std::string netlobby_player_name_default()
{
    if (const std::optional<std::string> saved = files_read_all(NAME_FILE)) {
        const std::string line = saved->substr(0, saved->find_first_of("\r\n"));
        if (!line.empty())
            return upper(line.substr(0, NET_SHOWN_NAME_CHARS));
    }
    if (const char* user = std::getenv("USER"); user && *user)
        return upper(std::string_view(user).substr(0, NET_SHOWN_NAME_CHARS));
    return upper(std::string_view(program_host_name()).substr(0, NET_SHOWN_NAME_CHARS));
}

bool netlobby_load_player_name()
{
    net_player_name = netlobby_player_name_default();
    if (sEditbox* box = editbox_get(find_region_handle(NAME_BOX)))
        editbox_set_text(*box, net_player_name.c_str());
    return !net_player_name.empty();
}

void netlobby_list_sessions()
{
    lobby.sessions.clear();
    lobby.session = -1;
    handle_send(find_region_handle(GAMES), MSG_LIST_CLEAR);
    if (sNetConnection* connection = selected_connection()) {
        connection->enum_sessions(0, NET_SEARCH_WAIT_MS, 0);
        for (sNetSessionEntry* session : connection->sessions) {
            if (lobby.sessions.size() >= MAX_LISTED)
                break;
            if (!session->valid())
                continue;
            lobby.sessions.push_back(session);
            add_item(GAMES, netlobby_session_text(session->desc.name, session->desc.user[NET_GAME_KIND_WORD]));
        }
    }
    handle_send(find_region_handle(GAMES), MSG_WIDGET_INIT);
    world_log("The lobby lists {} games", lobby.sessions.size());
}

void netlobby_show_game_screen()
{
    const Handle screen = find_region_handle(GAME_SCREENS[static_cast<size_t>(net_game_kind)]);
    if (!screen)
        return;
    net_lobby.close_on_leave = false;
    handle_send(screen, CB_SCREEN_SHOW, 0);
}

void netlobby_close_popup()
{
    if (const Handle popup = std::exchange(net_lobby.open_popup, 0))
        handle_send(popup, CB_POPUP_EXIT, 0);
}

void netlobby_show_popup(std::string_view popup, std::string_view text)
{
    netlobby_close_popup();
    const Handle handle = find_region_handle(popup);
    if (!handle)
        return;
    const std::string copy(text);
    handle_send(handle, MSG_SET_TEXT, copy.c_str());
    handle_send(handle, CB_POPUP_SHOW, 0);
    net_lobby.open_popup = handle;
}

void netlobby_tidy()
{
    net_lobby = {};
    net_notice_clear();
}

bool netlobby_takes_choices()
{
    return lobby.stages[2];
}

namespace {

// The count of the lobby, which the host's wait for the players and a client's wait for the game give.
void take_player_count(NetRole role, u32 step, u32 count)
{
    const bool counts =
        net_step_is(role, step, NetHostStep::WaitForPlayers) || net_step_is(role, step, NetClientStep::WaitForGame);
    if (!counts || count == net_lobby.last_player_count)
        return;
    net_lobby.last_player_count = count;
    if (net_game_kind == NetGameKind::Coop)
        netcoop_refresh_players();
    else if (net_game_kind == NetGameKind::HeadToHead)
        h2h_refresh_players();
    else if (net_game_kind == NetGameKind::Campaign)
        netcamp_refresh_players();
}

// The game is on its way once the host sends it and a client loads its world: the screen shows the loading picture.
void show_launch(NetRole role, u32 step)
{
    if (!net_step_is(role, step, NetHostStep::SendGame) && !net_step_is(role, step, NetClientStep::LoadWorld))
        return;
    if (!gui_network_launch) {
        const sGuiController* controller = gui_get_controller();
        gui_show_loading_picture(controller ? controller->current_screen : 0);
    }
    gui_network_launch = true;
}

}  // namespace

bool netlobby_status_callback(NetRole role, u32 step, u32 value, bool* go)
{
    take_player_count(role, step, value);
    if (net_step_is(role, step, NetHostStep::WaitForPlayers) && go && net_lobby.fly_request)
        *go = true;
    show_launch(role, step);
    return !net_lobby.cancel;
}

bool netlobby_register()
{
    return screen_register()
           && form_define<sScreen>(form_Screen_Network, "Screen_Network", form_Screen,
                                   {method<lobby_enter>(MSG_SCREEN_ENTER), method<lobby_update>(MSG_UPDATE),
                                    method<lobby_inform>(CB_INFORM_SCREEN), method<lobby_popup_exit>(CB_POPUP_EXIT),
                                    method<lobby_leave>(MSG_SCREEN_LEAVE), method<screen_destroy_own>(MSG_DESTROY)});
}
