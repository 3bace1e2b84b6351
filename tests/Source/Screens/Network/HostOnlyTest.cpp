// The messages that only the host sends, as the host relays them from whoever sent them: this machine obeys the one
// whom it takes for the host, and only while the message still has a use.
#include <gtest/gtest.h>

#include "SDK/Network/Layer.h"
#include "Source/Mission/CombatRecord.h"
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

// A campaign loaded in the lobby reaches the clients from a host that flies nothing yet, and from nobody else.
TEST_F(HostOnly, TheCampaignsProgressIsTakenFromTheHostAloneThoughItFliesNothing)
{
    ASSERT_TRUE(session && client && host);
    for (const sNetPlayerEntry* sender : {client, host}) {
        combat_record = {};
        arrive(*sender, net_encode(sNetCampaignProgress{.missions_flown = 2, .total_score = 70}));
        EXPECT_EQ(combat_record.missions_flown, sender == host ? 2 : 0) << sender->name;
        EXPECT_EQ(combat_record.rating_total, sender == host ? 70 : 0) << sender->name;
    }
    combat_record = {};
}

// Each machine publishes six bytes of step and start handle; a block of another size says nothing of a step.
TEST_F(HostOnly, OnlyAStepStateHoldsUpTheStep)
{
    ASSERT_TRUE(session && client && host);
    const auto block = [](std::initializer_list<u8> bytes) {
        std::vector<std::byte> data;
        for (const u8 byte : bytes)
            data.push_back(static_cast<std::byte>(byte));
        return data;
    };
    net_play.state.step = 4;
    struct sCase {
        std::vector<std::byte> data;
        bool everybody;
    };
    for (const sCase& one :
         {sCase{{}, true}, sCase{block({3, 0, 0, 0}), true}, sCase{block({3, 0, 0, 0, 0, 1, 9}), true},
          sCase{block({3, 0, 0, 0, 0, 1}), false}, sCase{block({4, 0, 0, 0, 0, 1}), true}}) {
        client->data = one.data;
        EXPECT_EQ(net_play_everybody_at_step(), one.everybody) << one.data.size() << " bytes";
    }
}

// The object class limit that the host's set-up brings lasts only while the session is open.
TEST_F(HostOnly, TheSetUpsObjectClassLimitGoesWithTheSession)
{
    ASSERT_TRUE(session && host);
    game_settings.detail_level = 40960;
    sNetGameSetup setup{.area = 3, .detail_level = 8192, .settings = {NetGameType::Coop}};
    setup.mission_file = "coop1";
    arrive(*host, net_encode(setup));
    ASSERT_EQ(game_settings.detail_level, 8192);
    net_session_close();
    EXPECT_EQ(game_settings.detail_level, 40960);
}

}  // namespace
