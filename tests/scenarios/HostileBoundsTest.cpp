// The bounds of what a peer can make a host hold, against a real host (ANNA) in its head-to-head lobby and an honest
// client (BORIS), each a Quelm program of its own, and the tests' own hostile peers: idle links, links that never
// answer, probes and forged search answers, each from an address of the loopback of its own, and peers that join the
// lobby to ask for a flood of players, with names and chat lines with control characters or a name that is taken, with
// chat at the speed of the wire, and with step states that no machine can be in. After each, BORIS is still in the
// game, which at the end begins for him.
#include <fstream>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Platform/Net/Transport.h"
#include "SDK/GEN/Base/Bytes.h"
#include "SDK/Network/Frames.h"
#include "Source/Screens/Network/NetSession.h"
#include "tests/scenarios/HostilePeer.h"
#include "tests/scenarios/NetworkPlayers.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr sScreenPoint MENU_NETWORK = {825, 242}, LOBBY_H2H = {530, 290}, LOBBY_CREATE = {590, 735},
                       LOBBY_REFRESH = {448, 670}, LOBBY_FIRST_GAME = {150, 392}, LOBBY_JOIN = {862, 735},
                       H2H_FLY = {862, 735};

// Other addresses of the loopback than the programs', one for each peer of the test's.
constexpr u32 IDLE_HOST = 0x7F000002, HALF_OPEN_HOST = 0x7F000003, PROBING_HOST = 0x7F000004, FORGING_HOST = 0x7F000005;

std::optional<sTransportEvent> next_event(sTransport& link, TransportEventKind kind, milliseconds within = 3s)
{
    const auto until = steady_clock::now() + within;
    while (steady_clock::now() < until) {
        transport_wait(link, 10);
        while (std::optional<sTransportEvent> event = transport_poll(link)) {
            if (event->kind == kind)
                return event;
        }
    }
    return std::nullopt;
}

std::vector<std::byte> step_state(u32 step, u16 start_handle)
{
    ByteWriter writer;
    writer.write<u32>(step);
    writer.write<u16>(start_handle);
    return {writer.bytes().begin(), writer.bytes().end()};
}

// The transport's first word to a host, as its wire has it, from a peer that will never answer the reply: the host
// holds the link on the way until its transport gives up on it.
std::vector<std::byte> half_open_connect(u32 connect_id)
{
    std::vector<std::byte> bytes;
    const auto put = [&](u32 value, int size) {
        for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<std::byte>(value >> shift));  // big-endian
    };
    put(0x8FFF, 2);  // no peer yet, and a sent time
    put(0, 2);
    put(0x82, 1);  // connect, to be acknowledged
    put(0xFF, 1);
    put(1, 2);
    put(0x0FFE, 2);  // the peer that the reply names, which the sender lacks
    put(0, 2);
    put(1400, 4);
    put(32768, 4);
    put(1, 4);
    for (int i = 0; i < 5; ++i)
        put(0, 4);
    put(connect_id, 4);
    put(0, 4);
    return bytes;
}

// A step state as the peer's player's data.
void publish(HostilePeer& peer, const std::vector<std::byte>& state)
{
    peer.send_frame({.type = NetFrame::PlayerData, .id = peer.id(), .data = state});
}

// The links of a peer that never asks to join: how many the host took, those of them that still stand, and how many
// it has dropped.
struct sIdleLinks {
    sTransport* transport;
    size_t taken = 0, dropped = 0;
    std::set<u32> linked;

    // Takes in what has come, after waiting for it `within` at most.
    void hear(milliseconds within = 0ms)
    {
        transport_wait(*transport, static_cast<u32>(within.count()));
        while (std::optional<sTransportEvent> event = transport_poll(*transport)) {
            if (event->kind == TransportEventKind::Connected && linked.insert(event->peer).second)
                ++taken;
            else if (event->kind == TransportEventKind::Disconnected && linked.erase(event->peer))
                ++dropped;
        }
    }
};

// The resident memory of a process, in kilobytes.
long resident_kb(pid_t process)
{
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    }
    return -1;
}

// Whether the process's log says the line after its first `from` bytes, within the time.
bool says_after(const sNetPlayerProcess& process, const std::string& line, size_t from, milliseconds within = 20s)
{
    const auto until = steady_clock::now() + within;
    do {
        if (process.log().find(line, from) != std::string::npos)
            return true;
        std::this_thread::sleep_for(100ms);
    } while (steady_clock::now() < until);
    return false;
}

class HostileBounds : public testing::Test {
protected:
    void SetUp() override
    {
        if (!net_players_can_run())
            GTEST_SKIP() << "needs Xvfb and xdotool";
    }

