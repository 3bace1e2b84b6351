// The sound maker: a tone that sox reads, and speech over the radio.
#include <cmath>

#include <gmock/gmock.h>

#include "Platform/Files.h"
#include "tests/Support/Sandbox.h"

namespace {

// Answers the bytes of the sound called "made".
std::string make(std::string_view recipe)
{
    write_user_file("source/test.sounds", recipe);
    const auto run = run_command("'" + files_game_folder() + "/../tools/Forge' source test.sounds game");
    EXPECT_EQ(run.exit_code, 0) << run.output;
    return read_user_file("game/made.wav");
}

// A figure of sox's statistics, after its effects.
double measure(const std::string& command, const std::string& figure)
{
    const std::string report = run_command("sox " + command + " stat").output;
    const size_t line = report.find(figure);
    return line == report.npos ? NAN : std::stod(report.substr(report.find(':', line) + 1));
}

TEST(SoundMaker, SoxReadsATone)
{
    make("sound made seconds=1 peak=0.5 { tone 1000 }");
    run_command("sox -r 22050 -n -b 16 exact.wav synth 1 sine 1000 vol 0.5");
    EXPECT_NEAR(measure("game/made.wav -n", "Length"), 1.0, 0.03);
    EXPECT_LT(measure("-m -v 1 game/made.wav -v -1 exact.wav -n trim 0 0.95", "RMS     amplitude"), 0.01);
}

TEST(SoundMaker, SpeechOverTheRadioIsNarrowAndTheSameEveryTime)
{
    const char* recipe = R"(sound made { say "Missile launch, left side." voice="en+f3"; radio })";
    const std::string bytes = make(recipe);
    const double level = measure("game/made.wav -n", "RMS     amplitude");
    EXPECT_GT(measure("game/made.wav -n", "Length"), 1.0);
    EXPECT_GT(level, 0.08);
    EXPECT_LT(measure("game/made.wav -n sinc -150", "RMS     amplitude"), level / 10);
    EXPECT_TRUE(make(recipe) == bytes);
}

}  // namespace
