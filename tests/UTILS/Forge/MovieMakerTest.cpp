// The movie maker: scenes in order with the same sound every time, and what it refuses.
#include <gmock/gmock.h>

#include "Platform/Files.h"
#include "Platform/Video.h"
#include "tests/Support/Sandbox.h"

namespace {

// Answers the output of Forge.
sCommandResult make(std::string_view recipe)
{
    write_user_file("source/test.movie", recipe);
    return run_command("'" + files_game_folder() + "/../tools/Forge' source test.movie game");
}

int red(u32 pixel)
{
    return static_cast<int>(pixel >> 16 & 0xFF);
}

int blue(u32 pixel)
{
    return static_cast<int>(pixel & 0xFF);
}

TEST(MovieMaker, ScenesFollowEachOtherWithTheSoundTheSameEveryTime)
{
    const char* recipe = R"(movie made.bik size=64,48 rate=10 {
        sound beep seconds=1 { tone 440 }
        scene seconds=1 { fill #c02010 }
        scene seconds=1 fade=0.5 { fill #1020c0 }
    })";
    ASSERT_EQ(make(recipe).exit_code, 0);
    const std::string bytes = read_user_file("game/made.bik");
    ASSERT_EQ(make(recipe).exit_code, 0);
    EXPECT_TRUE(read_user_file("game/made.bik") == bytes);

    const std::unique_ptr<Video> video = video_open("game/made.bik");
    ASSERT_TRUE(video);
    EXPECT_EQ(video->format().width, 64);
    EXPECT_DOUBLE_EQ(video->format().frame_rate, 10);
    std::vector<u32> pixels;
    std::vector<u32> middles;
    while (video->next_frame(pixels))
        middles.push_back(pixels[24 * 64 + 32]);
    ASSERT_EQ(middles.size(), 20u);
    EXPECT_NEAR(red(middles[5]), 0xC0, 12);
    EXPECT_NEAR(blue(middles[15]), 0xC0, 12);
    EXPECT_LT(blue(middles[10]), blue(middles[15]) / 2);  // fading in from black

    std::vector<i16> sound(44100);
    EXPECT_NEAR(static_cast<double>(video->read_sound(sound)) / 22050, 1.0, 0.02);
    EXPECT_FALSE(video->damaged());
}

TEST(MovieMaker, RefusesSidesThatAreNoMultipleOf16AndAMovieWithoutScenes)
{
    EXPECT_NE(make("movie made.bik size=60,48 { scene seconds=1 { fill #000000 } }").exit_code, 0);
    EXPECT_NE(make("movie made.bik size=64,48 { sound s seconds=1 { tone 440 } }").exit_code, 0);
}

}  // namespace
