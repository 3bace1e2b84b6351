// A network game that is open while this lives. It has no other end: it keeps what is sent.
#pragma once

#include <vector>

#include "Source/Network/Messages.h"
#include "Source/Network/ObjectMap.h"

struct StandInSession : sNetSession {
    static constexpr u32 OWN_ID = 7, OTHER_ID = 9;

    struct Sent {
        std::vector<std::byte> bytes;
        NetDelivery delivery;
        std::optional<NetAudience> audience;
        u32 player_id;
    };

    explicit StandInSession(NetGameType type = NetGameType::Coop) : rules{type}
    {
        net_session = this;
        net_map_create();
    }
    ~StandInSession() override
    {
        net_map_destroy();
        net_session = nullptr;
    }

    bool is_host() const override { return true; }
    bool is_playing() const override { return true; }
    const sNetGameSettings& settings() const override { return rules; }
    u32 local_player_id() const override { return OWN_ID; }
    std::span<const sNetPlayer> players() const override { return members; }

    bool send(NetAudience audience, std::span<const std::byte> message, NetDelivery delivery) override
    {
        sent.push_back({{message.begin(), message.end()}, delivery, audience, 0});
        return true;
    }
    bool send(const sNetPlayer& player, std::span<const std::byte> message, NetDelivery delivery) override
    {
        sent.push_back({{message.begin(), message.end()}, delivery, std::nullopt, player.id});
        return true;
    }

    sNetGameSettings rules;
    std::vector<sNetPlayer> members = {{OWN_ID, 0}, {OTHER_ID, 0}};
    std::vector<Sent> sent;
};
