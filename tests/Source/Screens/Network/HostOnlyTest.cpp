// The messages that only the host sends, as the host relays them from whoever sent them: this machine obeys the one
// whom it takes for the host, and only while the message still has a use.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Base/ScopeGuard.h"
#include "Source/Mission/CombatRecord.h"
#include "Source/Network/Messages.h"
#include "tests/Source/Screens/Network/RelayedSession.h"
#include "tests/Support/Heap.h"
#include "tests/Support/World.h"

namespace {

using HostOnly = RelayedSession<HeapTest>;
using HostOnlyInWorld = RelayedSession<WorldTest>;

TEST_F(HostOnly, TheGameSetUpIsTakenFromTheHostWhileConnecting)
{
    ASSERT_TRUE(session && client && host);
    struct sCase {
        const char* sender;
        u32 step;
        bool taken;
    };
    constexpr u32 WAITING = net_step(NetClientStep::WaitForGame);
    for (const sCase& one :
         {sCase{"CLIENT", WAITING, false}, sCase{"HOST", NET_STEP_RUNNING, false}, sCase{"HOST", WAITING, true}}) {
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

// The one poll of the connection's steps and of the running game takes in what has arrived while the session is
// usable: before this machine's player is made too, as a client's join does, and nothing once the session is lost.
TEST_F(HostOnly, ThePollTakesInWhatHasArrivedWhileTheSessionIsUsable)
{
    ASSERT_TRUE(session && client && host);
    sNetPlayerEntry* const own = net_play.local;
    const ScopeGuard put_back([&] {
        net_play.local = own;
        session->state |= NET_RECORD_VALID;
        session->live->inbound.clear();
    });
    struct sCase {
        const char* what;
        bool own_player, lost, taken;
    };
    for (const sCase& one :
         {sCase{"with this machine's player", true, false, true}, sCase{"before it is made", false, false, true},
          sCase{"once the session is lost", true, true, false}}) {
        game_settings.mission_file = "before";
        net_play.local = one.own_player ? own : nullptr;
        session->state = one.lost ? session->state & ~NET_RECORD_VALID : session->state | NET_RECORD_VALID;
        sNetGameSetup setup{.area = 3, .settings = {NetGameType::Coop}};
        setup.mission_file = "death2";
        queue(*host, net_encode(setup));
        EXPECT_EQ(net_session_poll(), one.taken) << one.what;
        EXPECT_EQ(game_settings.mission_file == "death2", one.taken) << one.what;
        session->live->inbound.clear();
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
    net_play.state.step = net_step(NetHostStep::LoadWorld);  // the blocks below are at the step before, or at it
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

// A start position is given out by the host, while the players connect: later it would take a helicopter from under
// a player who flies it.
TEST_F(HostOnlyInWorld, AStartPositionIsTakenFromTheHostWhileConnecting)
{
    ASSERT_TRUE(session && client && host);
    ASSERT_TRUE(load_world("KR_Mobile ( KR_World ( KR_ObjName ( Player2 ) KR_Position ( 0 0 0 ) "
                           "KR_Common ( KR_Common_Category ( LORRY ) KR_Side ( FRIENDLY ) ) ) )"));
    const Handle start = world_find_object("Player2");
    ASSERT_TRUE(world_object(start));
    struct sCase {
        const char* sender;
        u32 step;
        bool taken;
    };
    constexpr u32 WAITING = net_step(NetClientStep::WaitForStart);
    for (const sCase& one :
         {sCase{"CLIENT", WAITING, false}, sCase{"HOST", NET_STEP_RUNNING, false}, sCase{"HOST", WAITING, true}}) {
        client->object = 0;
        net_play.steps.index = one.step;
        sNetPlayerStart message{.player_id = client->id, .object = start};
        message.start_name = "Player2";
        arrive(std::string_view(one.sender) == "HOST" ? *host : *client, net_encode(message));
        EXPECT_EQ(client->object, one.taken ? start : 0) << one.sender << " at step " << one.step;
    }
}

// Every machine offers the first handle that it can give the world's objects, and all take the largest offer, this
// machine's own among them; a world that does not load fails the step.
TEST_F(HostOnly, TheWorldStartsAtTheLargestOfferOrItsStepFails)
{
    ASSERT_TRUE(session && client && host);
    static Handle started_at;
    static bool loads;
    const sNetSessionHooks hooks = net_session_hooks;
    const ScopeGuard put_back([&] {
        net_session_hooks = hooks;
        net_set_status_callback(nullptr);
    });
    net_session_hooks.start_mission = [](Handle first) {
        started_at = first;
        return loads;
    };
    net_set_status_callback([](NetRole, u32, u32, bool*) { return true; });
    const auto offer = [](u16 start_handle) {
        ByteWriter block;
        block.write<u32>(net_step(NetHostStep::LoadWorld));
        block.write<u16>(start_handle);
        const std::span<const std::byte> bytes = block.bytes();
        return std::vector<std::byte>(bytes.begin(), bytes.end());
    };
    struct sCase {
        u16 own, client, host;
        bool loads;
        NetConnect answer;
        Handle first;
    };
    for (const sCase& one : {sCase{900, 500, 700, true, NetConnect::Connecting, 900},
                             sCase{300, 800, 500, true, NetConnect::Connecting, 800},
                             sCase{300, 200, 0, true, NetConnect::Connecting, 300},
                             sCase{600, 500, 400, false, NetConnect::Failed, 600}}) {
        net_play.role = NetRole::Host;
        net_play.steps = {.index = net_step(NetHostStep::LoadWorld)};
        net_play.state = {.step = net_step(NetHostStep::LoadWorld), .start_handle = one.own};
        net_play.local->data.clear();  // as a layer leaves the setter's copy until the others have it
        client->data = offer(one.client);
        host->data = one.host ? offer(one.host) : std::vector<std::byte>(3);  // no step state
        started_at = 0;
        loads = one.loads;
        const std::string offers = fmt::format("offers {}, {} and {}", one.own, one.client, one.host);
        EXPECT_EQ(net_host_connect_step(), one.answer) << offers;
        EXPECT_EQ(started_at, one.first) << offers;
        EXPECT_EQ(net_play.steps.index, net_step(one.loads ? NetHostStep::Synchronise : NetHostStep::LoadWorld))
            << offers;
    }
}

TEST_F(HostOnly, AConnectionIsFoundByItsNameOrTheDefaultOne)
{
    ASSERT_TRUE(session);
    const std::string own_name = net_play.connection->name;
    for (const std::string_view name : {std::string_view(NET_DEFAULT_CONNECTION), std::string_view(own_name)}) {
        const sNetGuid* found = net_find_session_by_name(name);
        ASSERT_TRUE(found) << name;
        EXPECT_EQ(*found, net_play.connection->provider) << name;
    }
    EXPECT_FALSE(net_find_session_by_name("MODEM"));
    EXPECT_FALSE(net_find_session_by_name(""));
    net_session_close();
    EXPECT_FALSE(net_find_session_by_name(NET_DEFAULT_CONNECTION)) << "no session is set up";
}

}  // namespace
