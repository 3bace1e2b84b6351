// Whole games over a bad network: every client reaches the host through a relay that loses, delays, reorders and
// doubles datagrams. Each machine sends what a machine of the game sends in flight, at its rates: its helicopter's
// state and its shots, which may be lost, and its guaranteed events (damage, deaths, kills), numbered so that every
// receiver can tell whether each arrived once and in order. At the end every machine's tally of the kills must agree.
// QUELM_HOSTILE_LINK_SECONDS sets how long each game flies: 300 for five minutes; the default and least is 20.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>

#include "Platform/Net/Transport.h"
#include "SDK/Network/Layer.h"
#include "tests/SDK/Network/Machine.h"
#include "tests/Support/LoopbackNet.h"
#include "tests/Support/LossyRelay.h"

namespace {

using namespace std::chrono;

constexpr u16 STATE_MSG = 0x1003;  // as the helicopter's state: 16 bytes
constexpr u32 STATE_SIZE = 16;
constexpr u16 SHOT_MSG = 0x1005;  // as a shot: 17 bytes
constexpr u32 SHOT_SIZE = 17;
constexpr u16 EVENT_MSG = 0x1012;  // u16 type, u32 number, u32 victim, u32 killer (0: no kill)
constexpr u32 EVENT_SIZE = 14;

constexpr auto FRAME = milliseconds(20);  // 50 frames a second
constexpr u32 STATE_EVERY = 10;           // frames: five states a second, as the state test allows at most
constexpr u32 SHOT_EVERY = 5;             // frames, while firing: ten rounds a second
constexpr u32 EVENT_EVERY = 100;          // frames: a guaranteed event each two seconds
constexpr u32 KILL_EVERY = 800;           // frames: each machine is shot down each sixteen seconds
constexpr u32 COOP_UNITS = 24;            // the host's units of a co-operative game, each sending its state
constexpr u32 CHAT_EVERY = 5;             // events: one in five is a line of chat
constexpr u32 SHORTEST_FLIGHT = 20;       // seconds: long enough for every machine to be shot down once
constexpr int SEARCHES = 5;               // through the relay, each waiting for twice its longest delay and more
constexpr u32 SEARCH_WAIT_MS = 600;

// What one machine heard, on its own thread.
struct sTally {
    std::map<u32, u32> last_event;  // by sender: the number of its last guaranteed event
    u32 out_of_order = 0;
    std::map<u32, u32> kills;  // by killer
    u64 states = 0, shots = 0;
};
thread_local sTally tally;

u32 sender_of(const sNetReceived& received)
{
    return received.sender ? received.sender->id : 0;
}

void take_numbered(u32 sender, u32 number, u32 victim, u32 killer)
{
    u32& last = tally.last_event[sender];
    if (number != last + 1)
        ++tally.out_of_order;
    last = number;
    if (victim)
        ++tally.kills[killer];
}

bool take_event(const sNetReceived& received)
{
    ByteReader reader(received.message);
    reader.read<u16>();
    const u32 number = reader.read<u32>(), victim = reader.read<u32>(), killer = reader.read<u32>();
    take_numbered(sender_of(received), number, victim, killer);
    return true;
}

// A line of chat is guaranteed too, in one order with the events: it says the number that it takes.
bool take_chat(const sNetReceived& received)
{
    take_numbered(sender_of(received), static_cast<u32>(std::stoul(std::string(received.event->text))), 0, 0);
    return true;
}

bool take_state(const sNetReceived&)
{
    ++tally.states;
    return true;
}

bool take_shot(const sNetReceived&)
{
    ++tally.shots;
    return true;
}

std::vector<std::byte> sized(u16 type, u32 size, u32 number)
{
    std::vector<std::byte> bytes = test_message(number, type);
    bytes.resize(size);
    return bytes;
}

// One machine of the game and what it has sent.
struct sPlayer {
    std::unique_ptr<NetMachine> machine;
    sNetPlayerEntry* me = nullptr;
    u32 events_sent = 0;
    u32 own_kills_seen = 0;
};

class HostileLink : public testing::Test {
protected:
    sNetGuid application = net_random_guid();
    sNetConfig config = loopback_net_config();
    std::unique_ptr<LossyRelay> relay;
    std::vector<sPlayer> players;  // the host first

    void SetUp() override
    {
        config.peer_timeout_ms = 0;  // the transport's own, as in the game; and the game's wait for a join
    }

