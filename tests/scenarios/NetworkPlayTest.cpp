// Real Quelm programs on one machine, each with its own user folder and its own X display, kept to the loopback: two
// players find each other in the lobby by clicks, chat, fly head to head, and one shoots the other down. Every
// process that a test starts is ended by its number, however the test ends.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Source/App/Modes.h"
#include "Source/Core/ControlWords.h"
#include "Source/Core/GameState.h"
#include "Source/Gui/Controller.h"
#include "Source/Mission/Group.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/View/MessageLine.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/FrontEnd.h"
#include "tests/Support/Game.h"
#include "tests/Support/Sandbox.h"
#include "tests/scenarios/NetworkPlayers.h"

namespace {

using namespace std::chrono_literals;

// Where the screens put what the test clicks, in the pixels of a 1024 by 768 display.
constexpr sScreenPoint MENU_NETWORK = {825, 242}, LOBBY_H2H = {530, 290}, LOBBY_CREATE = {590, 735},
                       LOBBY_REFRESH = {448, 670}, LOBBY_FIRST_GAME = {150, 392}, LOBBY_JOIN = {862, 735},
                       H2H_FLY = {862, 735}, MENU_OPTIONS = {825, 473}, OPTIONS_BACK = {160, 735},
                       H2H_SECOND_MISSION = {224, 163};
constexpr sScreenPoint LOBBY_COOP = {530, 242}, LOBBY_CAMPAIGN = {771, 243}, GAME_FLY = {862, 735},
                       GAME_BACK = {160, 735}, LEAVE_YES = {512, 470}, NOTICE_OK = {511, 533},
                       DEBRIEF_CONTINUE = {862, 735}, CAMPAIGN_SAVE_LOAD = {512, 734}, FIRST_SAVE = {608, 150},
                       SAVES_LOAD = {864, 734};
// Nothing is here: a click ends the input of the chat line, which a game's screen gives the keyboard as it opens.
constexpr sScreenPoint CLEAR_SPOT = {992, 384};

// What each machine's world log says of the network world: the handle of each named object, and the handle that
// the machine offered for the first.
struct sWorldHandles {
    std::map<std::string, int> names;
    int offered = -1, agreed = -1;
};

sWorldHandles read_world_log(const std::string& file)
{
    static const std::regex START(R"(The network world starts at handle (\d+); this machine offered (\d+))");
    static const std::regex NAME(R"(Read Symbolic Name (\S+) of handle (\d+))");
    sWorldHandles handles;
    std::ifstream log(file);
    std::smatch match;
    for (std::string line; std::getline(log, line);) {
        if (std::regex_search(line, match, START)) {
            handles = {{}, std::stoi(match[2]), std::stoi(match[1])};
        } else if (handles.agreed > 0 && std::regex_search(line, match, NAME)) {
            handles.names[match[1]] = std::stoi(match[2]);
        }
    }
    return handles;
}

// How many games the lobby's last search listed, by the world log; -1 before the first.
int games_listed(const sNetPlayerProcess& player)
{
    static const std::regex LISTED(R"(The lobby lists (\d+) games)");
    int count = -1;
    std::ifstream log(player.file("world.log"));
    std::smatch match;
    for (std::string line; std::getline(log, line);) {
        if (std::regex_search(line, match, LISTED))
            count = std::stoi(match[1]);
    }
    return count;
}

// The whole of the last line of the world log that begins so; empty when there is none.
std::string last_traced(const sNetPlayerProcess& player, const std::string& start)
{
    std::ifstream log(player.file("world.log"));
    std::string last;
    for (std::string line; std::getline(log, line);) {
        if (line.starts_with(start))
            last = line;
    }
    return last;
}

class NetworkPlay : public testing::Test {
protected:
    void SetUp() override
    {
        if (!net_players_can_run())
            GTEST_SKIP() << "needs Xvfb and xdotool";
    }

    // Each click waits for what it leads to, since a screen that comes drops the clicks that wait for it.
    static bool open_lobby(const sNetPlayerProcess& player)
    {
        return player.traces_after([&] { player.click(MENU_NETWORK); }, "The lobby takes the player's choices");
    }

    static bool create(const sNetPlayerProcess& host, sScreenPoint kind, const std::string& screen)
    {
        host.click(kind);
        return host.click_until(LOBBY_CREATE, " hosts a ") && host.traces("The front end shows the screen <" + screen);
    }

    // Until the lobby lists the host's game: a search may miss it.
    static bool find_game(const sNetPlayerProcess& client)
    {
        for (int i = 0; i < 10; ++i) {
            if (client.traces_after([&] { client.click(LOBBY_REFRESH); }, "The lobby lists ", 30s)
                && games_listed(client) > 0)
                return true;
        }
        return false;
    }

