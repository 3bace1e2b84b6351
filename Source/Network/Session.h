// All that the game knows of a network game: whether one is open, of which kind, who plays, and how to reach them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "SDK/GEN/Objects/ObjectTable.h"

enum class NetGameType : i32 { None = -1, Coop, HeadToHead, Campaign };

constexpr u32 NET_OPTION_INVULNERABILITY = 0x1;
constexpr u32 NET_OPTION_ARMOUR = 0x2;

// The limits and the options are those of a head-to-head game; 0 is no limit.
struct sNetGameSettings {
    NetGameType type;
    float time_limit;  // seconds
    u32 kills_to_win;
    u32 options;
};

// Of a player's name, as the screens and the scores show it.
constexpr size_t NET_SHOWN_NAME_CHARS = 33;

struct sNetPlayer {
    u32 id;
    Handle object;  // the player's helicopter; 0 before the start
};

// The players who wait in the lobby, those who are loading the mission, those who fly, and all of them.
enum class NetAudience { Lobby, Connecting, Game, Everyone };

enum class NetDelivery : u32 { Guaranteed = 1, BestEffort = 4, Text = 0x10000001 };

struct sNetSession {
    virtual ~sNetSession() = default;

    virtual bool is_host() const = 0;
    // Whether the connection steps are over, so that the mission runs.
    virtual bool is_playing() const = 0;
    virtual const sNetGameSettings& settings() const = 0;
    virtual u32 local_player_id() const = 0;
    // Those who fly, this machine's among them.
    virtual std::span<const sNetPlayer> players() const = 0;

    virtual bool send(NetAudience audience, std::span<const std::byte> message, NetDelivery delivery) = 0;
    virtual bool send(const sNetPlayer& player, std::span<const std::byte> message, NetDelivery delivery) = 0;
};

// Null while no network game is open.
inline sNetSession* net_session = nullptr;

inline bool net_is_open()
{
    return net_session != nullptr;
}

// None until the mission runs; the two after it answer from the lobby on.
NetGameType net_get_game_type();
bool net_is_coop_game();
bool net_is_campaign_game();
std::optional<sNetGameSettings> net_get_game_settings();

const sNetPlayer* net_find_entry_by_id(u32 player_id);

// A line of chat.
bool net_send_text(NetAudience audience, std::string_view text);