    void add_machine(const sNetConfig& its_config)
    {
        players.push_back({std::make_unique<NetMachine>(its_config, application)});
        players.back().machine->run([] {
            tally = {};
            net_register_message(STATE_MSG, STATE_SIZE, take_state);
            net_register_message(SHOT_MSG, SHOT_SIZE, take_shot);
            net_register_message(EVENT_MSG, EVENT_SIZE, take_event);
            net_register_message(NET_EVENT_TEXT, 0, take_chat);
        });
    }

    // The host's session and its player in the group "GAME"; the address where it hosts.
    sNetAddress host_game()
    {
        add_machine(config);
        NetMachine& host = *players[0].machine;
        sNetAddress host_address;
        players[0].me = host.run([&]() -> sNetPlayerEntry* {
            sNetSessionEntry* session = host.connection().host("Rough", 8, {1, 2, 1, 0});
            session->release();  // the connection's list keeps it while it is open
            host_address = transport_address(*session->live->link);
            sNetPlayerEntry* me = session->create_player("HOST", 0, {});
            session->create_group("GAME", 0, {});
            return me && net_group_named(*session, "GAME")->add_player(*me) ? me : nullptr;
        });
        return host_address;
    }

    // Client `i` finds the session through the relay, joins it there and puts its player in "GAME".
    sNetPlayerEntry* join_through_relay(NetMachine& client, size_t i)
    {
        return client.run([&]() -> sNetPlayerEntry* {
            sNetSessionEntry* found = nullptr;
            for (int tries = 0; tries < SEARCHES && !found; ++tries)  // a probe or its answer may be lost
                found = client.connection().enum_sessions(0, SEARCH_WAIT_MS, 0);
            if (!found) {
                ADD_FAILURE() << "the session is not found";
                return nullptr;
            }
            EXPECT_EQ(found->address, relay->address()) << "it is joined where its answer came from";
            if (!found->join()) {
                ADD_FAILURE() << "the join fails with " << std::hex << engine_last_error;
                return nullptr;
            }
            sNetPlayerEntry* me = found->create_player("PILOT" + std::to_string(i), 0, {});
            sNetGroup* game = net_group_named(*found, "GAME");
            return me && game && game->add_player(*me) ? me : nullptr;
        });
    }

    // A host and its clients, each client through the relay, all in the group "GAME". The clients ask the relay
    // alone, so that they find the session through it too.
    void meet(size_t count)
    {
        const sNetAddress host_address = host_game();
        ASSERT_TRUE(players[0].me);
        relay = std::make_unique<LossyRelay>(host_address, sLinkFaults{});
        sNetConfig through_relay = config;
        through_relay.search_hosts.clear();
        through_relay.search_addresses = {relay->address()};
        for (size_t i = 1; i < count; ++i) {
            add_machine(through_relay);
            players[i].me = join_through_relay(*players[i].machine, i);
            ASSERT_TRUE(players[i].me) << "client " << i << " joins through the relay";
        }
        // Everybody knows everybody in "GAME" before the flight begins.
        for (sPlayer& player : players) {
            const auto until = steady_clock::now() + seconds(15);
            while (player.machine->run([&] { return net_group_named(*player.me->session, "GAME")->members.size(); })
                       < count
                   && steady_clock::now() < until)
                std::this_thread::sleep_for(milliseconds(20));
        }
    }

    // One frame of machine `index`: what its game would send in it.
    void frame(size_t index, u32 number, u32 units)
    {
        sPlayer& player = players[index];
        player.machine->run([&] {
            sNetGroup& game = *net_group_named(*player.me->session, "GAME");
            const u32 phase = number + static_cast<u32>(index) * 7;
            if (phase % STATE_EVERY == 0)
                player.me->send_group(game, sized(STATE_MSG, STATE_SIZE, number), 0);
            for (u32 unit = 0; unit < units; ++unit) {
                if ((phase + unit) % STATE_EVERY == 0)
                    player.me->send_group(game, sized(STATE_MSG, STATE_SIZE, unit), 0);
            }
            const bool firing = (number / 50) % 5 == index % 5;
            if (firing && phase % SHOT_EVERY == 0)
                player.me->send_group(game, sized(SHOT_MSG, SHOT_SIZE, number), 0);
            if (phase % EVENT_EVERY == 0 && (phase / EVENT_EVERY) % CHAT_EVERY == 1) {
                const std::string line = std::to_string(++player.events_sent);
                player.me->send_group(game, bytes_of(std::string_view(line.c_str(), line.size() + 1)), NET_SEND_CHAT);
            } else if (phase % EVENT_EVERY == 0) {
                const bool shot_down = phase % KILL_EVERY == 0 && number > 0;
                const std::vector<sNetPlayerEntry*>& members = game.members;
                const u32 killer = shot_down ? members[(number / KILL_EVERY + index + 1) % members.size()]->id : 0;
                ByteWriter event;
                event.write<u16>(EVENT_MSG);
                event.write<u32>(++player.events_sent);
                event.write<u32>(shot_down && killer != player.me->id ? player.me->id : 0);
                event.write<u32>(killer);
                player.me->send_group(game, event.bytes(), NET_SEND_GUARANTEED);
                if (shot_down && killer != player.me->id)
                    ++tally.kills[killer];  // this machine's own debrief has it at once
            }
            game.flush(true);
        });
    }