    // The game that it found first, until its screen shows: a join that missed the choice of the game is made again.
    static bool join(const sNetPlayerProcess& client, const std::string& screen)
    {
        for (int i = 0; i < 5; ++i) {
            client.click(LOBBY_FIRST_GAME);
            if (client.traces_after([&] { client.click(LOBBY_JOIN); }, "The front end shows the screen <" + screen,
                                    20s))
                return true;
            find_game(client);
        }
        return false;
    }

    static bool both_fly(const sNetPlayerProcess& host, const sNetPlayerProcess& client)
    {
        host.click(CLEAR_SPOT);
        return host.click_until(GAME_FLY, "The network game begins", 30) && client.says("The network game begins", 60s)
               && host.traces("The network session mode has begun")
               && client.traces("The network session mode has begun");
    }

    // Held until its flight takes it: a busy machine's cockpit comes up late.
    static bool leave_flight(const sNetPlayerProcess& player)
    {
        return player.traces_after_tries([&] { player.key("Escape"); }, "ended the game", 6);
    }

    static std::string notice(const std::string& text) { return "The front end shows the pop-up <netOKdlg>: " + text; }
};

TEST_F(NetworkPlay, TwoPlayersMeetChatFlyAndAgreeOnWhoShotWhomDown)
{
    sNetPlayerProcess host("ANNA"), client("BORIS");
    ASSERT_TRUE(host.shows_window() && client.shows_window());

    // The client has been to the options first, so the two machines come to the lobby with different pasts. Each
    // click waits for the screen that it leads to, since a screen that comes drops the clicks that wait for it.
    ASSERT_TRUE(client.click_to(MENU_OPTIONS, "options"));
    ASSERT_TRUE(client.click_to(OPTIONS_BACK, "mainmenu"));
    for (const sNetPlayerProcess* player : {&host, &client}) {
        // The lobby looks for games first, and takes no choice until then.
        ASSERT_TRUE(player->traces_after([&] { player->click(MENU_NETWORK); }, "The lobby takes the player's choices"))
            << player->log_end();
    }
    host.click(LOBBY_H2H);
    ASSERT_TRUE(host.click_until(LOBBY_CREATE, "ANNA hosts a head-to-head game"));
    ASSERT_TRUE(host.traces("The front end shows the screen <head2head>")) << host.log_end();
    // The host's choice of the mission, which the client's greyed list shows as it joins.
    ASSERT_TRUE(host.traces_after([&] { host.click(H2H_SECOND_MISSION); }, "The head-to-head game's mission is "));
    // Each search lists the games that answered it, and the join shows the game's screen; a search that missed the
    // host's game, or a join that missed the choice of it, is made again.
    for (int i = 0; i < 10; ++i) {
        if (!client.traces_after([&] { client.click(LOBBY_REFRESH); }, "The lobby lists ", 30s)
            || games_listed(client) == 0)
            continue;
        client.click(LOBBY_FIRST_GAME);
        if (client.traces_after([&] { client.click(LOBBY_JOIN); }, "The front end shows the screen <head2head>", 20s))
            break;
    }
    ASSERT_TRUE(client.says("Joined ANNA as BORIS"));
    ASSERT_TRUE(host.says("Players: ANNA, BORIS"));
    const std::string choice = last_traced(host, "The head-to-head game's mission is ");
    EXPECT_NE(choice, "The head-to-head game's mission is death1") << "the second is the first: the test shows nothing";
    EXPECT_TRUE(client.traces(choice)) << choice << client.log_end();

    // Typed once the client's game screen has taken the keyboard for its chat.
    ASSERT_TRUE(client.traces("The front end shows the screen <head2head>")) << client.log_end();
    client.type("HELLO ANNA");
    EXPECT_TRUE(host.says("BORIS: HELLO ANNA"));
    ASSERT_TRUE(host.click_until(H2H_FLY, "The network game begins", 30));
    ASSERT_TRUE(client.says("The network game begins", 60s));

    const sWorldHandles host_world = read_world_log(host.file("world.log")),
                        client_world = read_world_log(client.file("world.log"));
    EXPECT_NE(host_world.offered, client_world.offered) << "the pasts are the same: the test shows nothing";
    EXPECT_EQ(host_world.agreed, client_world.agreed);
    EXPECT_THAT(host_world.names, testing::Contains(testing::Key("Player2")));
    EXPECT_EQ(host_world.names, client_world.names);

    // Typed once the chat line is open, as a player who waits to see it; a busy machine's flight takes the key once its
    // cockpit is up.
    ASSERT_TRUE(client.traces_after_tries([&] { client.key("ctrl+Return"); }, "The chat line opens", 6))
        << client.log_end();
    client.type("SEE YOU", "grave");  // which sends a line of chat in flight
    EXPECT_TRUE(host.says("BORIS: SEE YOU")) << host.log_end() << client.log_end();

    // The client's helicopter stands beside the host's: the gunner aims, and the gun does the rest, in the bursts that
    // it takes a busy machine's frames to shoot it down. The host ends the game once it has heard of the kill.
    host.key("t");
    for (int burst = 0; burst < 30 && !host.traces("ANNA has 1 kills", 0s); ++burst)
        host.hold("space", 2s);
    EXPECT_TRUE(host.traces("ANNA has 1 kills", 10s)) << host.log_end() << client.log_end();
    host.key("Escape");
    EXPECT_TRUE(host.says("Head to head: ANNA 1, BORIS 0"));
    EXPECT_TRUE(client.says("Head to head: ANNA 1, BORIS 0"));
    // No kill limit was set: the host's Escape ended the game before its time, and the client's results say so.
    EXPECT_TRUE(client.traces("The debriefing says: THE HOST, ANNA, LEFT BEFORE THE END.")) << client.log_end();
    EXPECT_TRUE(host.running() && client.running());
}

// A co-operative game takes no more players than its mission's flight has helicopters: a third player, who found the
// game while there was room, is refused at the join and told why. Anybody's Escape ends the flight for everyone, and
// every debriefing names him.
TEST_F(NetworkPlay, ACoOperativeGameRefusesAPlayerTooManyAndAnyonesEscapeEndsItForAllByName)
{
    sNetPlayerProcess host("VERA"), client("WALT"), third("XENA");
    ASSERT_TRUE(host.shows_window() && client.shows_window() && third.shows_window());
    for (const sNetPlayerProcess* player : {&host, &client, &third})
        ASSERT_TRUE(open_lobby(*player)) << player->log_end();
    ASSERT_TRUE(create(host, LOBBY_COOP, "netcoop")) << host.log_end();
    ASSERT_TRUE(find_game(client) && find_game(third)) << client.log_end() << third.log_end();
    ASSERT_TRUE(join(client, "netcoop")) << client.log_end();
    // The first mission of Taj, which the host's list offers first, has a flight of two; the client's list shows it.
    EXPECT_TRUE(client.traces("The co-operative game's mission is CHINOR CROSSING")) << client.log_end();
    ASSERT_TRUE(host.says("Players: VERA, WALT")) << host.log_end();

    third.click(LOBBY_FIRST_GAME);
    third.click(LOBBY_JOIN);
    EXPECT_TRUE(third.traces(notice("THE GAME IS FULL: ITS FLIGHT HAS 2 HELICOPTERS."))) << third.log_end();
    EXPECT_FALSE(host.says("Players: VERA, WALT, XENA", 0s));

    ASSERT_TRUE(both_fly(host, client)) << host.log_end() << client.log_end();
    ASSERT_TRUE(leave_flight(client)) << client.log_end();
    for (const sNetPlayerProcess* player : {&host, &client}) {
        EXPECT_TRUE(player->traces("The front end shows the screen <ndebrief>")) << player->log_end();
        EXPECT_TRUE(player->traces("The debriefing says: WALT ENDED THE FLIGHT.")) << player->log_end();
    }
    host.picture("coop-ended.png");
}

// A network campaign's client follows its host: it is shown the mission of a save that the host loaded before it came,
// leaves the flight when the host does, and is taken back to the lobby, and told, when the host leaves the campaign.
TEST_F(NetworkPlay, ANetworkCampaignsClientFollowsItsHostOutOfTheFlightAndTheCampaign)
{
    sNetPlayerProcess host("YVES"), client("ZORA");
    ASSERT_TRUE(host.shows_window() && client.shows_window());
    std::ofstream(host.file("save/OLDER.ncs"), std::ios::binary) << "OLDER\n1\n3";
    ASSERT_TRUE(open_lobby(host) && open_lobby(client)) << host.log_end() << client.log_end();
    ASSERT_TRUE(create(host, LOBBY_CAMPAIGN, "netcamp")) << host.log_end();
    host.click(CLEAR_SPOT);
    ASSERT_TRUE(host.click_to(CAMPAIGN_SAVE_LOAD, "ncmpsvld")) << host.log_end();
    host.click(FIRST_SAVE);
    ASSERT_TRUE(host.click_to(SAVES_LOAD, "netcamp")) << host.log_end();
    ASSERT_TRUE(host.traces("The network campaign's next mission is MISSION 2: CHINOR IN THE RAIN"));

    ASSERT_TRUE(find_game(client) && join(client, "netcamp")) << client.log_end();
    EXPECT_TRUE(client.traces("The network campaign's next mission is MISSION 2: CHINOR IN THE RAIN", 10s))
        << client.log_end();

    ASSERT_TRUE(both_fly(host, client)) << host.log_end() << client.log_end();
    ASSERT_TRUE(leave_flight(host)) << host.log_end();
    EXPECT_TRUE(client.traces("The front end shows the screen <xdebrief>")) << client.log_end();
    EXPECT_TRUE(client.traces(notice("YVES, THE HOST, HAS ENDED THE FLIGHT."))) << client.log_end();
    client.picture("campaign-flight-ended.png");
    client.click(NOTICE_OK);
    ASSERT_TRUE(client.click_to(DEBRIEF_CONTINUE, "netcamp")) << client.log_end();
    ASSERT_TRUE(host.click_to(DEBRIEF_CONTINUE, "netcamp")) << host.log_end();

    host.click(CLEAR_SPOT);
    host.click(GAME_BACK);
    ASSERT_TRUE(host.click_to(LEAVE_YES, "network")) << host.log_end();
    EXPECT_TRUE(client.traces("The front end shows the screen <network>", 40s)) << client.log_end();
    EXPECT_TRUE(client.traces(notice("THE HOST HAS LEFT: THE NETWORK GAME IS OVER."))) << client.log_end();
    client.picture("campaign-host-left.png");
    EXPECT_TRUE(host.running() && client.running());
}

std::string joined(const std::vector<std::string>& options)
{
    std::string line = "-nomovie -no_sound";
    for (const std::string& option : options)
        line += " " + option;
    return line;
}

// One of the machines is this process, so that the test sees into its world.
class NetworkGameHere : public GameTest {
protected:
    void SetUp() override
    {
        if (!net_players_can_run())
            GTEST_SKIP() << "needs Xvfb and xdotool";
        write_user_file("settings.ini", net_players_settings());
        write_user_file("save/netname.txt", "CHARLIE");
    }

