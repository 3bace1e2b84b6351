// The mixer: loud sounds together turned down without clipping, and a quiet one kept in its shape.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "Platform/Audio/Audio.h"
#include "Platform/Audio/Mixer.h"

namespace {

constexpr u32 RATE = 22050;
constexpr size_t DEVICE_FRAMES = 512;

AudioClip sine(double hz, double amplitude, double seconds)
{
    auto samples = std::make_shared<std::vector<i16>>(static_cast<size_t>(seconds * RATE));
    for (size_t i = 0; i < samples->size(); ++i)
        (*samples)[i] = static_cast<i16>(std::lround(amplitude * std::sin(2 * std::numbers::pi * hz * i / RATE)));
    return samples;
}

// The left side of what the mixer puts out, asked for as a sound card asks.
std::vector<i16> mix_left(double seconds)
{
    std::vector<i16> left;
    std::vector<i16> piece(DEVICE_FRAMES * MIXER_CHANNELS);
    while (left.size() < seconds * RATE) {
        mixer_mix(piece, RATE);
        for (size_t i = 0; i < piece.size(); i += MIXER_CHANNELS)
            left.push_back(piece[i]);
    }
    return left;
}

// The mixer holds back the end of the last mix and lets its gain come back slowly, so each test starts after a second
// of silence, as a sound card would hear it after the sounds of the test before.
class Mixer : public testing::Test {
protected:
    void SetUp() override { mix_left(1.0); }
};

// Eight loud sounds at once, as in the thick of a fight, start together with no warning.
TEST_F(Mixer, ACrowdOfLoudSoundsIsTurnedDownWithoutClippingOrCrackle)
{
    std::vector<std::unique_ptr<AudioSource>> crowd;
    for (int i = 0; i < 8; ++i) {
        crowd.push_back(std::make_unique<AudioSource>());
        crowd.back()->set_clip(sine(220, 32000, 1.0));
        crowd.back()->set_frequency(RATE);
        crowd.back()->play();
    }
    const std::vector<i16> left = mix_left(0.9);

    const auto loudest = std::ranges::max(left, {}, [](i16 sample) { return std::abs(sample); });
    EXPECT_LT(std::abs(loudest), 32767);
    EXPECT_GT(std::abs(loudest), 16000) << "turned down no more than it needs";

    // Once turned down, still a sine: no step is steeper than a sine of the loudest level could take, and no peak is
    // flattened.
    const double steepest = std::abs(loudest) * 2 * std::numbers::pi * 220 / RATE;
    for (size_t i = RATE / 50; i + 1 < left.size(); ++i) {
        ASSERT_LE(std::abs(left[i] - left[i - 1]), steepest * 1.05) << "at frame " << i;
        const bool flat_top = std::abs(left[i]) > 16000 && left[i] == left[i - 1] && left[i] == left[i + 1];
        ASSERT_FALSE(flat_top) << "at frame " << i;
    }
}

TEST_F(Mixer, AQuietSoundComesOutInItsOwnShape)
{
    const AudioClip clip = sine(440, 3000, 0.5);
    AudioSource source;
    source.set_clip(clip);
    source.set_frequency(RATE);
    source.play();
    const std::vector<i16> left = mix_left(0.6);

    const auto start = std::ranges::find_if(left, [](i16 sample) { return sample != 0; }) - left.begin() - 1;
    ASSERT_GE(start, 0);
    const double scale = static_cast<double>(std::ranges::max(left)) / std::ranges::max(*clip);
    EXPECT_GT(scale, 0.5);
    EXPECT_LE(scale, 1.0);
    for (size_t i = 0; i < clip->size(); ++i)
        ASSERT_NEAR(left[start + i], (*clip)[i] * scale, 2.0) << "at frame " << i;
}

// A loud fight turned the gain down; the sound system that starts again after it opens a new output, whose first
// sound is heard whole, with nothing of the fight's end before it.
TEST_F(Mixer, ANewOutputStartsInSilenceAtFullGain)
{
    {
        std::vector<std::unique_ptr<AudioSource>> crowd;
        for (int i = 0; i < 8; ++i) {
            crowd.push_back(std::make_unique<AudioSource>());
            crowd.back()->set_clip(sine(220, 32000, 1.0));
            crowd.back()->set_frequency(RATE);
            crowd.back()->play();
        }
        mix_left(0.3);
    }
    audio_open(RATE);
    audio_close();

    AudioSource source;
    source.set_clip(sine(440, 3000, 0.5));
    source.set_frequency(RATE);
    source.play();
    const std::vector<i16> left = mix_left(0.2);
    EXPECT_LE(std::ranges::max(left, {}, [](i16 sample) { return std::abs(sample); }), 3000);
    EXPECT_GE(std::ranges::max(left), 2990);
}

}  // namespace
