// Who may send each message of the network game, about what, and when (docs/formats/network.md). The host judges what
// every client sends before it relays it, and a client judges what it is given; what breaks a rule goes no further.
#pragma once

#include <span>

#include "SDK/Network/Net.h"

// The game's check, which the layer asks of each message (net_set_message_check).
sNetJudgement net_judge_message(sNetSessionEntry& session, const sNetPlayerEntry& sender, u32 to, u32 group,
                                std::span<std::byte> message);

// The game's check of a client's move between the groups (net_set_member_check): into the loading once the host has
// begun the game, into the flight once the host has given it its start; back into the lobby whenever it likes.
sNetJudgement net_judge_member(sNetSessionEntry& session, const sNetPlayerEntry& player, const sNetGroup& group,
                               bool adding);

// How much damage a player's weapons can deal: at most `rate` a second, with `burst` at once after a quiet spell.
struct sNetDamageBound {
    float rate, burst;
};
sNetDamageBound net_damage_bound();
// The bound's margins: so many times what the deadliest weapon deals in a second, and so many seconds of that at once.
constexpr float NET_DAMAGE_RATE_MARGIN = 2.0f;
constexpr float NET_DAMAGE_BURST_SECONDS = 5.0f;
// How long after a player's last hit on a helicopter the host still credits it with the kill: game seconds.
constexpr float NET_KILL_CREDIT_SECONDS = 30.0f;
// How near a helicopter must stand to another to say that they collided: a generous bound, for the lag of each copy.
constexpr float NET_COLLISION_REACH = 150.0f;  // metres
