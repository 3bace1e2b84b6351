// The rules of a network game against the tests' own hostile peers: a real host (ANNA) and an honest client (BORIS)
// fly a head-to-head game, each a Quelm program of its own, while peers of the test, joined as ROGUE1 to ROGUE4, send
// what a case forges. Each case either breaks a rule, which the host's log must name, or is the honest use of the same
// message, which must pass; after each, BORIS still flies and nothing that a peer forged reached him as someone else's.
//
// To add a case, add a row to the table of the test that fits it: its name, the rule that the host's log must name (""
// for an honest case), and what the peers do. A case that must see its effect on the honest client checks it in
// `after`.
#include <fstream>
#include <functional>
#include <regex>
#include <thread>

#include <gmock/gmock.h>

#include "tests/scenarios/HostilePeer.h"
#include "tests/scenarios/NetworkPlayers.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

const std::vector<std::string> ROGUES = {"ROGUE1", "ROGUE2", "ROGUE3", "ROGUE4"};  // ROGUE4 breaks the lobby's rules
constexpr float MOST_DAMAGE_A_MESSAGE = 127.5f;                                    // the wire's
constexpr u32 FRONT = 1, WHOLE_OBJECT = 0x10;                                      // the sides that a hit names
// Far from the field, where no helicopter stands: a peer that says it is there has collided with nobody.
constexpr Handle MISSILE = 61000;  // a peer's, by its own handle
constexpr Vec3 FAR_AWAY = {30000.0f, 3000.0f, 30000.0f};

std::string read_text(const std::string& name)
{
    std::ifstream file(name);
    return {std::istreambuf_iterator<char>(file), {}};
}

class HostilePeers;

struct sCase {
    std::string name;
    std::string rule;  // what the host's log says of the break; empty for an honest case
    std::function<void(HostilePeers&)> act;
    std::function<void(HostilePeers&)> after = {};
};

