// Real Quelm programs over a bad network: the host listens on ports of its own, away from those that its clients
// search, and each client is told only the address of the tests' relay on the loopback, which loses, delays, reorders
// and doubles every datagram between them, the search's too. Whole games fly to their end; every player's numbered
// lines of chat, which are guaranteed, must reach every other player once each and in order, and the debriefs must
// agree. QUELM_HOSTILE_LINK_SECONDS sets how long each game flies: 300 for five minutes; the default and least is 40.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <thread>

#include <gmock/gmock.h>

#include "tests/Support/LossyRelay.h"
#include "tests/scenarios/NetworkPlayers.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr int SHORTEST_FLIGHT = 40;  // seconds
constexpr auto CHAT_EVERY = 1s;      // one player after another says a numbered line
constexpr auto CHAT_LAST = 10s;      // before a timed game's end, so that no line is cut off by it
// Of a key whose line the world log has not traced ten seconds later, as a busy machine misses one now and then.
constexpr int KEY_TRIES = 6, CHAT_TRIES = 3;
const std::string CLIMBED = "The player's helicopter climbs through 20 m";
const std::vector<std::string> NAMES = {"ANNA", "BORIS", "CARL", "DORA"};
// A host's options for a co-operative game of the combat mission of Bel.
std::vector<std::string> coop_host_options()
{
    return {"-world:belworld", "-mission:bel_c01", "-area:bel", "-nethost:" + NAMES[0]};
}
const std::string DEBRIEF = "Head to head:";
// The world log's count-down of a head-to-head's clock, once that many seconds or fewer are left.
std::string clock_shows(seconds left)
{
    return "The head-to-head's clock has " + std::to_string(left.count()) + " seconds left";
}
// What a machine says when a player or its host goes before the game's end.
const std::vector<std::string> DISCONNECTS = {"HAS LEFT THE GAME", "THE HOST HAS LEFT", "network connection failed"};

int flight_seconds()
{
    const char* wanted = std::getenv("QUELM_HOSTILE_LINK_SECONDS");
    return std::max(wanted ? std::atoi(wanted) : 0, SHORTEST_FLIGHT);
}

// The first eight of this test's ports.
u16 host_port()
{
    return test_ports();
}

// Where the clients look besides the relay: the next eight, where no game is, so that they find the host through the
// relay alone.
u16 clients_port()
{
    return static_cast<u16>(host_port() + 8);
}

// The numbers of each sender's lines ("NAME: SAYS 7") in the order that a log has them.
std::map<std::string, std::vector<int>> numbered_lines(const std::string& log)
{
    static const std::regex LINE(R"((\w+): SAYS (\d+))");
    std::map<std::string, std::vector<int>> heard;
    for (auto match = std::sregex_iterator(log.begin(), log.end(), LINE); match != std::sregex_iterator(); ++match)
        heard[(*match)[1]].push_back(std::stoi((*match)[2]));
    return heard;
}

// The head-to-head debrief's players and their kills ("Head to head: ANNA 1, BORIS 0"), in the order of the names:
// each machine lists its players in the order that it heard of them.
std::map<std::string, int> debrief_of(const std::string& log)
{
    static const std::regex PLAYER(R"((\w+) (\d+))");
    const size_t at = log.rfind(DEBRIEF);
    const std::string line = at == std::string::npos ? "" : log.substr(at, log.find('\n', at) - at);
    std::map<std::string, int> kills;
    for (auto match = std::sregex_iterator(line.begin(), line.end(), PLAYER); match != std::sregex_iterator(); ++match)
        kills[(*match)[1]] = std::stoi((*match)[2]);
    return kills;
}

