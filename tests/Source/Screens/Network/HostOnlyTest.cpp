// The messages that only the host sends, as the host relays them from whoever sent them: this machine obeys the one
// whom it takes for the host, and only while the message still has a use.
#include <gtest/gtest.h>

#include "SDK/Network/Layer.h"
#include "Source/Network/Messages.h"
#include "Source/Network/Play.h"
#include "Source/Screens/Network/NetSession.h"
#include "tests/Support/FreshStart.h"
#include "tests/Support/Heap.h"
#include "tests/Support/LoopbackNet.h"

namespace {

constexpr u32 CLIENT_LINK = 7, HOST_LINK = 8;

class HostOnly : public HeapTest {
protected:
    sNetSessionEntry* session = nullptr;
    sNetPlayerEntry* client = nullptr;  // another client, which may not speak for the host
    sNetPlayerEntry* host = nullptr;    // the one that this machine takes for the host

    HostOnly()
    {
        settings_make_fresh();
        net_configure(loopback_net_config(26000, false));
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
        net_play.steps.index = 3;  // waiting for the game's set-up
    }
    ~HostOnly() override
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

    void arrive(const sNetPlayerEntry& from, const std::vector<std::byte>& message)
    {
        session->live->inbound.push_back(
            {.kind = sNetInbound::Kind::Frame,
             .peer = from.peer,
             .frame = {.type = NetFrame::Message, .from = from.id, .group = net_play.groups[0]->id, .data = message}});
        u32 counter = 0;
        session->receive(nullptr, &counter, 0);
    }
};

TEST_F(HostOnly, TheGameSetUpIsTakenFromTheHostWhileConnecting)
{
    ASSERT_TRUE(session && client && host);
    struct sCase {
        const char* sender;
        u32 step;
        bool taken;
    };
    for (const sCase& one : {sCase{"CLIENT", 3, false}, sCase{"HOST", 7, false}, sCase{"HOST", 3, true}}) {
        game_settings.mission_file = "before";
        net_play.steps.index = one.step;
        sNetGameSetup setup{.area = 3, .settings = {NetGameType::HeadToHead, 60.0f, 5, 0}};
        setup.mission_file = "death2";
        arrive(std::string_view(one.sender) == "HOST" ? *host : *client, net_encode(setup));
        EXPECT_EQ(game_settings.mission_file == "death2", one.taken) << one.sender << " at step " << one.step;
        EXPECT_EQ(net_play.settings.type == NetGameType::HeadToHead, one.taken);
        net_play.settings = {NetGameType::Coop};
    }
}

}  // namespace
