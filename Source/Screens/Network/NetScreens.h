// The front end's screens of network play: the lobby ("network"), which finds, hosts and joins games, and the screens
// of each kind of game, on which the players wait, chat, and the host chooses and starts the flight.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Gui/Screen.h"
#include "Source/Screens/Network/NetSession.h"

enum class NetGameKind : i32 { Coop, HeadToHead, Campaign };

inline Handle form_Screen_Network = 0;
inline Handle form_Screen_Net_Coop = 0;
inline Handle form_Screen_Net_Campaign = 0;
inline Handle form_Screen_Net_Campaign_Save_Load = 0;
inline Handle form_Screen_H2H_Lobby = 0;
inline Handle form_Screen_H2H_Debrief = 0;

bool netlobby_register();
// At the program's end: the lobby's state, and a notice that waits, go with the screens that they name.
void netlobby_tidy();
bool netcoop_register();
bool h2h_lobby_register();
bool h2h_debrief_register();
bool netcamp_register();
void netcamp_tidy();
bool netcamp_save_load_register();

// The player's name, 33 characters, which the game screens put before each line of chat; and the kind of game that
// the lobby creates, or that was joined.
inline std::string net_player_name;
inline NetGameKind net_game_kind = NetGameKind::Coop;

// The lobby's state that the game screens share.
struct sNetLobby {
    Handle open_popup = 0;
    u32 last_player_count = 0;
    bool fly_request = false;
    bool close_on_leave = true;
    bool cancel = false;
};
inline sNetLobby net_lobby;
inline NetConnect net_connect_status = NetConnect::Failed;

// A connection's row: its name in capitals, cut to 32 characters, and past 30 to 27 and "...". A game's row: the
// session's name cut to 33 characters and padded to 17, then the label of its kind in "[ ]", empty for an unknown kind.
std::string netlobby_connection_text(std::string_view name);
std::string netlobby_session_text(std::string_view name, u32 kind);
std::string netlobby_player_name_default();
bool netlobby_load_player_name();
void netlobby_list_sessions();
bool netlobby_status_callback(NetRole role, u32 step, u32 value, bool* go);
void netlobby_show_game_screen();
void netlobby_close_popup();
void netlobby_show_popup(std::string_view popup, std::string_view text);
// Once the lobby has set itself up, and no longer shows and closes pop-ups of its own.
bool netlobby_takes_choices();

void netcoop_refresh_players();
void netcoop_show_selected_mission(std::string_view display_name);
void netcoop_set_connected();
void netcoop_connection_lost();

// The host's rules and mission, which a client's greyed regions show.
void h2h_show_settings(u32 armour, u32 invulnerable, u32 kills, float time_limit, std::string_view mission);
void h2h_refresh_players();
void h2h_set_connected();
void h2h_connection_lost();

// The network campaign: the players fly the missions of one list in turn, and the host keeps every machine's count of
// missions flown and of their total score equal to its own.
constexpr std::string_view NETCAMP_MISSION_LIST = "nc_miss.dat";
struct sNetCampProgress {
    u32 missions_flown;  // also the number of the mission to fly next; past the last, the campaign is over
    i32 total_score;
};
// A campaign created or joined starts from its first mission, whatever a campaign of one's own left in the counts.
void netcamp_begin();
// Shows the mission that the progress selects; the host also sends it to the players in the lobby.
void netcamp_set_progress(const sNetCampProgress& progress);
sNetCampProgress netcamp_get_progress();
void netcamp_refresh_players();
void netcamp_set_connected();
// The session has ended, or its connection failed: the player goes back to the lobby, and the campaign's progress with
// the session.
void netcamp_connection_lost();
void netcamp_chat_received(std::string_view sender, std::string_view text);
void netcamp_show_mission();

// The host's saves of a network campaign: "save/<name>.ncs", the name, then the two counts, a line each.
constexpr size_t NETCAMP_MOST_SAVES = 50;
// Not empty, and no folder in it: the name is the file's.
bool netcamp_save_name_ok(std::string_view name);
// Nothing when the file cannot be read or does not hold a progress.
std::optional<sNetCampProgress> netcamp_save_read(std::string_view name);
bool netcamp_save_write(std::string_view name, const sNetCampProgress& progress);
bool netcamp_save_delete(std::string_view name);
// The names of the saves, by their files; at most NETCAMP_MOST_SAVES.
std::vector<std::string> netcamp_save_names();
