// The network game's mode in this process alone, kept to the loopback: what a host leaves behind when the program ends
// while it still waits for the others, and where the front end comes back once a game is over.
#include "Source/App/Modes.h"
#include "Source/Gui/Toggle.h"
#include "Source/Network/Play.h"
#include "Source/Screens/Network/GameScreens.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/View/MessageLine.h"
#include "tests/Support/FrontEnd.h"
#include "tests/Support/LoopbackNet.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Sandbox.h"

namespace {

class NetSessionMode : public FrontEndClicks {
protected:
    void SetUp() override
    {
        write_user_file("settings.ini", "NetLoopbackOnly = 1\n");
        write_user_file("save/netname.txt", "KARL");
        net_configure(loopback_net_config(false));
    }
};

// Its session closes as the game ends: the co-operative game's screen would stand there with no game behind it, and
// leaving it would report that the player neither hosts nor joins.
TEST_F(NetSessionMode, ACooperativeGameThatEndsIsDebriefedAndThenBringsTheFrontEndBackToTheLobby)
{
    ASSERT_TRUE(start("-nomovie -no_sound -dev:nul -noterrain") && run_frames(2));
    ASSERT_TRUE(click_on("gonetwork") && run_frames(4));
    ASSERT_EQ(screen_name(), "network");
    ASSERT_TRUE(click_on("coopbut") && click_on("createnet"));
    ASSERT_EQ(screen_name(), "netcoop");
    ASSERT_TRUE(click_on("ncoopfly"));
    // The game begins as the running connection would begin it, and is left at once, as the player's quitting asks.
    game_request_mode(GameMode::NetSession);
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::NetSession; }, 5));
    game_request_mode(GameMode::FrontEnd);
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::FrontEnd && !screen_name().empty(); }, 10));
    ASSERT_EQ(screen_name(), "ndebrief");
    EXPECT_TRUE(net_play.open) << "the debriefing tells the kind of game by its session";
    ASSERT_TRUE(click_on("ndbnext"));
    EXPECT_EQ(screen_name(), "network");
    EXPECT_EQ(net_play.role, NetRole::None);
    EXPECT_EQ(test_reports(), 0u);
}

// Each player of a co-operative game flies a helicopter of the mission's flight, and the host's Fly counts them.
TEST_F(NetSessionMode, ACooperativeMissionSeatsTheHelicoptersOfThePlayersFlight)
{
    ASSERT_TRUE(start("-nomovie -no_sound -dev:nul -noterrain") && run_frames(2));
    const std::pair<std::string_view, u32> missions[] = {
        {"taj_c01", 2}, {"taj_c03", 2}, {"bel_c01", 6}, {"no_such_mission", 0}};
    for (const auto& [mission, seats] : missions)
        EXPECT_EQ(net_mission_seats(mission), seats) << mission;
    EXPECT_EQ(test_reports(), 1u) << "the missing mission's";
}

// The chat line keeps the keys while the player clicks: his first click on Back or Fly is the click on it, whether or
// not a line waits there unsent.
TEST_F(NetSessionMode, TheButtonsOfTheScreensWithAChatLineAnswerTheFirstClick)
{
    struct sCase {
        std::string_view kind, screen, chat, back;
    };
    const sCase cases[] = {{"h2hbut", "head2head", "h2hchatline", "h2hback"},
                           {"ncampbut", "netcamp", "ncmptypechat", "ncmpbackbut"},
                           {"coopbut", "netcoop", "ncooptypechat", "ncoopback"}};
    ASSERT_TRUE(start("-nomovie -no_sound -dev:nul -noterrain") && run_frames(2));
    for (const sCase& game : cases) {
        SCOPED_TRACE(game.screen);
        ASSERT_TRUE(click_on("gonetwork") && run_frames(4));
        ASSERT_TRUE(click_on(game.kind) && click_on("createnet"));
        ASSERT_EQ(screen_name(), game.screen);
        type_text("SOON");
        ASSERT_TRUE(click_on(game.back));
        EXPECT_TRUE(region_shown("netOKCANCELdlg")) << "leaving asks at once";
        ASSERT_TRUE(click_on("netdlgno"));
        EXPECT_EQ(region_text(game.chat), "SOON") << "the line still waits";
        type_text("ING\r");
        ASSERT_TRUE(run_frames(2));
        EXPECT_EQ(region_text(game.chat), "") << "Enter sends it";
        type_text("AGAIN");
        ASSERT_TRUE(run_frames(1));
        EXPECT_EQ(region_text(game.chat), "AGAIN") << "and the line takes the next one";
        if (game.screen == "netcoop")
            break;
        ASSERT_TRUE(click_on(game.back) && click_on("netdlgok") && run_frames(4));
        ASSERT_TRUE(click_on("netback") && run_frames(4));
    }
    ASSERT_TRUE(click_on("ncoopfly"));
    EXPECT_TRUE(net_lobby.fly_request) << "the host flies at once";
    EXPECT_EQ(test_reports(), 0u);
}