    // Flies for the test's time, a frame each FRAME; answers the seconds that its frames make, by which its traffic is
    // judged: a busy machine's frames come late, but each sends what it sends.
    double fly(u32 units_on_host)
    {
        const char* wanted = std::getenv("QUELM_HOSTILE_LINK_SECONDS");
        const u32 seconds_to_fly = std::max(wanted ? static_cast<u32>(std::atoi(wanted)) : 0, SHORTEST_FLIGHT);
        const u32 frames = seconds_to_fly * static_cast<u32>(seconds(1) / FRAME);
        relay->reset_counts();
        const auto start = steady_clock::now();
        for (u32 number = 0; number < frames; ++number) {
            for (size_t i = 0; i < players.size(); ++i)
                frame(i, number, i == 0 ? units_on_host : 0);
            std::this_thread::sleep_until(start + FRAME * (number + 1));
        }
        return seconds_to_fly;
    }

    // Waits until every machine has every other's last guaranteed event.
    bool all_arrived()
    {
        const auto until = steady_clock::now() + seconds(30);
        for (size_t i = 0; i < players.size(); ++i) {
            for (size_t j = 0; j < players.size(); ++j) {
                if (i == j)
                    continue;
                const u32 sender = players[j].me->id, last = players[j].events_sent;
                while (players[i].machine->run([&] { return tally.last_event[sender]; }) != last) {
                    if (steady_clock::now() > until)
                        return false;
                    std::this_thread::sleep_for(milliseconds(50));
                }
            }
        }
        return true;
    }

    void expect_one_game()
    {
        EXPECT_GT(relay->lost(), 0u);
        EXPECT_GT(relay->doubled(), 0u);
        EXPECT_GT(relay->overtaken(), 0u);
        ASSERT_TRUE(all_arrived()) << "every guaranteed event reaches every machine";
        const sTally first = players[0].machine->run([] { return tally; });
        EXPECT_FALSE(first.kills.empty());
        for (sPlayer& player : players) {
            const sTally seen = player.machine->run([] { return tally; });
            EXPECT_EQ(seen.out_of_order, 0u) << "each guaranteed event once, and in order";
            EXPECT_EQ(seen.kills, first.kills) << "the debriefs agree";
            EXPECT_GT(seen.states, 0u);
            for (const sHeard& heard : player.machine->heard()) {
                EXPECT_NE(heard.type, NET_EVENT_PLAYER_DESTROYED) << "nobody was dropped";
                EXPECT_NE(heard.type, HEARD_SESSION_END) << "the session held";
            }
        }
    }

    void print_traffic(double seconds_flown)
    {
        for (const auto& [port, count] : relay->counts()) {
            std::printf("client on port %u: %.0f B/s from the host, %.0f B/s to it (%.1f and %.1f datagrams/s)\n",
                        unsigned{port}, count.back_bytes / seconds_flown, count.out_bytes / seconds_flown,
                        count.back_datagrams / seconds_flown, count.out_datagrams / seconds_flown);
        }
        std::printf("lost %llu datagrams, doubled %llu, overtaken %llu\n",
                    static_cast<unsigned long long>(relay->lost()), static_cast<unsigned long long>(relay->doubled()),
                    static_cast<unsigned long long>(relay->overtaken()));
    }
};

TEST_F(HostileLink, FourPlayersHeadToHeadHoldAndKeepToTheirTraffic)
{
    meet(4);
    ASSERT_FALSE(HasFatalFailure());
    const double flown = fly(0);
    print_traffic(flown);
    const std::map<u16, sRelayCount> counts = relay->counts();
    EXPECT_EQ(counts.size(), 3u);
    for (const auto& [port, count] : counts) {
        EXPECT_LE(count.back_bytes / flown, 8000.0) << "from the host to each client";
        EXPECT_LE(count.out_bytes / flown, 2000.0) << "from each client";
    }
    expect_one_game();
}

TEST_F(HostileLink, ThreePlayersCooperativeHold)
{
    meet(3);
    ASSERT_FALSE(HasFatalFailure());
    print_traffic(fly(COOP_UNITS));
    expect_one_game();
}

}  // namespace
