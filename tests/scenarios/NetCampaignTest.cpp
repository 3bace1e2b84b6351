// A network campaign between two processes of the game on this machine's loopback, each with its own user folder,
// driven by clicks: this one hosts, flies the first mission with the other, then the second in the same session, saves
// the campaign and loads an older save; the other joins, flies what the host flies, and writes down what it shows.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Source/Core/GameState.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Listbox.h"
#include "Source/Mission/CombatRecord.h"
#include "Source/Screens/Network/NetScreens.h"
#include "tests/Support/FrontEnd.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Sandbox.h"
#include "tests/scenarios/NetworkPlayers.h"

extern char** environ;

namespace {

struct sPoint {
    int x, y;
};

// The centres of the regions, in the layout's pixels.
constexpr sPoint NETWORK_BUTTON = {516, 151}, CAMPAIGN_SWITCH = {482, 152}, CREATE = {370, 459}, REFRESH = {280, 419};
constexpr sPoint FIRST_GAME = {100, 246}, JOIN = {540, 459}, FLY = {540, 459}, CONTINUE = {540, 459};
constexpr sPoint SAVE_LOAD = {320, 459}, SAVE_NAME = {130, 100}, SAVE = {170, 145}, LOAD = {540, 459};
constexpr sPoint MESSAGE_OK = {320, 334}, FIRST_SAVE = {380, 94}, SECOND_SAVE = {380, 110}, BACK = {100, 459},
                 LEAVE_YES = {320, 294};
// Nothing is here: a click ends the input of the chat line, which the campaign screen gives the keyboard as it opens.
constexpr sPoint CLEAR_SPOT = {620, 240};

constexpr i32 GAME_ROW_HEIGHT = 16;
// Where the peer writes down what it shows, the host's name, which other tests' games on this machine do not have, and
// the host's ports.
constexpr const char* REPORT_VARIABLE = "QUELM_TEST_PEER_REPORT";
constexpr const char* HOST_VARIABLE = "QUELM_TEST_PEER_HOST";
constexpr const char* PORT_VARIABLE = "QUELM_TEST_PEER_PORT";
constexpr const char* PARENT_VARIABLE = "QUELM_TEST_PEER_PARENT";  // the host's process, whose end ends the peer
constexpr const char* PEER_SUITE = "NetCampaignPeer";
constexpr const char* PEER_TEST = "JoinsFliesWhatTheHostFliesAndWritesDownItsProgress";

using Clock = std::chrono::steady_clock;

Clock::time_point deadline(double seconds)
{
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

class NetCampaignGame : public GameTest {
protected:
    // Several copies on one machine keep to its loopback, and to the ports of the host's test.
    bool start_front_end(std::string_view player, u16 port)
    {
        write_user_file("settings.ini", net_players_settings(port));
        write_user_file("save/netname.txt", player);
        return start("-nomovie -dev:nul -noterrain") && run_frames(2);
    }

    // Only while the front end runs: a session's flight keeps the screen that it left.
    static std::string_view screen_name()
    {
        return game_get_mode() == GameMode::FrontEnd ? ::screen_name() : std::string_view();
    }

    static bool flying(std::string_view mission)
    {
        return game_get_mode() == GameMode::NetSession && net_connect_status == NetConnect::Running
               && game_state.mission_live && game_settings.mission_file == mission;
    }

    // The other process runs beside this one in real time: a frame gives it a few milliseconds.
    bool run_real(double seconds)
    {
        const Clock::time_point end = deadline(seconds);
        while (Clock::now() < end) {
            if (!run_frames())
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return true;
    }

    bool wait_for(const auto& condition, double seconds)
    {
        const Clock::time_point end = deadline(seconds);
        while (!condition()) {
            if (Clock::now() > end || !run_frames())
                return condition();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return true;
    }

    // As a hand holds it, for a few frames.
    bool press_key(Key key)
    {
        press(key);
        const bool running = run_frames(3);
        release(key);
        return running && run_frames(1);
    }

    bool click(sPoint at)
    {
        point_at(at.x, at.y);
        run_frames(1);
        tap(MouseButton::Left);
        return run_frames(2);
    }

    // A button of the campaign screen, once the chat line has let the keyboard go.
    bool click_on_campaign_screen(sPoint at) { return click(CLEAR_SPOT) && click(at); }
};

// The joining player, in a process of its own.
class Peer {
public:
    explicit Peer(const std::string& host_name)
    {
        report_path_ = user_path("peer-report.txt");
        const std::string filter = fmt::format("--gtest_filter={}.{}", PEER_SUITE, PEER_TEST);
        std::vector<std::string> arguments = {"/proc/self/exe", filter};
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<std::string> variables = {
            std::string(REPORT_VARIABLE) + "=" + report_path_, std::string(HOST_VARIABLE) + "=" + host_name,
            fmt::format("{}={}", PORT_VARIABLE, test_ports()), fmt::format("{}={}", PARENT_VARIABLE, getpid())};
        for (char** variable = environ; *variable; ++variable) {
            const std::string_view text(*variable);
            if (!text.starts_with(REPORT_VARIABLE) && !text.starts_with(HOST_VARIABLE)
                && !text.starts_with(PORT_VARIABLE) && !text.starts_with(PARENT_VARIABLE))
                variables.emplace_back(*variable);
        }
        std::vector<char*> envp;
        for (std::string& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        const std::string output = user_path("peer-output.txt");
        posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), envp.data()) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&files);
    }

    // However the test ends, the other process ends with it.
    ~Peer()
    {
        if (pid_ <= 0 || reaped())
            return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 50 && !reaped(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!reaped()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    bool started() const { return pid_ > 0; }

    // The last thing that it wrote down.
    std::string last_report() const
    {
        std::ifstream file(report_path_);
        std::string line, last;
        while (std::getline(file, line))
            last = line;
        return last;
    }

    // Its exit code, once it has ended by itself within the time; -1 if it has not.
    int wait_for_exit(double seconds)
    {
        const Clock::time_point end = deadline(seconds);
        while (Clock::now() < end && !reaped())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!reaped())
            return -1;
        pid_ = 0;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
    }

private:
    bool reaped()
    {
        ended_ = ended_ || waitpid(pid_, &status_, WNOHANG) == pid_;
        return ended_;
    }

    pid_t pid_ = 0;
    int status_ = 0;
    bool ended_ = false;
    std::string report_path_;
};

// What a player shows, as the peer writes it down and as the host checks it.
std::string progress_report(std::string_view screen, std::string_view mission_line)
{
    return fmt::format("{} {} {} {}", screen, combat_record.missions_flown, combat_record.rating_total, mission_line);
}

// The host claims this test's ports, and the peer, which it starts, plays on them.
class NetCampaign : public NetCampaignGame {};

TEST_F(NetCampaign, ASecondMissionFliesInTheSameSessionAndALoadedSaveGivesEveryPlayerItsProgress)
{
    const std::string host_name = fmt::format("LEADER{}", getpid());
    ASSERT_TRUE(start_front_end(host_name, test_ports()));
    const u32 errors = test_reports();
    ASSERT_TRUE(click(NETWORK_BUTTON));
    ASSERT_TRUE(run_frames(4));
    ASSERT_EQ(screen_name(), "network");
    ASSERT_TRUE(click(CAMPAIGN_SWITCH));
    combat_record.missions_flown = 2;  // as a campaign of one's own leaves them
    combat_record.rating_total = 5;
    ASSERT_TRUE(click(CREATE));
    ASSERT_EQ(screen_name(), "netcamp");
    EXPECT_EQ(region_text("ncmpmission"), "MISSION 1: THE FAR BANK");

    Peer peer(host_name);
    ASSERT_TRUE(peer.started());
    ASSERT_TRUE(wait_for([&] { return list_texts("ncmpplayerlb").size() == 2; }, 90.0)) << peer.last_report();
    ASSERT_TRUE(wait_for([&] { return peer.last_report().starts_with("netcamp 0 0 MISSION 1"); }, 10.0));

    // The first mission, and back through the debriefing to the second.
    ASSERT_TRUE(click_on_campaign_screen(FLY));
    ASSERT_TRUE(wait_for([] { return flying("ncamp1.mis"); }, 30.0));
    ASSERT_TRUE(wait_for([&] { return peer.last_report().starts_with("flying ncamp1.mis"); }, 30.0));
    ASSERT_TRUE(press_key(Key::Escape));
    ASSERT_TRUE(wait_for([] { return screen_name() == "xdebrief"; }, 10.0));
    ASSERT_TRUE(
        wait_for([&] { return peer.last_report() == "told " + host_name + ", THE HOST, HAS ENDED THE FLIGHT."; }, 30.0))
        << "the client flies on without its host: " << peer.last_report();
    ASSERT_TRUE(click(CONTINUE));
    ASSERT_EQ(screen_name(), "netcamp");
    EXPECT_EQ(combat_record.missions_flown, 1);
    EXPECT_EQ(region_text("ncmpmission"), "MISSION 2: CHINOR IN THE RAIN");
    EXPECT_EQ(region_text("ncmpclock"), "DAY: 2  TIME: 08:30");
    const std::string after_first = progress_report("netcamp", "MISSION 2: CHINOR IN THE RAIN");
    ASSERT_TRUE(wait_for([&] { return peer.last_report() == after_first; }, 30.0)) << peer.last_report();

    // Nobody flies any more: the host's fly is free again, and starts the second mission in the same session.
    ASSERT_TRUE(wait_for([] { return !find_region("ncmpfly")->is_disabled(); }, 10.0));
    ASSERT_TRUE(click_on_campaign_screen(FLY));
    ASSERT_TRUE(wait_for([] { return flying("ncamp2.mis"); }, 30.0));
    EXPECT_FLOAT_EQ(game_settings.time_of_day, 30600.0f);  // the second day's 08:30
    ASSERT_TRUE(wait_for([&] { return peer.last_report().starts_with("flying ncamp2.mis"); }, 30.0));
    ASSERT_TRUE(press_key(Key::Escape));
    ASSERT_TRUE(wait_for([] { return screen_name() == "xdebrief"; }, 10.0));
    ASSERT_TRUE(click(CONTINUE));
    EXPECT_EQ(combat_record.missions_flown, 2);
    ASSERT_TRUE(wait_for([&] { return peer.last_report().starts_with("netcamp 2 "); }, 30.0));

    // A save that cannot be written says so and stays; then the host saves, and loads an older save: both players
    // show its progress.
    ASSERT_TRUE(click_on_campaign_screen(SAVE_LOAD));
    ASSERT_EQ(screen_name(), "ncmpsvld");
    std::filesystem::create_directories(user_path("save/BROKEN.ncs"));
    ASSERT_TRUE(click(SAVE_NAME));
    type_text("broken");  // typed in capitals
    ASSERT_TRUE(run_frames(2));
    ASSERT_TRUE(click(SAVE));  // which ends the name, and saves with the one click
    EXPECT_EQ(screen_name(), "ncmpsvld");
    EXPECT_EQ(region_text("netOKdlg"), "THE CAMPAIGN COULD NOT BE SAVED.");
    EXPECT_EQ(region_text("netokdlgok"), "OK");
    ASSERT_TRUE(click(MESSAGE_OK));
    ASSERT_TRUE(click(SAVE_NAME));
    type_text(std::string(6, static_cast<char>(CHAR_BACKSPACE)) + "night raid\r");  // Enter ends it
    ASSERT_TRUE(run_frames(2));
    ASSERT_TRUE(click(SAVE));
    ASSERT_EQ(screen_name(), "netcamp");
    EXPECT_EQ(read_user_file("save/NIGHT RAID.ncs"), fmt::format("NIGHT RAID\n2\n{}", combat_record.rating_total));
    write_user_file("save/OLDER.ncs", "OLDER\n1\n3");
    ASSERT_TRUE(click_on_campaign_screen(SAVE_LOAD));
    ASSERT_TRUE(click(SECOND_SAVE));
    ASSERT_TRUE(click(LOAD));
    ASSERT_EQ(screen_name(), "netcamp");
    EXPECT_EQ(combat_record.missions_flown, 1);
    EXPECT_EQ(combat_record.rating_total, 3);
    EXPECT_EQ(region_text("ncmpclock"), "DAY: 2  TIME: 08:30") << "the day is counted again, from the same time";
    const std::string loaded = progress_report("netcamp", "MISSION 2: CHINOR IN THE RAIN");
    ASSERT_TRUE(wait_for([&] { return peer.last_report() == loaded; }, 20.0)) << peer.last_report();

    // A save of a campaign whose every mission is flown plays the end, and the screen says so on both machines.
    write_user_file("save/ENDED.ncs", "ENDED\n3\n7");
    ASSERT_TRUE(click_on_campaign_screen(SAVE_LOAD));
    ASSERT_TRUE(click(FIRST_SAVE));
    ASSERT_TRUE(click(LOAD));
    ASSERT_TRUE(wait_for([] { return game_get_mode() == GameMode::Movie; }, 5.0));
    ASSERT_TRUE(press_key(Key::Space));
    ASSERT_TRUE(wait_for([] { return screen_name() == "netcamp"; }, 10.0));
    EXPECT_EQ(region_text("ncmpmission"), "THE CAMPAIGN IS OVER");
    EXPECT_TRUE(find_region("ncmpfly")->is_disabled());
    ASSERT_TRUE(run_real(0.5));
    EXPECT_EQ(game_get_mode(), GameMode::FrontEnd) << "the end plays once";
    const std::string ended = progress_report("netcamp", "THE CAMPAIGN IS OVER");
    ASSERT_TRUE(wait_for([&] { return peer.last_report() == ended; }, 20.0)) << peer.last_report();

    // Leaving ends the session, and the other player's game with it.
    ASSERT_TRUE(click_on_campaign_screen(BACK));
    ASSERT_TRUE(click(LEAVE_YES));
    EXPECT_EQ(screen_name(), "network");
    EXPECT_EQ(combat_record.missions_flown, 0);
    ASSERT_TRUE(run_real(0.5));
    EXPECT_EQ(peer.wait_for_exit(30.0), 0) << read_user_file("peer-output.txt");
    EXPECT_EQ(test_reports(), errors);
}

// The joining player's half, which the host's test runs in a process of its own; no other run has it.
class NetCampaignPeer : public NetCampaignGame {
public:
    void TestBody() override;
};

const bool peer_registered = std::getenv(REPORT_VARIABLE)
                             && testing::RegisterTest(PEER_SUITE, PEER_TEST, nullptr, nullptr, __FILE__, __LINE__,
                                                      []() -> NetCampaignGame* { return new NetCampaignPeer; });

void NetCampaignPeer::TestBody()
{
    const char* report_path = std::getenv(REPORT_VARIABLE);
    const char* host_name = std::getenv(HOST_VARIABLE);
    const char* port = std::getenv(PORT_VARIABLE);
    // A host's test that dies, by a crash or a kill, takes its peer with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const char* parent = std::getenv(PARENT_VARIABLE);
    ASSERT_TRUE(parent && std::atoi(parent) == getppid()) << "the host's test has already ended";
    ASSERT_NE(report_path, nullptr);
    ASSERT_NE(host_name, nullptr);
    ASSERT_NE(port, nullptr);
    std::ofstream report(report_path, std::ios::app);
    std::string reported;
    const auto write_down = [&](const std::string& line) {
        if (line != reported)
            report << line << std::endl;
        reported = line;
    };

    ASSERT_TRUE(start_front_end("WINGMAN", static_cast<u16>(std::atoi(port))));
    combat_record.missions_flown = 1;  // as a campaign of one's own leaves them
    combat_record.rating_total = 4;
    ASSERT_TRUE(click(NETWORK_BUTTON));
    ASSERT_TRUE(run_frames(4));
    ASSERT_TRUE(wait_for(
        [&] {
            const std::vector<std::string> games = list_texts("netgameslb");
            const auto game = std::ranges::find_if(
                games, [&](const std::string& text) { return text.starts_with(std::string(host_name) + " "); });
            if (game == games.end()) {
                click(REFRESH);
                return false;
            }
            click({FIRST_GAME.x, FIRST_GAME.y + GAME_ROW_HEIGHT * static_cast<i32>(game - games.begin())});
            click(JOIN);
            return screen_name() == "netcamp";
        },
        60.0));

    // Until the host ends the session.
    const Clock::time_point end = Clock::now() + std::chrono::seconds(150);
    // It flies until the host leaves the flight, which ends it here too.
    while (net_play.role != NetRole::None && Clock::now() < end) {
        ASSERT_TRUE(run_real(0.02));
        if (flying(game_settings.mission_file))
            write_down("flying " + game_settings.mission_file);
        const sRegion* notice = find_region("netOKdlg");
        if (notice && notice->is_shown()) {
            // The host's leaving the flight has ended it here too, and the debriefing says so first.
            write_down("told " + region_text("netOKdlg"));
            click(MESSAGE_OK);
        } else if (screen_name() == "xdebrief") {
            // This machine rates its flights otherwise: only the host's count, sent as this player comes back to
            // the campaign's screen, can make the two agree.
            combat_record.rating_total += 100;
            click(CONTINUE);
        } else if (screen_name() == "netcamp")
            write_down(progress_report("netcamp", region_text("ncmpmission")));
    }
    EXPECT_EQ(net_play.role, NetRole::None) << "the host never ended the session";
}

}  // namespace