// A click beside the name that the player is typing ends the name, which the game takes, and is his click on Create.
TEST_F(NetSessionMode, TheClickThatEndsTheNameIsTheClickOnTheButtonBesideIt)
{
    ASSERT_TRUE(start("-nomovie -no_sound -dev:nul -noterrain") && run_frames(2));
    ASSERT_TRUE(click_on("gonetwork") && run_frames(4));
    ASSERT_TRUE(click_on("coopbut") && click_on("netname"));
    for (int i = 0; i < 4; ++i)
        type_text("\b");
    type_text("zed");
    ASSERT_TRUE(run_frames(1));
    ASSERT_EQ(region_text("netname"), "ZED");
    ASSERT_TRUE(click_on("createnet"));
    EXPECT_EQ(screen_name(), "netcoop");
    EXPECT_EQ(net_player_name, "ZED");
    EXPECT_EQ(test_reports(), 0u);
}

// The kinds of game are one radio group: a click on the ticked kind leaves it ticked, and the kind that the lobby
// creates is always the one that it shows.
TEST_F(NetSessionMode, TheLobbyShowsOneKindOfGameTickedWhateverIsClicked)
{
    const auto ticked = [] {
        std::string names;
        for (const std::string_view kind : {"coopbut", "h2hbut", "ncampbut"}) {
            const sOnOff* toggle = obj_as<sOnOff>(find_region_handle(kind), form_OnOff);
            names += toggle && toggle->state ? std::string(kind) + " " : "";
        }
        return names;
    };
    ASSERT_TRUE(start("-nomovie -no_sound -dev:nul -noterrain") && run_frames(2));
    ASSERT_TRUE(click_on("gonetwork") && run_frames(4));
    EXPECT_EQ(ticked(), "coopbut ");
    const std::pair<std::string_view, std::string_view> clicks[] = {
        {"coopbut", "coopbut "}, {"h2hbut", "h2hbut "}, {"h2hbut", "h2hbut "}, {"ncampbut", "ncampbut "}};
    for (const auto& [click, shown] : clicks) {
        ASSERT_TRUE(click_on(click));
        EXPECT_EQ(ticked(), shown) << "after a click on " << click;
    }
    ASSERT_TRUE(click_on("h2hbut") && click_on("h2hbut") && click_on("createnet"));
    EXPECT_EQ(screen_name(), "head2head");
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(NetSessionMode, AProgramThatEndsWhileItsHostWaitsForPlayersLetsGoOfTheStatusPanelsFont)
{
    ASSERT_TRUE(start("-nomovie -no_sound -dev:nul -noterrain -world:sibworld -mission:death1 -area:sib "
                      "-dm:600,0,0,0 -nethost:KARL")
                && run_frames(3));
    ASSERT_EQ(net_connect_status, NetConnect::Connecting);
    ASSERT_GT(message_line_box().height, 0) << "the status panel's font is loaded";
    EXPECT_EQ(stop(), 0);
    // Else the font outlives the heap that it came from, and the program crashes as it exits.
    EXPECT_EQ(message_line_box().height, 0);
}

}  // namespace