class HostileLinkPlay : public testing::Test {
protected:
    void SetUp() override
    {
        if (!net_players_can_run())
            GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    void TearDown() override
    {
        players.clear();  // each program is ended by its number before the relay goes
        relay.reset();
    }

    // The host first, then each client through the relay; all of them in the flight.
    void meet(size_t count, const std::vector<std::string>& host_options, const sLinkFaults& faults = {})
    {
        players.push_back(std::make_unique<sNetPlayerProcess>(NAMES[0], host_options));
        relay = std::make_unique<LossyRelay>(sNetAddress{IP_LOOPBACK, host_port()}, faults);
        const std::string address = "-netclient:127.0.0.1:" + std::to_string(relay->address().port);
        for (size_t i = 1; i < count; ++i)
            players.push_back(std::make_unique<sNetPlayerProcess>(
                NAMES[i], std::vector<std::string>{address}, "NetPort = " + std::to_string(clients_port()) + "\n"));
        for (const auto& player : players)
            ASSERT_TRUE(player->shows_window()) << player->log_end();
        // Each status panel waits for its Go: a client's until it has joined, the host's until all have.
        const auto until = steady_clock::now() + 240s;  // a busy machine loads slowly
        while (!everyone_says("The network game begins") && steady_clock::now() < until) {
            bool joined = true;
            for (size_t i = 1; i < count; ++i) {
                if (!players[i]->says("Joined " + NAMES[0] + " as " + NAMES[i], 0s))
                    joined = false;
                players[i]->key("Return");
            }
            if (joined)
                players[0]->key("Return");
            std::this_thread::sleep_for(1s);
        }
        ASSERT_TRUE(everyone_says("The network game begins")) << logs();
    }

    bool everyone_says(const std::string& line, milliseconds within = 0s)
    {
        return std::ranges::all_of(players, [&](const auto& player) { return player->says(line, within); });
    }

    std::string logs() const
    {
        std::string all;
        for (const auto& player : players)
            all += player->log_end();
        return all;
    }

    // In turn, until the game ends within CHAT_LAST: each player's next numbered line of chat. A line is typed once
    // the chat line is open, as a player who waits to see it, unless the game ends within half that by then; a line
    // that a busy machine opened that late is sent empty, which says nothing.
    void chat_until(const std::function<bool(seconds)>& ends_within)
    {
        for (size_t turn = 0; !ends_within(CHAT_LAST); ++turn) {
            sNetPlayerProcess& speaker = *players[turn % players.size()];
            const std::string& name = NAMES[turn % players.size()];
            speaker.hold("a", 500ms);  // and turns, so that its state is sent
            ASSERT_TRUE(speaker.traces_after_tries([&] { speaker.hold("ctrl+Return", 600ms); }, "The chat line opens",
                                                   CHAT_TRIES))
                << speaker.log_end();
            if (!ends_within(CHAT_LAST / 2))
                speaker.type("SAYS " + std::to_string(++said[name]), "grave");
            else
                speaker.key("grave");
            std::this_thread::sleep_for(CHAT_EVERY);
        }
    }

    // Every player starts the engines, once the cockpit takes the keys, and holds the lever up until the helicopter
    // has climbed clear of the ground, for as long as a busy machine's flight takes; the lever stays where it is left,
    // and it climbs on. Meanwhile the host's gunner aims at whoever stands nearest and fires.
    void take_off() const
    {
        for (const auto& player : players)
            ASSERT_TRUE(player->traces_after_tries([&] { player->key("e"); }, "The player's engines start", KEY_TRIES))
                << player->log_end();
        for (const auto& player : players)
            player->press("w");
        players[0]->key("t");
        players[0]->hold("space", 2s);
        for (const auto& player : players) {
            ASSERT_TRUE(player->traces("The player's helicopter climbs through 5 m", 180s)) << player->log_end();
            player->release("w");
        }
    }

    void expect_everyone_climbed() const
    {
        for (const auto& player : players)
            EXPECT_TRUE(player->traces(CLIMBED, 0s)) << player->log_end();
    }

    // A line whose keys a busy machine missed is never sent; every line that was sent reaches each other player once,
    // and in the order of its numbers.
    void expect_every_line_once_and_in_order()
    {
        std::vector<std::map<std::string, std::vector<int>>> heard;
        for (const auto& player : players)
            heard.push_back(numbered_lines(player->log()));
        for (size_t j = 0; j < players.size(); ++j) {
            const std::vector<int>& first = heard[j == 0 ? 1 : 0][NAMES[j]];
            std::printf("%s said %d lines, %zu of them heard\n", NAMES[j].c_str(), said[NAMES[j]], first.size());
            EXPECT_GE(first.size() + static_cast<size_t>(said[NAMES[j]] / 10 + 1), static_cast<size_t>(said[NAMES[j]]))
                << "a busy machine misses the keys of a line of " << NAMES[j] << " now and then, no more";
            for (size_t i = 0; i < players.size(); ++i) {
                const std::vector<int>& lines = heard[i][NAMES[j]];
                if (i == j)
                    continue;
                EXPECT_EQ(std::ranges::adjacent_find(lines, std::greater_equal<>()), lines.end())
                    << NAMES[i] << " hears each line of " << NAMES[j]
                    << " once, in order: " << testing::PrintToString(lines);
                EXPECT_EQ(lines, first) << NAMES[i] << " hears every line of " << NAMES[j] << " that the others hear";
                EXPECT_LE(lines.empty() ? 0 : lines.back(), said[NAMES[j]]);
            }
        }
    }

    void expect_nobody_lost()
    {
        for (const auto& player : players) {
            EXPECT_TRUE(player->running()) << player->log_end();
            for (const std::string& disconnect : DISCONNECTS)
                EXPECT_THAT(player->log(), testing::Not(testing::HasSubstr(disconnect))) << player->log_end();
        }
    }

    void expect_a_bad_link()
    {
        EXPECT_GT(relay->lost(), 0u);
        EXPECT_GT(relay->doubled(), 0u);
        EXPECT_GT(relay->overtaken(), 0u);
    }

    void print_traffic(double seconds_flown)
    {
        for (const auto& [port, count] : relay->counts()) {
            std::printf("client on port %u: %.0f B/s from the host, %.0f B/s to it (%.1f and %.1f datagrams/s)\n",
                        unsigned{port}, count.back_bytes / seconds_flown, count.out_bytes / seconds_flown,
                        count.back_datagrams / seconds_flown, count.out_datagrams / seconds_flown);
        }
        std::printf("over %.0f s: lost %llu datagrams, doubled %llu, overtaken %llu\n", seconds_flown,
                    static_cast<unsigned long long>(relay->lost()), static_cast<unsigned long long>(relay->doubled()),
                    static_cast<unsigned long long>(relay->overtaken()));
    }

    std::vector<std::unique_ptr<sNetPlayerProcess>> players;  // the host first
    std::unique_ptr<LossyRelay> relay;
    std::map<std::string, int> said;  // by player: its lines of chat so far
};

TEST_F(HostileLinkPlay, FourPlayersHeadToHeadFlyToTheEndAndKeepToTheirTraffic)
{
    const int seconds_to_fly = flight_seconds();
    meet(4, net_h2h_host_options(NAMES[0], seconds_to_fly));
    ASSERT_FALSE(HasFatalFailure());
    relay->reset_counts();
    ASSERT_NO_FATAL_FAILURE(take_off());
    // By the host's clock, which is the game's: a busy machine's runs slow, since the flight takes a frame's time as
    // a third of a second at the most.
    ASSERT_NO_FATAL_FAILURE(chat_until([&](seconds left) { return players[0]->traces(clock_shows(left), 0s); }));
    ASSERT_TRUE(players[0]->says(DEBRIEF, 60s)) << "the time is up" << logs();
    // Counted within the flight, whose seconds are the game's: a busy machine's frames send what they send, late.
    const double flown = seconds_to_fly;
    const std::map<u16, sRelayCount> counts = relay->counts();
    print_traffic(flown);

    ASSERT_TRUE(everyone_says(DEBRIEF, 60s)) << "every client ends with the debrief" << logs();
    const std::map<std::string, int> results = debrief_of(players[0]->log());
    EXPECT_THAT(results, testing::SizeIs(players.size()));
    for (const auto& [name, kills] : results)
        std::printf("%s: %d kills\n", name.c_str(), kills);
    for (const auto& player : players)
        EXPECT_EQ(debrief_of(player->log()), results) << "the debriefs agree";
    expect_every_line_once_and_in_order();
    expect_nobody_lost();
    expect_everyone_climbed();
    expect_a_bad_link();
    EXPECT_EQ(counts.size(), 3u) << "each client is counted apart";
    for (const auto& [port, count] : counts) {
        EXPECT_LE(count.back_bytes / flown, 8000.0) << "from the host to each client";
        EXPECT_LE(count.out_bytes / flown, 2000.0) << "from each client";
    }
}

TEST_F(HostileLinkPlay, ThreePlayersCooperativeFlyUntilTheHostEndsTheGame)
{
    meet(3, coop_host_options());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(take_off());
    const auto end = steady_clock::now() + seconds(flight_seconds()) + CHAT_LAST;  // which the host brings
    ASSERT_NO_FATAL_FAILURE(chat_until([&](seconds left) { return steady_clock::now() + left >= end; }));
    print_traffic(flight_seconds());
    expect_nobody_lost();  // before the end, which the host's leaving brings to every client
    expect_everyone_climbed();
    players[0]->key("Escape");
    EXPECT_TRUE(everyone_says("The network game ends", 60s)) << logs();
    expect_every_line_once_and_in_order();
    expect_a_bad_link();
}

// The host closes at the end of a timed game while nothing of it reaches the client: its word of the end is lost, and
// the client, by its own clock at the end too, still ends with the debrief.
TEST_F(HostileLinkPlay, AClientEndsATimedGameWithTheDebriefWhenTheHostsWordOfTheEndIsLost)
{
    constexpr int TIME_LIMIT = 30;  // seconds
    meet(2, net_h2h_host_options(NAMES[0], TIME_LIMIT), {.lost = 0.0, .delay_ms = 20, .jitter_ms = 0, .doubled = 0.0});
    ASSERT_FALSE(HasFatalFailure());
    // Cut once the client's clock has five seconds left: the client notices the silence five seconds after it begins
    // at the earliest, when by its own clock the game is as good as over, however slowly a busy machine runs it.
    ASSERT_TRUE(players[1]->traces(clock_shows(5s), 120s)) << logs();
    relay->cut(true);
    ASSERT_TRUE(players[0]->says(DEBRIEF, 60s)) << "the host's time is up" << logs();
    ASSERT_TRUE(players[1]->says(DEBRIEF, 60s)) << logs();
    EXPECT_EQ(debrief_of(players[1]->log()), debrief_of(players[0]->log()));
    EXPECT_THAT(players[1]->log(), testing::Not(testing::HasSubstr("THE HOST HAS LEFT")));
}

}  // namespace