    // Frames at about a player's pace, `also` once a second, until `done` or the limit of real time.
    bool run_until_real(
        const std::function<bool()>& done, std::chrono::seconds limit, const std::function<void()>& also = [] {})
    {
        const auto start = std::chrono::steady_clock::now();
        for (auto next = start; !done();) {
            if (std::chrono::steady_clock::now() - start > limit || !run_frames(3))
                return done();
            if (std::chrono::steady_clock::now() >= next) {
                also();
                next = std::chrono::steady_clock::now() + 1s;
            }
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

    // Each machine presses Go on its status panel, once a second, until the game runs here, and with `live` until
    // its mission has begun too. This machine presses it only until it has taken it: the keyboard's Enter is the
    // flight's too, which takes the next weapon as soon as the host has handed out the helicopters, and a slow
    // connection's later presses left the host's gun unselected.
    bool both_go(sNetPlayerProcess& client, std::chrono::seconds limit, bool live = false)
    {
        return run_until_real(
            [live] { return net_connect_status == NetConnect::Running && (!live || game_state.mission_live); }, limit,
            [&] {
                if (net_play.steps.index <= net_step(NetHostStep::WaitForPlayers))
                    tap(Key::Enter);
                client.key("Return");
            });
    }

    static const sNetPlayerEntry* player_named(std::string_view name)
    {
        for (const sNetPlayerEntry* player :
             net_play.session ? net_play.session->players : decltype(net_play.session->players){})
            if (player->name == name)
                return player;
        return nullptr;
    }
};

// The newest state that arrived: not one that the copy's smoothing keeps, nor the empty slot of a history that has
// had none yet.
const sNetState* last_received(const sNetHistory& history)
{
    const sNetState* newest = nullptr;
    for (const sNetState& state : history.states)
        if (state.stored_at > 0.0f && (!newest || state.stored_at > newest->stored_at))  // 0: never filled
            newest = &state;
    return newest;
}

float degrees_between(const Vec3& a, const Vec3& b)
{
    return std::acos(std::clamp(vec3_dotf(a, b) / (vec3_length(a) * vec3_length(b)), -1.0f, 1.0f))
           * DEGREES_PER_RADIAN<float>;
}

TEST_F(NetworkGameHere, AClientsHelicopterStaysWithWhatItSentAndGoesWhenItsMachineDies)
{
    ASSERT_TRUE(start(joined(net_h2h_host_options("CHARLIE"))));
    sNetPlayerProcess client("DORA", {"-netclient:127.0.0.1"}), other("FRED", {"-netclient:127.0.0.1"});
    ASSERT_TRUE(client.shows_window() && other.shows_window());
    // Each status panel waits for its Go; the host's until both clients are there.
    ASSERT_TRUE(run_until_real([] { return net_connect_status == NetConnect::Running; }, 90s,
                               [&] {
                                   if (net_play.session && net_play.session->players.size() == 3)
                                       tap(Key::Enter);
                                   client.key("Return");
                                   other.key("Return");
                               }))
        << client.log_end() << other.log_end();
    ASSERT_TRUE(client.says("The network game begins", 30s) && other.says("The network game begins", 30s))
        << client.log_end() << other.log_end();

    const sNetPlayerEntry* dora = player_named("DORA");
    ASSERT_TRUE(dora && vorlak_object(dora->object));
    const Handle copy = dora->object;
    EXPECT_EQ(vorlak_object(copy)->net_link.net_id, copy) << "the client names its helicopter by the same handle";

    // The client starts its engines, once its cockpit takes the key, and climbs; every frame here, its copy is where
    // it last said it was.
    ASSERT_TRUE(
        run_until_real([&] { return client.traces("The player's engines start", 0s); }, 60s, [&] { client.key("e"); }))
        << client.log_end();
    float farthest = 0.0f, widest = 0.0f;
    std::set<float> states;
    const auto follow = [&] {
        const sVorlak* heli = vorlak_object(copy);
        const sNetState* sent = heli ? last_received(heli->net_history) : nullptr;
        if (!sent || sent->stored_at >= game_state.sim_time)
            return;  // it arrived after this frame's smoothing: the next frame follows it
        states.insert(sent->stored_at);
        farthest = std::max(farthest, vec3_length(heli->position - sent->matrix.position));
        widest = std::max({widest, degrees_between(heli->matrix.rotation.forward, sent->matrix.rotation.forward),
                           degrees_between(heli->matrix.rotation.up, sent->matrix.rotation.up)});
    };
    client.press("w");
    client.press("a");
    run_until_real(
        [&] {
            follow();
            return states.size() >= 8;
        },
        60s);  // a busy machine is slow to start
    client.release("a");
    client.release("w");
    EXPECT_NE(vorlak_object(copy)->engines.state, EngineState::Off) << "the copy starts its engines with the client";
    EXPECT_GE(states.size(), 5u) << "the client hardly moved: the test shows nothing";
    EXPECT_LE(farthest, 2.0f);
    EXPECT_LE(widest, 5.0f);

    client.kill_game();
    EXPECT_TRUE(run_until_real([&] { return !world_db->actives.contains(copy) && !player_named("DORA"); }, 40s))
        << "the transport gives up on a silent peer within 30 s";
    EXPECT_EQ(game_get_mode(), GameMode::NetSession) << "the host flies on";
    EXPECT_TRUE(other.says("DORA HAS LEFT THE GAME", 5s)) << "the other client hears that she has gone";
}

// Each helicopter that a player of a network game flies waits for its player to start its engines, here and on its
// own machine: had they started by themselves, the player's key for the engines would have stopped them.
TEST_F(NetworkGameHere, AHelicopterStartsItsEnginesOnlyWhenItsPlayerDoes)
{
    ASSERT_TRUE(start(joined(net_h2h_host_options("PAULA"))));
    sNetPlayerProcess client("QUIN", {"-netclient:127.0.0.1"});
    ASSERT_TRUE(client.shows_window());
    ASSERT_TRUE(both_go(client, 90s)) << client.log_end();
    ASSERT_TRUE(client.says("The network game begins", 30s)) << client.log_end();
    const sNetPlayerEntry* quin = player_named("QUIN");
    ASSERT_TRUE(quin && vorlak_object(quin->object));
    const Handle copy = quin->object;

    tap(Key::E);
    ASSERT_TRUE(run_until_real([] { return player_heli_object()->engines_running(); }, 60s));
    const float running_since = game_state.sim_time;
    constexpr float LONGER_THAN_ANY_WAIT_TO_START = 12.0f;  // seconds
    run_until_real([&] { return game_state.sim_time > running_since + LONGER_THAN_ANY_WAIT_TO_START; }, 60s);
    EXPECT_TRUE(player_heli_object()->engines_running()) << "the host's engines did not keep running";
    EXPECT_EQ(vorlak_object(copy)->engines.state, EngineState::Off) << "the client's helicopter started by itself";
    EXPECT_FALSE(client.traces("The player's engines", 0s)) << "the client's own helicopter started by itself";
    EXPECT_FALSE(player_heli_object()->automatic_countermeasures || vorlak_object(copy)->automatic_countermeasures)
        << "a player's flares are the player's to fire";
}

// A head-to-head player who is down is told that fire brings him back, and the line goes once it has.
TEST_F(NetworkGameHere, ADownedHeadToHeadPlayerIsToldThatFireBringsHimBack)
{
    ASSERT_TRUE(start(joined(net_h2h_host_options("RITA"))));
    sNetPlayerProcess client("SAM", {"-netclient:127.0.0.1"});
    ASSERT_TRUE(client.shows_window());
    ASSERT_TRUE(both_go(client, 90s, true)) << client.log_end();
    kill_player_heli();
    ASSERT_TRUE(run_frames(2));
    ASSERT_FALSE(player_heli_object()->is_alive());
    EXPECT_EQ(message_line_text(), "Press fire to fly again");
    tap(Key::Space);
    ASSERT_TRUE(run_frames(2));
    EXPECT_TRUE(player_heli_object()->is_alive());
    EXPECT_EQ(message_line_text(), "");
}

TEST_F(NetworkGameHere, AHeadToHeadEndsWhenItsTimeIsUp)
{
    ASSERT_TRUE(start(joined(net_h2h_host_options("HELGA", 20))));
    sNetPlayerProcess client("IDA", {"-netclient:127.0.0.1"});
    ASSERT_TRUE(client.shows_window());
    ASSERT_TRUE(both_go(client, 60s)) << client.log_end();
    EXPECT_TRUE(run_until_real([] { return game_get_mode() == GameMode::FrontEnd; }, 60s));
    EXPECT_GE(game_state.sim_time, 20.0f);
}

// With no time limit, the first kill ends a game played to one, on both machines, without anyone's Escape; the
// debriefs name the winner. The client's helicopter stands beside the host's: the host's gunner aims, and its gun
// does the rest.
TEST_F(NetworkGameHere, AHeadToHeadEndsWhenAPlayerHasTheKillsToWin)
{
    ASSERT_TRUE(start(joined(net_h2h_host_options("CHARLIE", 0, 1))));
    sNetPlayerProcess client("IDA", {"-netclient:127.0.0.1"});
    ASSERT_TRUE(client.shows_window());
    ASSERT_TRUE(both_go(client, 60s, true)) << client.log_end();
    const sWeaponSystem* weapons = weapon_system_object(player_heli_object()->weapon_system);
    ASSERT_TRUE(weapons && weapons->current_slot == GUN_SLOT) << "a key of the connection took another weapon";
    tap(Key::T);
    press(Key::Space);
    const bool ended = run_until_real([] { return game_get_mode() == GameMode::FrontEnd; }, 90s);
    release(Key::Space);
    ASSERT_TRUE(ended) << client.log_end();
    EXPECT_TRUE(client.says("Head to head: CHARLIE 1, IDA 0", 30s)) << client.log_end();
    EXPECT_TRUE(run_until_real([] { return screen_name() == "h2hdebrief"; }, 30s));
    EXPECT_EQ(region_text("h2hdbresult"), "CHARLIE");
}

// A host that gives up while it waits for its players keeps nothing of the session: nor the message line that the
// chat opened, whose font would otherwise outlive the heap.
TEST_F(NetworkGameHere, AHostThatLeavesBeforeAnyoneJoinsKeepsNothingOfTheSession)
{
    ASSERT_TRUE(start(joined(net_h2h_host_options("HELGA", 20))));
    run_until_real([] { return false; }, 2s);
    ASSERT_NE(net_connect_status, NetConnect::Running);
    game_request_mode(GameMode::FrontEnd);
    ASSERT_TRUE(run_until_real([] { return game_get_mode() == GameMode::FrontEnd; }, 20s));
    EXPECT_EQ(debug_text_set_line("ANYONE?", 0, 1.0f), 0u) << "the message line is closed";
}

// The client's status panel offers the host's game as soon as the host answers, not at the next search, which comes
// 20 s later.
TEST_F(NetworkGameHere, AClientOffersTheHostsGameAsSoonAsTheHostAnswers)
{
    sNetPlayerProcess host("OLGA", net_h2h_host_options("OLGA"));
    ASSERT_TRUE(host.shows_window());
    ASSERT_TRUE(start("-nomovie -no_sound -netclient:127.0.0.1"));
    ASSERT_TRUE(run_until_real([] { return net_play.session_name == "OLGA"; }, 60s)) << host.log_end();
    EXPECT_EQ(net_play.connection->search, 1u) << "offered at a later search than the one that heard the host";
}

TEST_F(NetworkGameHere, AHostThatDiesSendsTheClientsToTheFrontEndWithAMessage)
{
    sNetPlayerProcess host("EMIL", net_h2h_host_options("EMIL"));
    ASSERT_TRUE(host.shows_window());
    ASSERT_TRUE(start("-nomovie -no_sound -netclient:127.0.0.1"));
    ASSERT_TRUE(run_until_real([] { return net_connect_status == NetConnect::Running; }, 60s,
                               [&] {
                                   tap(Key::Enter);
                                   host.key("Return");
                               }))
        << host.log_end();

    host.kill_game();
    const bool home = run_until_real([] { return game_get_mode() == GameMode::FrontEnd; }, 40s);
    EXPECT_TRUE(home);
    EXPECT_FALSE(net_play.open) << "the lost session is closed, so that the lobby starts afresh";
    const sScreen* screen = obj_as<sScreen>(gui_get_controller()->current_screen, form_Screen);
    EXPECT_EQ(screen ? screen->name.view() : "", "mainmenu");
    // Said in the game's own window, which a desktop without a window manager shows too: never a system box.
    ASSERT_TRUE(run_frames(2));
    EXPECT_EQ(region_text("netOKdlg"), "THE HOST HAS LEFT: THE NETWORK GAME IS OVER.");
    const sRegion* notice = find_region("netOKdlg");
    EXPECT_TRUE(notice && notice->is_shown()) << "the notice is not on the screen";
}

// A flight of two at the base of Bel, which takes the player's orders, with nothing to fight: two waypoints a few
// hundred metres apart, and a third far enough away that the leader is still on his way to it when the test looks.
// The mission's files, by name.
std::map<std::string, std::string> short_route_mission()
{
    const auto vorlak = [](std::string_view name, int x) {
        return fmt::format("KR_Vorlak ( KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( {} ) KR_Shape ( skarn.s ) "
                           "KR_Position ( {} 30 -4800 ) KR_Common ( KR_Common_Category ( VORLAK ) "
                           "KR_Side ( FRIENDLY ) ) ) ) KR_Weapon_System ( Anti-Armor ) KR_GroupName ( Falcon ) ) ) ",
                           name, x);
    };
    const auto waypoint = [](int x, int z) {
        return fmt::format("KR_WayPoint ( KR_Position ( {} 30 {} ) KR_Height ( KR_Low ) KR_Speed ( 200 ) ) ", x, z);
    };
    const std::string world = vorlak("Player", -4200) + vorlak("Falcon2", -4155)
                              + "KR_Rally_Point ( KR_World ( KR_ObjName ( FARP ) KR_Position ( -4300 30 -4800 ) ) ) "
                              + "KR_HeliGroup ( KR_World ( KR_ObjName ( Falcon ) KR_Position ( -4180 30 -4740 ) ) "
                              + "KR_Rally_Point_Name ( FARP ) KR_Editable_Group ( ) " + waypoint(-4200, -4550)
                              + waypoint(-4000, -4400) + waypoint(-1000, -1500) + ")";
    const std::string scores = R"("NUM OBJECTIVES" 1 "Disaster Score" -100 0 "Failure Score" 0 1 "Success Score" 100 2
        "Victory Score" 200 3 "Experience Threshold" 0 "DESCRIPTION" "Fly the route"
        "Succ Objective type:" "No Condition" "End string:" "" "Score" 0
        "Fail Objective type:" "No Condition" "End string:" "" "Score" 0)";
    return {{"hops.mis", stoken_wrap_text("KR_WorldFile ( " + world + " )", 'w', '1')},
            {"hops.sco", stoken_wrap_text(scores)}};
}

// Both machines fly the short route's mission, and its flight has begun on both: this one hosts, the client
// flies the flight's second helicopter.
class CoOperativeRoute : public NetworkGameHere {
protected:
    bool start_both(const std::string& client_name)
    {
        const std::map<std::string, std::string> mission = short_route_mission();
        for (const auto& [name, bytes] : mission)
            write_user_file("data/eng/" + name, bytes);
        if (!start(joined({"-world:belworld", "-mission:hops", "-area:bel", "-nethost:MAREK", "-dev:nul"})))
            return false;
        client = std::make_unique<sNetPlayerProcess>(client_name, std::vector<std::string>{"-netclient:127.0.0.1"});
        std::filesystem::create_directories(client->file("data/eng"));
        for (const auto& [name, bytes] : mission)
            std::ofstream(client->file("data/eng/" + name), std::ios::binary) << bytes;
        return client->shows_window() && both_go(*client, 90s, true)
               && client->traces("The group Falcon heads for waypoint 1");
    }

