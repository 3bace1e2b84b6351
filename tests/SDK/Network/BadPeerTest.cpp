// A host among bad peers: random datagrams, and a client that speaks for players that are not its own.
#include <chrono>
#include <cstdlib>
#include <random>

#include <gmock/gmock.h>

#include "Platform/Net/Transport.h"
#include "SDK/Network/Frames.h"
#include "SDK/Network/Layer.h"
#include "tests/SDK/Network/Machine.h"

namespace {

using namespace std::chrono;

struct sTwo {
    sNetGuid application = net_random_guid();
    sNetConfig config = test_net_config();
    std::unique_ptr<NetMachine> host = std::make_unique<NetMachine>(config, application);
    std::unique_ptr<NetMachine> client = std::make_unique<NetMachine>(config, application);
    sNetPlayerEntry* anna = nullptr;
    sNetPlayerEntry* boris = nullptr;
    sNetAddress address;
    sNetGuid instance;

    sTwo()
    {
        anna = host->run([&] {
            sNetSessionEntry* session = host->connection().host("Bad", 8, {});
            address = transport_address(*session->live->link);
            instance = session->desc.instance;
            session->release();  // the connection's list keeps it while it is open
            return session->create_player("ANNA", 0, {});
        });
        boris = client->run([&]() -> sNetPlayerEntry* {
            sNetSessionEntry* found = client->connection().enum_sessions(0, 200, 0);
            return found && found->join() ? found->create_player("BORIS", 0, {}) : nullptr;
        });
    }

