// A session that this machine hosts for the tests, with two players of other machines in its lobby: "HOST", whom this
// machine takes for the game's host, and "CLIENT", who may not speak for it. Their messages arrive as the host's relay
// hands them on, stamped with the link they came in on, and go through the real dispatcher.
#pragma once

#include <gtest/gtest.h>

#include "SDK/Network/Layer.h"
#include "Source/Network/Play.h"
#include "Source/Screens/Network/NetSession.h"
#include "tests/Support/FreshStart.h"
#include "tests/Support/LoopbackNet.h"

template <class Base>
class RelayedSession : public Base {
protected:
    static constexpr u32 CLIENT_LINK = 7, HOST_LINK = 8;

    sNetSessionEntry* session = nullptr;
    sNetPlayerEntry* client = nullptr;
    sNetPlayerEntry* host = nullptr;

    RelayedSession()
    {
        settings_make_fresh();
        net_configure(loopback_net_config(false));
        if (!net_session_setup())
            return;
        net_play.connection = net_find_connection(NET_DEFAULT_CONNECTION);
        session = net_play.connection->host("Relay", 8, {});
        net_play.session = session;
        net_play.local = session->create_player("HERE", 0, {});
        net_play.groups[0] = session->create_group("GUI", 0, {});
        net_play.groups[0]->add_ref();
        client = joined("CLIENT", CLIENT_LINK);
        host = joined("HOST", HOST_LINK);
        net_play.host_player_id = host->id;
        net_play.role = NetRole::Client;
        net_play.steps.index = net_step(NetClientStep::WaitForGame);
    }
    ~RelayedSession() override
    {
        net_session_close();
        settings_make_fresh();
    }

    sNetPlayerEntry* joined(std::string_view name, u32 link)
    {
        session->live->peers[link].joined = true;
        sNetPlayerEntry* player = net_add_player(*session, session->live->next_id++, name, 0, {}, false);
        player->peer = link;
        for (sNetPlayerEntry* member : {net_play.local, player}) {
            if (!net_play.groups[0]->has(*member)) {
                net_play.groups[0]->members.push_back(member);
                member->add_ref();
            }
        }
        return player;
    }

    // Waiting to be taken in.
    void queue(const sNetPlayerEntry& from, const std::vector<std::byte>& message)
    {
        session->live->inbound.push_back(
            {.kind = sNetInbound::Kind::Frame,
             .peer = from.peer,
             .frame = {.type = NetFrame::Message, .from = from.id, .group = net_play.groups[0]->id, .data = message}});
    }

    void arrive(const sNetPlayerEntry& from, const std::vector<std::byte>& message)
    {
        queue(from, message);
        u32 counter = 0;
        session->receive(nullptr, &counter, 0);
    }
};
