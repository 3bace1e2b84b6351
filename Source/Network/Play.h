// This machine's part in a network game: the layer's session, its own player, the three groups, the rules, and the
// step of the connection, which each machine publishes as its player's data so that the others wait for it. While a
// session is set up, `net_session` answers for it.
#pragma once

#include <array>
#include <map>
#include <string>

#include "SDK/Network/Records.h"
#include "Source/Core/Settings.h"
#include "Source/Network/Session.h"

// The connection's steps of each role, by name, in the order in which they run (Source/Screens/Network/ConnectSteps.cpp
// says what each does). A step is known by its number in the step state that every machine publishes and in the status
// callback, so the two roles have as many steps, and each ends with Connected: done, the game runs.
enum class NetHostStep : u32 {
    Begin,
    Create,
    WaitForPlayers,
    SendGame,
    LoadWorld,
    Synchronise,
    HandOutStarts,
    Connected
};
enum class NetClientStep : u32 { Begin, Find, Join, WaitForGame, LoadWorld, Synchronise, WaitForStart, Connected };

constexpr u32 net_step(NetHostStep step)
{
    return static_cast<u32>(step);
}
constexpr u32 net_step(NetClientStep step)
{
    return static_cast<u32>(step);
}

// The last step of either role, which the step state holds once the game runs.
constexpr u32 NET_STEP_RUNNING = net_step(NetHostStep::Connected);
static_assert(NET_STEP_RUNNING == net_step(NetClientStep::Connected), "both roles have as many steps");

// Whether a step of that role, by its number (a status callback's, or the one that runs), is the named one.
constexpr bool net_step_is(NetRole role, u32 step, NetHostStep named)
{
    return role == NetRole::Host && step == net_step(named);
}
constexpr bool net_step_is(NetRole role, u32 step, NetClientStep named)
{
    return role == NetRole::Client && step == net_step(named);
}

// Whether a table of a role's steps holds one entry for each, in their order: each entry names its step as `step`.
template <typename Table>
constexpr bool net_steps_in_order(const Table& table)
{
    for (size_t i = 0; i < table.size(); ++i) {
        if (net_step(table[i].step) != i)
            return false;
    }
    return table.size() == NET_STEP_RUNNING + 1;
}

// The game's four words in its session's description: its version (high, then low), the kind of game, and 0. A search
// lists them, and a client that joins reads the kind of game there.
constexpr size_t NET_GAME_KIND_WORD = 2;

// A player waits in the lobby, loads the mission, then flies.
constexpr std::array<std::string_view, 3> NET_GROUP_NAMES = {"GUI", "CON", "GAME"};

// What every machine publishes: its step and the first handle that it can offer for the world's objects.
struct sNetStepState {
    u32 step;
    u16 start_handle;
};
constexpr size_t NET_STEP_STATE_SIZE = 6;
// A machine offers the handle after its highest in use and this many more.
constexpr Handle NET_START_HANDLE_MARGIN = 100;
// How far a client's offer may lie above the host's own: the fronts ends of one game differ by far less. An offer
// beyond would leave the world's objects short of handles on every machine.
constexpr Handle NET_START_HANDLE_SPREAD = 4096;

// What the role's steps keep between frames.
struct sNetSteps {
    u32 index;         // of the step that runs: a NetHostStep or a NetClientStep, by the role
    float timer;       // seconds
    u32 player_count;  // of the lobby, at the last count
    bool setup_sent, starts_sent;
    bool go, cancel;            // the status's buttons, or a screen's
    float go_waited;            // seconds since the Go, while a player was on the way into the lobby
    bool searched;              // a client's join has made a search of its own
    sNetSessionEntry* joining;  // a client's join that has begun and not yet ended; referenced
};

// What the chat of the lobby and of the flight hands on: the sender's name, which may be empty, and the text.
using NetChatCallback = void (*)(std::string_view sender, std::string_view text);

// Who last hit a helicopter, as this machine saw it: the player whose machine reported the hit, and the attacker as
// that machine names it. The host credits a kill only to a player whose hits on the victim it saw.
struct sNetHit {
    u32 player_id;
    Handle attacker;
    float time;  // game time
};

struct sNetPlay {
    bool open;
    NetRole role;
    sNetConnection* connection;
    sNetSessionEntry* session;
    sNetPlayerEntry* local;
    std::array<sNetGroup*, 3> groups;  // in the order of NET_GROUP_NAMES
    u32 host_player_id;
    std::string session_name, player_name;  // 63 characters each
    sNetGuid session_instance;              // the one chosen to join
    u32 max_players;
    sNetGameSettings settings;
    sNetStepState state;
    bool running;  // the steps are done: the mission runs
    sNetSteps steps;
    bool game_over;
    NetRefusal refusal;    // why the host refused this machine's join, if it did
    std::string ended_by;  // the player who ended the game before its rules did, when one did
    u32 saved_detail_level;
    bool detail_level_saved;
    NetChatCallback lobby_chat, game_chat;
    std::map<Handle, sNetHit> last_hits;  // by the victim's handle here
};

inline sNetPlay net_play;

// Between the layer's start and its tidy-up: `net_session` points at the game's view of the session.
void net_play_open();
void net_play_close();

bool net_play_usable();
sNetGroup* net_play_group(NetAudience audience);
// Moves this machine's player; false when the add fails.
bool net_play_move_local(NetAudience from, NetAudience to);
u32 net_play_group_count(NetAudience audience);

// Gives up a client's join that has begun and not ended, if there is one, and the creation of its player that waits for
// the host.
void net_play_end_join();

// What waits in the layer's buffers goes out: once a frame, and before a step waits for the others.
void net_play_flush();

// Tells everyone that the game is over, and flushes this machine's player after it, as leaving a flight and the end of
// a head-to-head game do.
void net_play_send_end_game();

// Publishes the step state as this machine's player data; `clear` publishes none.
bool net_play_publish(bool clear = false);
// Whether every player that has published a step is at least as far as this machine. A block of another size is
// not a step state and is passed over.
bool net_play_everybody_at_step();
std::optional<sNetStepState> net_play_read_state(sNetPlayerEntry& player);
// The host's word on a block that a client publishes: a step state must be at a step that a machine can be at (no
// further than one beyond the host's, and none past the last) with a start handle within the range of the host's
// offer. Any other block is passed over, as it is when read.
bool net_play_data_acceptable(std::span<const std::byte> data);

// The player that flies that object, or null.
sNetPlayerEntry* net_play_player_of_object(Handle object);

// A hit on that object of this machine (its own, or its copy of another's) that it sent or saw pass.
void net_play_note_hit(Handle victim, u32 player_id, Handle attacker);

// The world's objects are gone: no player flies a handle of them any more, and no copy stands in the map, so that the
// next world's objects, which may take the same handles, are nobody's.
void net_play_forget_objects();