    void host_lobby()
    {
        host = std::make_unique<sNetPlayerProcess>("ANNA");
        ASSERT_TRUE(host->shows_window());
        ASSERT_TRUE(host->traces_after([&] { host->click(MENU_NETWORK); }, "The lobby takes the player's choices"))
            << host->log_end();
        host->click(LOBBY_H2H);
        ASSERT_TRUE(host->click_until(LOBBY_CREATE, "ANNA hosts a head-to-head game"));
        ASSERT_TRUE(host->traces("The front end shows the screen <head2head>")) << host->log_end();
    }

    // BORIS in the lobby, with the host's game listed.
    void client_sees_the_game()
    {
        client = std::make_unique<sNetPlayerProcess>("BORIS");
        ASSERT_TRUE(client->shows_window());
        ASSERT_TRUE(client->traces_after([&] { client->click(MENU_NETWORK); }, "The lobby takes the player's choices"))
            << client->log_end();
        for (int i = 0; i < 10; ++i) {
            if (client->traces_after([&] { client->click(LOBBY_REFRESH); }, "The lobby lists 1 games", 30s))
                return;
        }
        FAIL() << "the lobby never listed the host's game" << client->log_end();
    }

    // Once he sees the game; tried again after a search, when a join fails.
    bool client_joins()
    {
        for (int i = 0; i < 10; ++i) {
            client->click(LOBBY_FIRST_GAME);
            client->click(LOBBY_JOIN);
            if (client->says("Joined ANNA as BORIS", 30s))
                return true;
            client->traces_after([&] { client->click(LOBBY_REFRESH); }, "The lobby lists 1 games", 30s);
        }
        return false;
    }

    void expect_client_in_the_game() const
    {
        ASSERT_TRUE(client->running()) << client->log_end();
        EXPECT_THAT(client->log(), testing::Not(testing::HasSubstr("network connection failed")));
        EXPECT_THAT(client->log(), testing::Not(testing::HasSubstr("The host has left")));
        EXPECT_TRUE(host->running()) << host->log_end();
    }

    std::unique_ptr<sNetPlayerProcess> host, client;
};

TEST_F(HostileBounds, FloodsAtTheLobbyLeaveAnHonestClientAbleToJoin)
{
    ASSERT_NO_FATAL_FAILURE(host_lobby());
    const sNetAddress address{IP_LOOPBACK, test_ports()};
    const long memory_before = resident_kb(host->game_id());

    // Probes as fast as the loopback takes them are answered a few times a second.
    sTransport* prober = transport_open({.bind = {PROBING_HOST, 0}});
    transport_set_discovery(*prober, net_discovery_magic(), {}, {});
    for (int i = 0; i < 10000; ++i)
        transport_send_datagram(*prober, address, net_probe_encode(NET_GAME_ID));
    u32 answers = 0;
    while (next_event(*prober, TransportEventKind::Datagram, 500ms))
        ++answers;
    std::printf("10000 probes: %u answers\n", answers);
    EXPECT_GE(answers, 1u);
    EXPECT_LE(answers, 2 * TRANSPORT_ANSWERS_A_SECOND);
    transport_close(prober);

    // Answers to probes that the host never sent.
    sTransport* forger = transport_open({.bind = {FORGING_HOST, 0}});
    for (u32 i = 0; i < 100000; ++i) {
        sNetAnswer forged{.application = NET_GAME_ID, .instance = net_random_guid(), .max_players = 8};
        forged.name = fmt::format("FORGED{}", i);
        for (u32 j = 0; j < 64; ++j)
            forged.players.emplace_back(j + 1, fmt::format("P{}", j));
        transport_send_datagram(*forger, address, net_answer_encode(forged));
        if (i % 1000 == 999)
            std::this_thread::sleep_for(5ms);  // so that the loopback's buffers do not drop them
    }
    transport_close(forger);

    // Idle links, links on the way and a player flood, as BORIS is about to join: the host drops the idle links that
    // it took once they have not asked to join for a while, and BORIS must not have to wait for that.
    ASSERT_NO_FATAL_FAILURE(client_sees_the_game());
    sIdleLinks idle{transport_open({.bind = {IDLE_HOST, 0}, .peers = 500})};
    for (int i = 0; i < 500; ++i)
        transport_connect(*idle.transport, address);
    sTransport* half_open = transport_open({.bind = {HALF_OPEN_HOST, 0}});
    for (u32 i = 1; i <= 500; ++i)
        transport_send_datagram(*half_open, address, half_open_connect(i));
    HostilePeer flooder("ROGUE", test_ports());
    ASSERT_TRUE(flooder.joined()) << host->log_end();
    for (u32 i = 0; i < 1000; ++i)
        flooder.send_frame({.type = NetFrame::CreatePlayer, .request = 100 + i, .name = fmt::format("FLOOD{}", i)});
    EXPECT_TRUE(
        host->says("A machine's player without a name, with data that breaks the game's rules, or one too many"))
        << "one machine, one player" << host->log_end();

    ASSERT_TRUE(client_joins()) << client->log_end() << host->log_end();
    idle.hear();
    std::printf("the host took %zu idle links\n", idle.taken);
    EXPECT_GE(idle.taken, 1u) << "the host took none of the idle links: the test shows nothing";
    EXPECT_EQ(idle.dropped, 0u) << "BORIS joined only once the host had dropped idle links";
    EXPECT_TRUE(host->says("Players: ANNA, ROGUE, BORIS")) << host->log_end();
    const long memory_after = resident_kb(host->game_id());
    std::printf("the host's memory: %ld kB before, %ld kB after\n", memory_before, memory_after);
#ifndef __SANITIZE_ADDRESS__
    // The sanitizers keep freed blocks aside for a while, so that there the figure says nothing of what the host holds.
    EXPECT_LE(memory_after - memory_before, 5 * 1024) << "forged answers leave the host's memory as it was";
#endif

    for (const auto until = steady_clock::now() + 15s; idle.dropped == 0 && steady_clock::now() < until;)
        idle.hear(100ms);
    EXPECT_GE(idle.dropped, 1u) << "a link that does not join within ten seconds is dropped";
    transport_close(idle.transport);
    transport_close(half_open);
    expect_client_in_the_game();
}

