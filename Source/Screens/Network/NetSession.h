// The network game's session: set up and closed, hosted or joined, the eight connection steps of each role that bring
// every machine to the same world with the same handles, the poll of a running game, another round, and leaving.
#pragma once

#include <string_view>

#include "Source/Network/Play.h"

// A connection step's answers.
enum class NetStepResult { Failed, Done, Waiting, Again };
enum class NetConnect : i32 { Failed = 0, Running = 1, Connecting = 2 };

// Told each step's progress: role, step, the lobby's count or the list's refresh flag, and at the host's waiting step
// its Go flag. False cancels the attempt.
using NetStatusCallback = bool (*)(NetRole role, u32 step, u32 value, bool* go);

// What the session asks of the game above it: the program fills these in.
struct sNetSessionHooks {
    bool (*start_mission)(Handle first_handle) = nullptr;  // the mission that game_settings name
    void (*tidy_mission)() = nullptr;
    void (*request_front_end)() = nullptr;
    u32 version_high = 0, version_low = 0;  // the program's, which a session carries
};
inline sNetSessionHooks net_session_hooks;

// The application's id: machines of one game share it.
constexpr sNetGuid NET_GAME_ID = {
    {0x51, 0x75, 0x65, 0x6c, 0x6d, 0x20, 0x67, 0x61, 0x6d, 0x65, 0x20, 0x6f, 0x66, 0x20, 0x34, 0x01}};
// settings.ini: 1 keeps the game to this machine (the loopback), for several copies side by side.
constexpr std::string_view NET_LOOPBACK_SETTING = "NetLoopbackOnly";
// settings.ini: the first of the ports where this machine hosts and looks for games, for games kept apart.
constexpr std::string_view NET_PORT_SETTING = "NetPort";
// How long a blocking search waits for the hosts' answers.
constexpr u32 NET_SEARCH_WAIT_MS = 3000;

bool net_session_setup();
bool net_session_close();

// The id of the layer's connection of that name ("IPX" names the network), by which the session is hosted or joined
// on it. Null without a session set up, or when no connection has that name.
const sNetGuid* net_find_session_by_name(std::string_view name);

bool net_host_session(const sNetGuid& connection, std::string_view session_name, std::string_view player_name,
                      u32 max_players, const sNetGameSettings& settings);
// An empty instance joins the first session of that name that the search finds.
bool net_join_session(const sNetGuid& connection, std::string_view session_name, std::string_view player_name,
                      const sNetGuid& instance = {});

NetConnect net_host_connect_step();
NetConnect net_client_connect_step();
// Every frame of a running game, and in the connection's steps: what waits goes out, and what has arrived goes to its
// handlers. It needs a session that is usable, not yet this machine's player: a client's join takes in the host's
// groups before its player is made. False without one.
bool net_session_poll();
// Back to the lobby's steps for another round, in the same session.
bool net_session_restart();
// With `end_mission` the mission ends too.
bool net_leave_session(bool end_mission);

NetStatusCallback net_set_status_callback(NetStatusCallback callback);
NetStatusCallback net_status_callback();

// The layer's hook: the host is gone.
void net_session_ended();

// Head-to-head: whether the time or the kills have ended the game (the host's).
bool net_check_h2h_end();
// How far a client's clock of the flight may be behind its host's: each starts its own as the flight begins.
constexpr float NET_H2H_CLOCKS_APART = 5.0f;  // seconds
// Whether this machine's game is over: the host's word of its end has come, or the host has ended it, or a timed
// head-to-head is as good as over by this machine's clock. A host that closes then has ended the game, whether or not
// its word of the end has arrived.
bool net_game_has_ended();
// Whether the rules of a head-to-head game have ended it by this machine's view: the kills that win, or the time, by
// this machine's clock as good as up. Any other end is a player's who left before it.
bool net_h2h_rules_ended();
// A player ended this machine's game before its rules did: its flight, for a co-operative game or a network campaign's
// mission; for a head to head, the whole game. The debriefings and the notices name him.
void net_game_ended_by(std::string_view player);
// Once a frame of a timed head-to-head, on every machine: the world log's count-down of this machine's clock, each
// five seconds, once that many or fewer are left.
void net_trace_h2h_clock();
bool net_set_h2h_settings(float time_limit, u32 kills_to_win, u32 options);
bool net_send_campaign_progress(u32 missions_flown, u32 total_score);
// Registers the game's receivers with the layer.
bool net_register_handlers();