    std::string client_log() const { return client ? client->log_end() : ""; }

    static bool leader_heads_for(u32 number)
    {
        const sWaypoint* waypoint = group_current_waypoint(player_heli_object()->group);
        return waypoint && waypoint->number == number;
    }

    std::unique_ptr<sNetPlayerProcess> client;
};

// The host leads the flight on its autopilot, and steps on at each waypoint without an objective there: the client's
// flight steps with it, once for each step, so that its cockpit and its autopilot head for the same waypoint.
TEST_F(CoOperativeRoute, AClientsFlightHeadsForTheWaypointThatItsLeaderHeadsFor)
{
    ASSERT_TRUE(start_both("NINA")) << client_log();

    tap(Key::E);
    ASSERT_TRUE(run_until_real([] { return player_heli_object()->engines_running(); }, 60s));
    tap(Key::U);
    ASSERT_TRUE(run_until_real([&] { return leader_heads_for(3); }, 120s)) << "the host's autopilot did not fly";
    EXPECT_TRUE(run_until_real([&] { return client->traces("The group Falcon heads for waypoint 3", 0s); }, 30s))
        << client->log_end();
    EXPECT_TRUE(leader_heads_for(3));
    EXPECT_FALSE(client->traces("The group Falcon has passed its last waypoint", 0s)) << "a step came twice";
}

// The flight waits on the ground at its first waypoint. The host's return to base jumps both machines' flights to the
// last waypoint, by way of the second on the client; the client's keys for the previous waypoint and the next ask the
// host, and the flight steps once for each on both machines. A step back from the first waypoint enters it again on
// both.
TEST_F(CoOperativeRoute, TheHostsReturnToBaseAndAClientsWaypointKeysMoveTheFlightOnBothMachines)
{
    ASSERT_TRUE(start_both("OLGA")) << client_log();
    const auto both_head_for = [&](u32 number, size_t times) {
        return run_until_real(
            [&] {
                return leader_heads_for(number)
                       && client->traces(fmt::format("The group Falcon heads for waypoint {}", number), 0s, times);
            },
            30s);
    };

    press(Key::LeftShift);
    press(Key::F10);
    ASSERT_TRUE(run_frames(2));
    release(Key::F10);
    release(Key::LeftShift);
    ASSERT_TRUE(both_head_for(3, 1)) << client->log_end();
    // Once its cockpit takes the keys.
    ASSERT_TRUE(run_until_real([&] { return client->traces("The player's engines start", 0s); }, 60s,
                               [&] { client->key("e"); }))
        << client->log_end();
    client->key("shift+n");
    EXPECT_TRUE(both_head_for(2, 2)) << client->log_end();
    client->key("n");
    EXPECT_TRUE(both_head_for(3, 2)) << client->log_end();

    // The host tells the steps in order: a step that came twice would have come before the next.
    client->key("shift+n");
    EXPECT_TRUE(both_head_for(2, 3)) << client->log_end();
    EXPECT_FALSE(client->traces("The group Falcon heads for waypoint 3", 0s, 3)) << client->log_end();
    EXPECT_FALSE(client->traces("The group Falcon has passed its last waypoint", 0s)) << client->log_end();

    client->key("shift+n");
    EXPECT_TRUE(both_head_for(1, 2)) << client->log_end();
    client->key("shift+n");
    EXPECT_TRUE(both_head_for(1, 3)) << client->log_end();
}

// In a network game the keys that would stop, leave or edit the world that the others share do nothing; chat and the
// stored lines reach the other player, and Escape goes back to the front end.
TEST_F(NetworkGameHere, TheKeysThatWouldStopTheSharedWorldDoNothingAndChatReachesTheOtherPlayer)
{
    ASSERT_TRUE(start(joined(net_h2h_host_options("KARL"))));
    sNetPlayerProcess client("LENA", {"-netclient:127.0.0.1"});
    ASSERT_TRUE(client.shows_window());
    ASSERT_TRUE(both_go(client, 60s, true)) << client.log_end();
    const auto keys = [&](std::vector<Key> chord) {
        for (const Key key : chord)
            press(key);
        run_frames(2);
        for (const Key key : chord)
            release(key);
        return run_frames(2);
    };
    using enum Key;
    for (const std::vector<Key>& chord : std::vector<std::vector<Key>>{
             {P}, {F10}, {M}, {LeftCtrl, LeftShift, F11}, {LeftCtrl, LeftShift, R}, {LeftCtrl, R}}) {
        const float time = game_state.sim_time;
        ASSERT_TRUE(keys(chord) && run_frames(2));
        EXPECT_EQ(game_get_mode(), GameMode::NetSession) << static_cast<int>(chord.back());
        EXPECT_GT(game_state.sim_time, time) << "neither paused nor begun again: " << static_cast<int>(chord.back());
        EXPECT_EQ(gui_flight_request, FlightRequest::None) << static_cast<int>(chord.back());
    }

    ASSERT_TRUE(keys({LeftCtrl, Enter}));
    EXPECT_TRUE(chat_active);
    type_text("HI LENA`");
    ASSERT_TRUE(run_frames(2));
    EXPECT_FALSE(chat_active);
    EXPECT_TRUE(client.says("CHARLIE: HI LENA")) << client.log_end();
    ASSERT_TRUE(keys({LeftCtrl, Digit1}));
    EXPECT_TRUE(client.says("CHARLIE: Cover me!")) << client.log_end();

    ASSERT_TRUE(keys({Escape}));
    EXPECT_TRUE(run_until_real([] { return game_get_mode() == GameMode::FrontEnd; }, 10s));
}

}  // namespace