TEST_F(HostileBounds, NamesChatAndStepStatesThatBreakTheRulesLeaveTheGameGoing)
{
    ASSERT_NO_FATAL_FAILURE(host_lobby());
    ASSERT_NO_FATAL_FAILURE(client_sees_the_game());
    ASSERT_TRUE(client_joins()) << client->log_end() << host->log_end();
    ASSERT_TRUE(client->traces("The front end shows the screen <head2head>")) << client->log_end();

    // A name with control characters, which is the host's own once they are gone.
    HostilePeer namesake("\nAN\x01NA\r", test_ports());
    ASSERT_TRUE(namesake.joined());
    EXPECT_TRUE(host->says("Players: ANNA, BORIS, ANNA 2")) << host->log_end();
    HostilePeer chatter("CHATTER", test_ports());
    ASSERT_TRUE(chatter.joined());
    EXPECT_TRUE(host->says("Players: ANNA, BORIS, ANNA 2, CHATTER")) << "an honest name stays" << host->log_end();
    expect_client_in_the_game();

    // A line with line breaks and a bell; then lines at the speed of the wire, and a line at the pace of typing.
    chatter.say("FIRE\nAT\x07 WILL", "GUI");
    EXPECT_TRUE(client->says("CHATTER: FIREAT WILL")) << client->log_end();
    EXPECT_TRUE(client->says("Players: ANNA, BORIS, ANNA 2, CHATTER")) << client->log_end();
    client->picture("bounds-names.png");
    for (int i = 0; i < 200; ++i)
        chatter.say(fmt::format("SPAM {}", i), "GUI");
    EXPECT_TRUE(host->says("CHATTER sends texts faster than anybody types")) << host->log_end();
    std::this_thread::sleep_for(3s);  // as long as a player takes to type the next line
    chatter.say("MARK", "GUI");
    ASSERT_TRUE(client->says("CHATTER: MARK")) << client->log_end();
    const std::string log = client->log();
    size_t spam = 0;
    for (size_t at = log.find("CHATTER: SPAM"); at != std::string::npos; at = log.find("CHATTER: SPAM", at + 1))
        ++spam;
    std::printf("of 200 lines at the wire's speed, %zu reached BORIS\n", spam);
    EXPECT_LE(spam, NET_TEXT_BURST + 2);
    expect_client_in_the_game();

    // Step states: one step beyond the host's is where a client that has joined stands; one that no machine can be
    // at, or a start handle far beyond the host's offer, drops the machine that published it.
    const size_t before_drops = host->log().size();
    publish(namesake, step_state(3, 200));
    publish(chatter, step_state(3, 200));
    EXPECT_FALSE(namesake.wait_dropped(2s)) << "an honest step state";
    publish(namesake, step_state(9, 200));
    EXPECT_TRUE(namesake.wait_dropped(10s)) << host->log_end();
    EXPECT_TRUE(host->says("ANNA 2's player data breaks the game's rules")) << host->log_end();
    publish(chatter, step_state(3, 0xFFFF));
    EXPECT_TRUE(chatter.wait_dropped(10s)) << host->log_end();
    EXPECT_TRUE(says_after(*host, "Players: ANNA, BORIS\n", before_drops)) << host->log_end();
    host->picture("bounds-host.png");
    client->picture("bounds-client.png");
    expect_client_in_the_game();

    ASSERT_TRUE(host->click_until(H2H_FLY, "The network game begins", 30));
    EXPECT_TRUE(client->says("The network game begins", 60s)) << "the game goes on for the honest" << client->log_end();
    expect_client_in_the_game();
}

}  // namespace