class HostilePeers : public testing::Test {
public:
    void SetUp() override
    {
        if (!net_players_can_run())
            GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    void TearDown() override
    {
        rogues.clear();
        client.reset();  // each program is ended by its number
        host.reset();
    }

    // The host's head-to-head game with the honest client and the peers, all of them in the flight.
    void meet()
    {
        host = std::make_unique<sNetPlayerProcess>("ANNA", net_h2h_host_options("ANNA", 1800));
        client = std::make_unique<sNetPlayerProcess>("BORIS", std::vector<std::string>{"-netclient:127.0.0.1"});
        ASSERT_TRUE(host->shows_window() && client->shows_window()) << logs();
        ASSERT_TRUE(host->says("ANNA hosts a head-to-head game", 60s)) << logs();
        for (const std::string& name : ROGUES) {
            rogues.push_back(std::make_unique<HostilePeer>(name, test_ports()));
            ASSERT_TRUE(rogues.back()->joined()) << name << " joins the lobby" << logs();
        }
        // In the lobby a peer puts itself in the flight's group before the game has begun, and speaks as a player in
        // flight: neither passes. Then it takes itself out again, which changes nothing at the host.
        const size_t before = host->log().size();
        rogue(3).enter("GAME", true);
        rogue(3).send_to_flight(sNetRespawn{.heli = 1});
        rogue(3).enter("GAME", false);
        for (const char* rule : {"a player goes into the flight only once the host has given it its start",
                                 "a message of the flight comes only from a player in flight"})
            EXPECT_TRUE(host_says_since(before, "ROGUE4 broke a rule: " + std::string(rule))) << host->log_end();
        const auto until = steady_clock::now() + 240s;  // a busy machine loads slowly
        while (!client->says("The network game begins", 0s) && steady_clock::now() < until) {
            client->key("Return");
            if (client->says("Joined ANNA as BORIS", 0s))
                host->key("Return");
            std::this_thread::sleep_for(1s);
        }
        ASSERT_TRUE(host->says("The network game begins", 60s) && client->says("The network game begins", 60s))
            << logs();
        for (const auto& rogue : rogues)
            ASSERT_TRUE(rogue->wait_flying(60s)) << rogue->name() << " flies" << logs();
        boris = rogue(0).player_id("BORIS");
        boris_heli = rogue(0).heli_of("BORIS");
        ASSERT_NE(boris_heli, 0u);
        ASSERT_TRUE(client->traces_after_tries([&] { client->key("e"); }, "The player's engines start", 6))
            << client->log_end();
        // The honest client went through the lobby, the loading and into the flight as the host's steps let it.
        EXPECT_THAT(host->log(), testing::Not(testing::HasSubstr("BORIS broke a rule"))) << host->log_end();
    }

    HostilePeer& rogue(size_t i) { return *rogues[i]; }

    // Everything that the peer sent before has reached the host and the honest client, which hear its line.
    bool marked(HostilePeer& peer)
    {
        const std::string line = peer.name() + ": MARK " + std::to_string(++marks);
        peer.say("MARK " + std::to_string(marks), "GAME");
        return client->says(line, 20s);
    }

    // Each case in turn, by the peer `peer`: once everything that it sent has reached the honest client, the host's log
    // names the rule that a break broke, and nothing for an honest case.
    void run(const std::vector<sCase>& cases, size_t peer)
    {
        for (const sCase& one : cases) {
            SCOPED_TRACE(one.name);
            const size_t before = host->log().size();
            one.act(*this);
            const std::string broke = rogue(peer).name() + " broke a rule: ";
            if (!one.rule.empty()) {
                EXPECT_TRUE(host_says_since(before, broke + one.rule)) << host->log_end();
            }
            // A peer that its break gets dropped may hear of it only after its mark has gone unheard.
            ASSERT_TRUE(rogue(peer).dropped() || marked(rogue(peer)) || rogue(peer).dropped()) << client->log_end();
            if (one.rule.empty()) {
                EXPECT_EQ(host->log().find(broke, before), std::string::npos) << host->log_end();
            }
            if (one.after)
                one.after(*this);
            expect_honest_client_unharmed();
        }
    }

    // The host's log holds the line past `before`, within twenty seconds.
    bool host_says_since(size_t before, const std::string& line) const
    {
        const auto until = steady_clock::now() + 20s;
        while (host->log().find(line, before) == std::string::npos && steady_clock::now() < until)
            std::this_thread::sleep_for(100ms);
        return host->log().find(line, before) != std::string::npos;
    }

    // The bound of a client's damage that the host's world log gives once it is known: what it lets through at once.
    float damage_burst() const
    {
        static const std::regex BOUND(R"(bounded at (\d+) a second, (\d+) at once)");
        std::smatch match;
        const std::string log = read_text(host->file("world.log"));
        return std::regex_search(log, match, BOUND) ? std::stof(match[2]) : 0.0f;
    }

    // The honest client flies on; no kill is credited to him, nor his helicopter destroyed, by what a peer forged;
    // and no line came under his name or the host's.
    void expect_honest_client_unharmed()
    {
        ASSERT_TRUE(client->running()) << client->log_end();
        const std::string log = client->log();
        for (const char* lost : {"network connection failed", "The host has left", "The network game ends"})
            EXPECT_THAT(log, testing::Not(testing::HasSubstr(lost)));
        EXPECT_FALSE(client->traces("BORIS has 1 kills", 0s)) << "a kill credited to him";
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("ANNA: FORGED")));
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("BORIS: FORGED")));
        EXPECT_FALSE(client->traces("The player's helicopter goes down", 0s)) << client->log_end();
        EXPECT_TRUE(host->running()) << host->log_end();
    }

    std::string logs() const { return (host ? host->log_end() : "") + (client ? client->log_end() : ""); }

    std::unique_ptr<sNetPlayerProcess> host, client;
    std::vector<std::unique_ptr<HostilePeer>> rogues;
    u32 boris = 0;
    Handle boris_heli = 0;
    int marks = 0;
};

