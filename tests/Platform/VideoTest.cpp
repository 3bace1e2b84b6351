// Movies: an Ogg file of one Theora picture stream and perhaps one Vorbis sound stream (docs/formats/movies.md).
#include <gtest/gtest.h>

#include "Platform/Files.h"
#include "Platform/Video.h"
#include "tests/Support/Sandbox.h"

namespace {

constexpr std::string_view CREDITS = "movies/fcred640.bik";

u32 brightness(u32 pixel)
{
    return (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF);
}

TEST(Video, TheCreditsDecodeWholeWithSoundAsLongAsThePictures)
{
    const std::unique_ptr<Video> video = video_open(CREDITS);
    ASSERT_TRUE(video);
    const sVideoFormat format = video->format();
    EXPECT_EQ(format.width, 640);
    EXPECT_EQ(format.height, 480);
    EXPECT_DOUBLE_EQ(format.frame_rate, 15.0);
    EXPECT_EQ(format.sample_rate, 22050u);

    std::vector<u32> pixels;
    std::vector<u64> light;  // of each picture
    while (video->next_frame(pixels)) {
        ASSERT_EQ(pixels.size(), 640u * 480u);
        light.push_back(0);
        for (const u32 pixel : pixels)
            light.back() += brightness(pixel);
    }
    const int frames = static_cast<int>(light.size());
    EXPECT_FALSE(video->damaged());
    EXPECT_EQ(frames, 4 * 52);  // four scenes of 3.5 s: 52.5 pictures each, rounded to even
    ASSERT_GT(frames, 26);
    EXPECT_LT(light[0] * 4, light[26]);  // the first scene fades in from black

    std::vector<i16> sound(22050 * 20);
    const size_t samples = video->read_sound(sound);
    EXPECT_NEAR(static_cast<double>(samples) / 22050, 14.0, 0.05);
    EXPECT_GT(*std::max_element(sound.begin(), sound.begin() + samples), 8000);
}

TEST(Video, AMissingOrForeignFileOpensNoMovie)
{
    EXPECT_FALSE(video_open("movies/absent.bik"));
    write_user_file("movies/text.bik", "OggS but not really");
    EXPECT_FALSE(video_open("movies/text.bik"));
    write_user_file("movies/empty.bik", "");
    EXPECT_FALSE(video_open("movies/empty.bik"));
}

// Cut short or with its middle spoilt, it still plays up to the damage, and then says so.
TEST(Video, ADamagedMovieStopsAtTheDamage)
{
    const std::string whole = files_read_all(CREDITS).value();
    std::string spoilt = whole;
    for (size_t at = whole.size() / 2; at < whole.size() / 2 + 4000; ++at)
        spoilt[at] = static_cast<char>(at * 7);
    for (const std::string& bytes : {whole.substr(0, whole.size() / 3), spoilt}) {
        write_user_file("movies/damaged.bik", bytes);
        const std::unique_ptr<Video> video = video_open("movies/damaged.bik");
        ASSERT_TRUE(video);
        std::vector<u32> pixels;
        int frames = 0;
        while (video->next_frame(pixels) && frames < 1000)
            ++frames;
        EXPECT_GT(frames, 10);
        EXPECT_LT(frames, 4 * 52);
    }
}

}  // namespace