    // Whether BORIS's message still reaches ANNA.
    bool still_talking(u32 number)
    {
        client->run([&] { boris->send_all(test_message(number), NET_SEND_GUARANTEED); });
        return host->wait_until(
            [&](const std::vector<sHeard>& heard) { return std::ranges::count(heard, number, &sHeard::number) > 0; });
    }
};

std::optional<sNetFrame> next_frame(sTransport& link, u64 ms = 3000)
{
    const auto until = steady_clock::now() + milliseconds(ms);
    while (steady_clock::now() < until) {
        transport_wait(link, 10);
        while (std::optional<sTransportEvent> event = transport_poll(link)) {
            if (event->kind == TransportEventKind::Received)
                return net_frame_decode(event->bytes);
        }
    }
    return std::nullopt;
}

// The host's rules for the test: no thirteens, and a seven is read as an eight.
sNetJudgement no_thirteens(sNetSessionEntry&, const sNetPlayerEntry&, u32, u32, std::span<std::byte> message)
{
    const u32 number = load_number<u32>(message.data() + 2);
    if (number == 7)
        store_number<u32>(message.data() + 2, 8);
    return number == 13 ? sNetJudgement{NetVerdict::Break, "no thirteens"} : sNetJudgement{};
}

TEST(NetBadPeers, WhatBreaksTheHostsRulesGoesToNobodyAndAMachineThatKeepsBreakingThemIsDropped)
{
    sTwo two;
    ASSERT_TRUE(two.anna && two.boris);
    two.host->run([] { net_set_message_check(no_thirteens); });
    const auto count = [](const std::vector<sHeard>& all, u32 number) {
        return std::ranges::count(all, number, &sHeard::number);
    };
    // Packed into one container: the host takes out the item that breaks the rule, and the rest passes, amended.
    two.client->run([&] {
        two.boris->set_pack_mode(NET_PACK_ON);
        for (const u32 number : {12u, 13u, 7u})
            two.boris->send_all(test_message(number), NET_SEND_GUARANTEED);
        two.boris->flush();
        two.boris->set_pack_mode(0);
    });
    ASSERT_TRUE(two.host->wait_until([&](const std::vector<sHeard>& all) { return count(all, 12) && count(all, 8); }));
    EXPECT_EQ(count(two.host->heard(), 13), 0);
    EXPECT_EQ(count(two.host->heard(), 7), 0);
    // Four more breaks make five within the minute.
    for (int i = 0; i < 4; ++i)
        two.client->run([&] { two.boris->send_all(test_message(13), NET_SEND_GUARANTEED); });
    EXPECT_TRUE(two.host->wait_until([](const std::vector<sHeard>& all) {
        return std::ranges::any_of(
            all, [](const sHeard& one) { return one.type == NET_EVENT_PLAYER_DESTROYED && one.text == "BORIS"; });
    })) << "BORIS's machine is dropped, and his player leaves";
    EXPECT_EQ(count(two.host->heard(), 13), 0);
}

// A client judges what its host sends too, the host's own messages among them.
TEST(NetBadPeers, AClientDropsWhatBreaksItsRulesEvenFromTheHost)
{
    sTwo two;
    ASSERT_TRUE(two.anna && two.boris);
    two.client->run([] { net_set_message_check(no_thirteens); });
    two.host->run([&] {
        sNetPlayerEntry* boris = net_find_player(*two.anna->session, two.boris->id);  // the host's record of him
        ASSERT_TRUE(boris);
        for (const u32 number : {13u, 7u, 14u})
            two.anna->send(*boris, test_message(number), NET_SEND_GUARANTEED);
        two.anna->flush();
    });
    ASSERT_TRUE(two.client->wait_until(
        [](const std::vector<sHeard>& all) { return std::ranges::count(all, 14u, &sHeard::number) > 0; }));
    const std::vector<sHeard> heard = two.client->heard();
    EXPECT_EQ(std::ranges::count(heard, 13u, &sHeard::number), 0);
    EXPECT_EQ(std::ranges::count(heard, 8u, &sHeard::number), 1) << "amended";
}

TEST(NetBadPeers, RandomDatagramsLeaveTheHostRunning)
{
    sTwo two;
    ASSERT_TRUE(two.anna && two.boris);
    sTransport* noise = transport_open({.bind = {IP_LOOPBACK, 0}});
    ASSERT_TRUE(noise);
    std::mt19937 random(18);
    const std::span<const std::byte> magic = net_discovery_magic();
    // QUELM_NOISE_SECONDS makes it longer (60 for a minute); the game's traffic still gets through meanwhile.
    const char* wanted = std::getenv("QUELM_NOISE_SECONDS");
    const auto until = steady_clock::now() + seconds(wanted ? std::atoi(wanted) : 1);
    for (int i = 0; i < 20000 || steady_clock::now() < until; ++i) {
        if (i % 20000 == 19999) {
            EXPECT_TRUE(two.still_talking(static_cast<u32>(i)));
        }
        std::vector<std::byte> datagram(1 + random() % 1400);
        for (std::byte& byte : datagram)
            byte = static_cast<std::byte>(random());
        if (i % 4 == 0 && datagram.size() > magic.size())
            std::ranges::copy(magic, datagram.begin());
        transport_send_datagram(*noise, two.address, datagram);
        if (i % 500 == 0)
            std::this_thread::sleep_for(milliseconds(5));
    }
    transport_close(noise);
    EXPECT_TRUE(two.still_talking(1077));
    auto late = std::make_unique<NetMachine>(two.config, two.application);
    EXPECT_TRUE(late->run([&] { return late->connection().enum_sessions(0, 200, 0) != nullptr; }));
}

TEST(NetBadPeers, AClientSpeaksOnlyForItsOwnPlayers)
{
    sTwo two;
    ASSERT_TRUE(two.anna && two.boris);
    sTransport* rogue = transport_open({.bind = {IP_LOOPBACK, 0}});
    ASSERT_TRUE(rogue);
    const u32 peer = transport_connect(*rogue, two.address);
    const auto send = [&](const sNetFrame& frame) { transport_send(*rogue, peer, net_frame_encode(frame), true); };
    while (!transport_wait(*rogue, 3000) || transport_poll(*rogue)->kind != TransportEventKind::Connected) {
    }
    send({.type = NetFrame::Join, .application = two.application, .instance = two.instance});
    for (std::optional<sNetFrame> frame = next_frame(*rogue); frame && frame->type != NetFrame::Ready;
         frame = next_frame(*rogue)) {
    }
    send({.type = NetFrame::CreatePlayer, .request = 1, .name = "ROGUE"});
    std::optional<sNetFrame> made = next_frame(*rogue);
    ASSERT_TRUE(made && made->type == NetFrame::Player);

    const u32 boris = two.boris->id, anna = two.anna->id;
    send({.type = NetFrame::Message, .from = boris, .to = anna, .data = test_message(101)});  // as BORIS: dropped
    send({.type = NetFrame::PlayerData, .id = boris, .data = test_message(102)});             // BORIS's data: dropped
    send({.type = NetFrame::Player, .id = 99, .name = "GHOST"});                              // a host's frame: dropped
    send({.type = NetFrame::PlayerGone, .id = anna});                                         // the same
    send({.type = NetFrame::Message, .from = made->id, .to = anna, .data = test_message(103)});
    ASSERT_TRUE(two.host->wait_until(
        [](const std::vector<sHeard>& heard) { return std::ranges::count(heard, 103u, &sHeard::number) > 0; }));
    const std::vector<sHeard> heard = two.host->heard();
    const auto from_rogue = std::ranges::find(heard, 103u, &sHeard::number);
    EXPECT_EQ(from_rogue->sender, made->id) << "a message is the player's of the machine that sent it";
    EXPECT_EQ(std::ranges::count(heard, 101u, &sHeard::number), 0);
    two.host->run([&] {
        sNetSessionEntry& session = *two.anna->session;
        EXPECT_EQ(net_find_player(session, 99), nullptr);
        EXPECT_EQ(net_find_player(session, boris)->data.size(), 0u);
        EXPECT_TRUE(two.anna->valid());
    });
    transport_close(rogue);
    EXPECT_TRUE(two.still_talking(1004));
}

}  // namespace