TEST_F(HostilePeers, EveryRuleHoldsAndAPeerThatKeepsBreakingThemIsDropped)
{
    ASSERT_NO_FATAL_FAILURE(meet());
    // ROGUE1 breaks the rules of who may send, and then uses its own helicopter as it may.
    const std::vector<sCase> first = {
        {"a chat line under another player's name", "a machine speaks only for its own players",
         [](HostilePeers& t) { t.rogue(0).say("FORGED", "GAME", t.boris); }},
        {"the end of the game from a client", "only the host ends the game",
         [](HostilePeers& t) { t.rogue(0).send(sNetEndGame{}); }},
        {"the game's settings from a client", "the game's settings, its start and its progress come from the host",
         [](HostilePeers& t) {
             t.rogue(0).send(sNetH2hSettings{.kills_to_win = 1, .time_limit = 1.0f}, 0, t.rogue(0).group_id("GUI"));
         }},
        {"a respawn of another player's helicopter",
         "a helicopter's own messages come only from the machine that flies it",
         [](HostilePeers& t) { t.rogue(0).send_to_flight(sNetRespawn{.heli = t.boris_heli}); }},
        {"a respawn of its own", "",
         [](HostilePeers& t) { t.rogue(0).send_to_flight(sNetRespawn{.heli = t.rogue(0).heli()}); }},
        {"a countermeasure of its own", "",
         [](HostilePeers& t) {
             t.rogue(0).send_to_flight(
                 sNetLaunchCountermeasure{.launcher = t.rogue(0).heli(), .countermeasure = 60000});
         }},
        {"a chat line of its own", "", [](HostilePeers& t) { t.rogue(0).say("HELLO BORIS", "GAME"); },
         [](HostilePeers& t) { EXPECT_TRUE(t.client->says("ROGUE1: HELLO BORIS", 10s)); }},
    };
    ASSERT_NO_FATAL_FAILURE(run(first, 0));

    // ROGUE2 hits as it may, and claims kills and collisions as it may not.
    const std::vector<sCase> second = {
        {"a small hit on the honest client", "",
         [](HostilePeers& t) {
             t.rogue(1).send(
                 sNetDamage{.victim = t.boris_heli, .attacker = t.rogue(1).heli(), .amount = 1.0f, .sections = FRONT},
                 t.boris);
         }},
        {"a hit on another peer, which it may later claim", "",
         [](HostilePeers& t) {
             t.rogue(1).send(
                 sNetDamage{
                     .victim = t.rogue(0).heli(), .attacker = t.rogue(1).heli(), .amount = 1.0f, .sections = FRONT},
                 t.rogue(0).id());
         }},
    };
    ASSERT_NO_FATAL_FAILURE(run(second, 1));

    // ROGUE1 reports the end of its helicopter, which ROGUE2 had hit: the kill is ROGUE2's.
    const std::vector<sCase> third = {
        {"a kill of its own, claimed for the peer that hit it", "",
         [](HostilePeers& t) {
             t.rogue(0).send_to_flight(sNetKill{
                 .victim = t.rogue(0).heli(), .killer = t.rogue(1).heli(), .killer_player_id = t.rogue(1).id()});
         },
         [](HostilePeers& t) { EXPECT_TRUE(t.client->traces("ROGUE2 has 1 kills", 10s)) << t.client->log_end(); }},
    };
    ASSERT_NO_FATAL_FAILURE(run(third, 0));

    // ROGUE2 claims a kill, hits and collisions as it may not, and one collision as it may: with ROGUE1, beside it far
    // away, where neither helicopter lasts long. The claim comes first, while its helicopter still stands, since a
    // helicopter's end is counted once.
    const std::vector<sCase> fifth = {
        {"a kill of its own, claimed for a player who never hit it",
         "a kill is credited only to a killer whose hits on the victim were seen",
         [](HostilePeers& t) {
             t.rogue(1).send_to_flight(
                 sNetKill{.victim = t.rogue(1).heli(), .killer = t.boris_heli, .killer_player_id = t.boris});
         }},
        {"its helicopter far away, and then a collision with another peer's there", "",
         [](HostilePeers& t) {
             // A respawn puts the host's copy there as it takes it in. A state would not do: the copies' smoothing
             // carries a copy past a state that it jumps to, by the jump times half the seconds of the host's next
             // frame, so two copies sent across the map stay as far apart as the host's two frames differ, on a busy
             // host further than a collision reaches.
             for (size_t i : {0u, 1u}) {
                 t.rogue(i).send_to_flight(
                     sNetRespawn{.heli = t.rogue(i).heli(), .position = FAR_AWAY, .rotation = {0, 0, 0, 1}});
                 ASSERT_TRUE(t.marked(t.rogue(i)));
             }
             t.rogue(1).send(sNetDestroyOwn{.heli = t.rogue(0).heli()}, t.rogue(0).id());
         }},
        {"damage from an attacker of another player's", "damage is reported only for the sender's own attacker",
         [](HostilePeers& t) {
             t.rogue(1).send(
                 sNetDamage{.victim = t.rogue(0).heli(), .attacker = t.boris_heli, .amount = 1.0f, .sections = FRONT},
                 t.rogue(0).id());
         }},
        {"a collision from afar", "a collision needs the two helicopters within reach of each other",
         [](HostilePeers& t) { t.rogue(1).send(sNetDestroyOwn{.heli = t.boris_heli}, t.boris); }},
        // The host judges the phase by its own steps and the starts it gave, never by the groups a client says it is
        // in.
        {"a message of the flight after a move into the lobby's group", "",
         [](HostilePeers& t) {
             t.rogue(1).move("GAME", "GUI");
             t.rogue(1).send_to_flight(sNetRespawn{.heli = t.rogue(1).heli()});
             t.rogue(1).move("GUI", "GAME");
         }},
        {"a hit on the whole of a helicopter at once", "a hit names a side of the victim that a shot strikes",
         [](HostilePeers& t) {
             t.rogue(1).send(
                 sNetDamage{
                     .victim = t.boris_heli, .attacker = t.rogue(1).heli(), .amount = 1.0f, .sections = WHOLE_OBJECT},
                 t.boris);
         }},
    };
    ASSERT_NO_FATAL_FAILURE(run(fifth, 1));

    // Then ROGUE2 deals more damage than any weapons could: the host drops it after a handful of breaks, and BORIS
    // hears that it has left.
    const std::vector<sCase> fourth = {
        // At another peer: what the bound lets through first is what honest hits could deal, and would down BORIS
        // as they could.
        {"damage of thousands in one frame", "damage may not exceed what the sender's weapons could deal in the time",
         [](HostilePeers& t) {
             const float burst = t.damage_burst();
             ASSERT_GT(burst, 0.0f) << "the host's world log gives the bound";
             for (float dealt = 0.0f; dealt < std::max(10000.0f, 2.0f * burst); dealt += MOST_DAMAGE_A_MESSAGE)
                 t.rogue(1).send(sNetDamage{.victim = t.rogue(2).heli(),
                                            .attacker = t.rogue(1).heli(),
                                            .amount = MOST_DAMAGE_A_MESSAGE,
                                            .sections = FRONT},
                                 t.rogue(2).id());
         },
         [](HostilePeers& t) {
             EXPECT_TRUE(t.rogue(1).wait_dropped(20s)) << t.host->log_end();
             EXPECT_TRUE(t.host->says("ROGUE2 is dropped from the game for breaking its rules", 10s));
             EXPECT_TRUE(t.client->says("ROGUE2 HAS LEFT THE GAME", 20s)) << t.client->log_end();
         }},
    };
    ASSERT_NO_FATAL_FAILURE(run(fourth, 1));

    // ROGUE3 destroys, decoys and turns away what is not its own, and then sends far more than any game does: the host
    // drops it before it reads another frame of it.
    const std::vector<sCase> sixth = {
        {"the end of another player's helicopter",
         "a helicopter's own messages come only from the machine that flies it",
         [](HostilePeers& t) { t.rogue(2).send_to_flight(sNetHeliDie{.heli = t.boris_heli, .value = 1}); }},
        {"a countermeasure from another player's helicopter",
         "a helicopter's own messages come only from the machine that flies it",
         [](HostilePeers& t) {
             t.rogue(2).send_to_flight(sNetLaunchCountermeasure{.launcher = t.boris_heli, .countermeasure = 60001});
         }},
        {"a missile turned away from a helicopter not its own",
         "a missile may be turned away only from the sender's own helicopter",
         [](HostilePeers& t) {
             // ROGUE1's missile, at the host's helicopter.
             t.rogue(0).send_to_flight(sNetFireGuided{.shooter = t.rogue(0).heli(),
                                                      .missile = MISSILE,
                                                      .target = t.rogue(0).heli_of("ANNA"),
                                                      .position = FAR_AWAY,
                                                      .rotation = {0, 0, 0, 1}});
             ASSERT_TRUE(t.marked(t.rogue(0)));
             t.rogue(2).send(sNetGuidedTarget{.missile = MISSILE}, t.rogue(0).id());
         }},
        {"a chat line of the flight that says it is for the lobby's chat",
         "a text goes to the group and the player that its frame went to",
         [](HostilePeers& t) { t.rogue(2).say("ELSEWHERE", "GAME", 0, "GUI"); },
         [](HostilePeers& t) { EXPECT_FALSE(t.client->says("ROGUE3: ELSEWHERE", 0s)) << t.client->log_end(); }},
        {"a flood of frames", "a machine sends no more than many times what a game sends",
         [](HostilePeers& t) {
             const std::vector<std::byte> state = net_encode(sNetObjectState{.object = t.rogue(2).heli()});
             for (int i = 0; i < 6000; ++i)
                 t.rogue(2).send_bytes(state, t.rogue(2).id(), 0, t.rogue(2).group_id("GAME"), false);
         },
         [](HostilePeers& t) {
             EXPECT_TRUE(t.rogue(2).wait_dropped(20s)) << t.host->log_end();
             EXPECT_TRUE(t.client->says("ROGUE3 HAS LEFT THE GAME", 20s)) << t.client->log_end();
         }},
    };
    ASSERT_NO_FATAL_FAILURE(run(sixth, 2));
}

}  // namespace

