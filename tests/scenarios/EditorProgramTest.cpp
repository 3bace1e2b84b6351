// The editor in a real Quelm program, on an X display of its own, driven by xdotool's keys and clicks and by a
// virtual joystick plugged into the program, and seen through its pictures and the missions that it saves.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include <gtest/gtest.h>

#include "tests/Support/Sandbox.h"
#include "tests/scenarios/NetworkPlayers.h"

namespace {

using namespace std::chrono_literals;

constexpr i16 LEVER_DOWN = 32767, LEVER_CLIMB = -20000, THROTTLE_FULL = -32767, THROTTLE_SHUT = 32767;
constexpr int THROTTLE = 2;  // the collective in a flight, the camera's speed in the editor
// Of the display: the ground below a sky that moves, whether the game fills the display or the editor's window
// stands in its middle; and a place for the pointer outside that window.
constexpr const char* GROUND = "[1024x300+0+468]";
constexpr sScreenPoint OUT_OF_THE_WAY = {1000, 8};

std::string read_file(const std::string& name)
{
    std::ifstream file(name);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Polls, since the program writes the file in its own time.
bool appears(const std::string& name, std::chrono::seconds within = 15s)
{
    for (const auto end = std::chrono::steady_clock::now() + within; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(200ms)) {
        if (std::filesystem::exists(name))
            return true;
    }
    return false;
}

// The height at which a saved mission puts the named object; NaN when it has none.
float saved_height(const std::string& mission, const std::string& name)
{
    const std::regex position("KR_ObjName \\( " + name + " \\)\\s*KR_Position \\( \\S+ (\\S+) ");
    std::smatch match;
    const std::string text = read_file(mission);
    return std::regex_search(text, match, position) ? std::stof(match[1]) : NAN;
}

// ImageMagick's count of the pixels that differ in that part of two pictures.
long pixels_changed(const std::string& first, const std::string& second, const std::string& part)
{
    const sCommandResult result =
        run_command("compare -metric AE '" + first + part + "' '" + second + part + "' null:");
    return std::strtol(result.output.c_str(), nullptr, 10);
}

class EditorProgram : public testing::Test {
protected:
    void SetUp() override
    {
        if (!net_players_can_run())
            GTEST_SKIP() << "needs Xvfb and xdotool";
    }

    static void enter(const sNetPlayerProcess& game)
    {
        game.key("ctrl+shift+F11");
        std::this_thread::sleep_for(3s);  // the plug-in loads
    }

    static void leave(const sNetPlayerProcess& game)
    {
        game.key("ctrl+shift+F12");
        std::this_thread::sleep_for(2s);
    }

    // Ctrl+S in the editor, the name typed into the dialog; the file's path, once it is there.
    static std::string save_mission(const sNetPlayerProcess& game, const std::string& name)
    {
        game.key("ctrl+s");
        std::this_thread::sleep_for(1s);
        game.type(name);
        const std::string file = game.file("data/eng/" + name + ".mis");
        return appears(file) ? file : "";
    }
};

}  // namespace

TEST_F(EditorProgram, AJoystickFliesTheHelicopterAndTheEditorsCamera)
{
    sNetPlayerProcess game(net_players_first_display(), "PILOT", {"-skipgui", "-nomovie", "-mission:first"}, "", true);
    ASSERT_TRUE(game.shows_window()) << game.log_end();
    ASSERT_TRUE(game.joystick().set_axis(THROTTLE, LEVER_DOWN));
    enter(game);
    const std::string on_the_pad = save_mission(game, "pad");
    ASSERT_FALSE(on_the_pad.empty()) << game.log_end();
    leave(game);

    game.key("e");  // the engines, whose rotor comes up to speed in the time that a busy machine gives it
    std::this_thread::sleep_for(20s);
    game.joystick().set_axis(THROTTLE, LEVER_CLIMB);
    std::this_thread::sleep_for(12s);
    game.joystick().set_axis(THROTTLE, LEVER_DOWN);
    enter(game);
    const std::string climbed = save_mission(game, "climbed");
    ASSERT_FALSE(climbed.empty()) << game.log_end();
    EXPECT_GT(saved_height(climbed, "Player"), saved_height(on_the_pad, "Player") + 5) << "the lever lifted it";

    // The world stands still, and so does the camera until the throttle moves it.
    game.point(OUT_OF_THE_WAY);
    std::this_thread::sleep_for(500ms);
    const std::string resting = game.picture("resting.png");
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(pixels_changed(resting, game.picture("still.png"), GROUND), 0);
    game.joystick().set_axis(THROTTLE, THROTTLE_FULL);
    std::this_thread::sleep_for(1s);
    game.joystick().set_axis(THROTTLE, THROTTLE_SHUT);
    std::this_thread::sleep_for(500ms);
    const std::string moved = game.picture("moved.png");
    EXPECT_GT(pixels_changed(resting, moved, GROUND), 10000) << "the camera flew";
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(pixels_changed(moved, game.picture("stopped.png"), GROUND), 0) << "and stopped";
    EXPECT_TRUE(game.running()) << game.log_end();
}

// Each start loads the mission that the last one saved. The world stands still in the flight too, so that what the
// editor saves is what was loaded.
TEST_F(EditorProgram, AMissionSavedLoadedAndSavedAgainKeepsItsBytes)
{
    const int display = net_players_first_display();
    const auto load_and_save = [&](const std::string& mission, const std::string& name) {
        const sNetPlayerProcess game(display, "PILOT", {"-skipgui", "-nomovie", "-noupdate", "-mission:" + mission});
        if (!game.shows_window())
            return std::string();
        enter(game);
        return save_mission(game, name);
    };
    const std::string once = load_and_save("first", "once");
    ASSERT_FALSE(once.empty());
    const std::string twice = load_and_save("once", "twice");
    ASSERT_FALSE(twice.empty());
    const std::string text = read_file(once);
    EXPECT_NE(text.find("KR_ObjName ( Player )"), std::string::npos);
    EXPECT_EQ(read_file(twice), text);
}