namespace {

// The honest end of a co-operative game by a client: the host relays it to everybody under the client's name, and the
// other client's debriefing, as the host's, names the client who ended it.
TEST_F(HostilePeers, AClientsEndOfACooperativeGameEndsItForEverybodyUnderItsName)
{
    host = std::make_unique<sNetPlayerProcess>(
        "ANNA", std::vector<std::string>{"-world:belworld", "-mission:bel_c01", "-area:bel", "-nethost:ANNA"});
    client = std::make_unique<sNetPlayerProcess>("BORIS", std::vector<std::string>{"-netclient:127.0.0.1"});
    sNetPlayerProcess other("CARL", {"-netclient:127.0.0.1"});
    ASSERT_TRUE(host->shows_window() && client->shows_window() && other.shows_window()) << logs();
    const auto until = steady_clock::now() + 240s;
    while (!(client->says("The network game begins", 0s) && other.says("The network game begins", 0s))
           && steady_clock::now() < until) {
        client->key("Return");
        other.key("Return");
        if (client->says("Joined ANNA as BORIS", 0s) && other.says("Joined ANNA as CARL", 0s))
            host->key("Return");
        std::this_thread::sleep_for(1s);
    }
    ASSERT_TRUE(other.says("The network game begins", 60s)) << logs() << other.log_end();
    ASSERT_TRUE(client->traces_after_tries([&] { client->key("e"); }, "The player's engines start", 6))
        << client->log_end();
    client->key("Escape");
    EXPECT_TRUE(other.says("The network game ends", 60s)) << other.log_end();
    EXPECT_TRUE(host->says("The network game ends", 60s)) << host->log_end();
    for (const sNetPlayerProcess* player : {host.get(), &other})
        EXPECT_TRUE(player->traces("The debriefing says: BORIS ENDED THE FLIGHT.")) << player->log_end();
    EXPECT_THAT(host->log(), testing::Not(testing::HasSubstr("BORIS broke a rule")));
}

}  // namespace
