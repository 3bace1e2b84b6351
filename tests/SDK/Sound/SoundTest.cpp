// The sound system.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Platform/Clock.h"
#include "SDK/Sound/Sound.h"
#include "SDK/Sound/Wav.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Mix.h"
#include "tests/Support/Sandbox.h"

namespace {

constexpr size_t STREAMING_CHANNELS = 2, STATIC_CHANNELS = 3;

class Sound : public HeapTest {
protected:
    Sound()
    {
        clock_hold();
        EXPECT_TRUE(snd_system_init(ChannelPool::SetUpByCaller));
        EXPECT_TRUE(ds_channels_setup(STREAMING_CHANNELS, STATIC_CHANNELS, 65536));
    }
    ~Sound() override
    {
        snd_tidyup();
        EXPECT_EQ(bytes_in_use(), 0u);
    }

    // Has sox write a file, and answers the samples that sox reads in it.
    static std::vector<i16> make(std::string_view name, std::string_view effects, std::string_view format = "-b 16")
    {
        const auto run = run_command(fmt::format(
            "sox -RD -r 22050 -n -c 1 {1} {0} synth {2} && sox {0} -c 1 -D out.s16", name, format, effects));
        EXPECT_EQ(run.exit_code, 0) << run.output;
        const std::string bytes = read_user_file("out.s16");
        std::vector<i16> samples(bytes.size() / sizeof(i16));
        bytes.copy(reinterpret_cast<char*>(samples.data()), bytes.size());
        return samples;
    }

    static SampleHandle tone(std::string_view name = "tone.wav", double seconds = 1.0)
    {
        make(name, fmt::format("{} sine 441 vol 0.4", seconds));
        return snd_sample_load(name, 0);
    }

    static VoiceHandle play(SampleHandle sample, i32 loops, float priority = 0.5f, const Vec3* position = nullptr)
    {
        return snd_play(sample, position ? VOICE_POSITIONAL : VOICE_FLAT, 0, 1.0f, position, priority, 0.0f, loops);
    }

    void run(double seconds, double rate = 50.0)
    {
        snd_update();
        mix.clear();
        for (int frame = 0; frame < seconds * rate; ++frame) {
            clock_advance(1.0 / rate);
            snd_update();
        }
    }

    void expect_heard(const std::vector<i16>& samples) const
    {
        ASSERT_GT(mix.left.size(), samples.size());
        EXPECT_TRUE(std::equal(samples.begin(), samples.end(), mix.left.begin()));
        EXPECT_EQ(MixRecorder::level(std::span(mix.left).subspan(samples.size())), 0.0);
        EXPECT_EQ(mix.left, mix.right);
    }

    MixRecorder mix;
};

// A loop plays on a channel that is placed in space, a short sound on one that only pans.
TEST_F(Sound, ASourceMovesAsTheListenerTurnsAndFadesWithDistance)
{
    const SampleHandle sample = tone("tone.wav", 1.4);
    for (const i32 loops : {0, LOOP_FOREVER}) {
        const Vec3 north = {0, 0, 20}, far_north = {0, 0, 100}, beyond = {0, 0, 600};
        const VoiceHandle voice = play(sample, loops, 0.5f, &north);
        const auto left_over_right = [&](const Vec3& facing) {
            snd_set_listener(0, nullptr, &facing, &AXIS_Y, nullptr);
            run(0.1);
            return (MixRecorder::level(mix.left) + 1.0) / (MixRecorder::level(mix.right) + 1.0);
        };
        EXPECT_GT(left_over_right(AXIS_X), 2.0);
        EXPECT_LT(left_over_right(-AXIS_X), 0.5);
        left_over_right(AXIS_Z);
        EXPECT_NEAR(left_over_right(AXIS_Z), 1.0, 0.01);

        const double near_level = mix.level();
        snd_voice_set_position(voice, &far_north, nullptr);
        run(0.1);
        EXPECT_LT(mix.level(), near_level / 2.5);
        EXPECT_GT(mix.level(), 0.0);

        snd_voice_set_position(voice, &beyond, nullptr);
        run(0.1);
        EXPECT_EQ(mix.level(), 0.0);
        EXPECT_EQ(snd_voice_stop(voice), loops == LOOP_FOREVER);
    }
}

TEST_F(Sound, ASourceOverheadIsInTheCentreAndAnApproachingOneIsHigher)
{
    const SampleHandle sample = tone();
    const Vec3 above = {0, 5, 0}, falling = {0, -34.3f, 0};
    play(sample, 0, 0.5f, &above);
    run(1.1);
    EXPECT_GT(mix.level(), 5000.0);
    EXPECT_EQ(mix.left, mix.right);

    snd_voice_set_position(play(sample, LOOP_FOREVER, 0.5f, &above), nullptr, &falling);
    run(1.0);
    int cycles = 0;
    for (size_t i = 1; i < mix.left.size(); ++i)
        cycles += mix.left[i - 1] < 0 && mix.left[i] >= 0;
    EXPECT_NEAR(cycles, 441 / 0.9, 2);
}

TEST_F(Sound, AChannelThatPannedPlaysTheNextVoiceInTheCentre)
{
    const SampleHandle sample = tone("tone.wav", 0.1);
    const Vec3 east = {5, 0, 0};
    play(sample, 0, 0.5f, &east);
    run(0.2);
    EXPECT_NE(mix.left, mix.right);

    play(sample, 0);
    run(0.2);
    EXPECT_GT(mix.level(), 0.0);
    EXPECT_EQ(mix.left, mix.right);
}

TEST_F(Sound, AStreamIsExactAtAnyFrameRate)
{
    const std::vector<i16> samples = make("long.wav", "5 whitenoise vol 0.5");
    for (const double rate : {10.0, 200.0}) {
        const VoiceHandle voice = play(snd_sample_load("LONG.WAV", SAMPLE_STREAMED), 0);
        ASSERT_TRUE(snd_voice_start(voice));
        EXPECT_FALSE(snd_voice_start(voice));
        run(5.5, rate);
        expect_heard(samples);
        EXPECT_FALSE(snd_voice_is_valid(voice));
    }
    EXPECT_FALSE(snd_sample_load("long.wav", 0)) << "it is loaded as a stream";
}

TEST_F(Sound, LoopCountTwoPlaysThreeTimesWithoutAGap)
{
    const std::vector<i16> once = make("short.wav", "0.21 whitenoise vol 0.5", "-b 16 -c 2");
    play(snd_sample_load("short.wav", 0), 2);
    run(1.0);
    ASSERT_GT(mix.left.size(), 3 * once.size());
    for (size_t i = 0; i < mix.left.size(); ++i)
        ASSERT_NEAR(mix.left[i], i < 3 * once.size() ? once[i % once.size()] : 0, 1) << i;
}

TEST_F(Sound, AdpcmSoundsTheSameDecodedCompressedOrStreamed)
{
    const std::vector<i16> by_sox = make("voice.wav", "0.5 sine 300-900 vol 0.5", "-e ima-adpcm");
    std::vector<i16> first;
    for (const u32 flags : {SAMPLE_ADPCM, SAMPLE_ADPCM | SAMPLE_KEEP_COMPRESSED, SAMPLE_STREAMED}) {
        const SampleHandle sample = snd_sample_load("voice.wav", flags);
        play(sample, 0);
        snd_sample_release(sample);
        run(0.6);
        if (first.empty())
            first.assign(mix.left.begin(), mix.left.begin() + SND_RATE / 2);
        expect_heard(first);
    }
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_NEAR(first[i], by_sox[i], 150) << i;
}

TEST_F(Sound, ALoopThatLostItsChannelStartsAgain)
{
    make("silence.wav", "0.2 sine 100 vol 0");
    const SampleHandle silence = snd_sample_load("silence.wav", 0);
    const VoiceHandle loop = play(tone(), LOOP_FOREVER, 0.1f);
    run(0.1);
    for (size_t i = 0; i < STREAMING_CHANNELS; ++i)
        play(silence, 1);
    run(0.3);
    EXPECT_EQ(mix.level(), 0.0);
    run(0.3);
    EXPECT_GT(mix.level(), 1000.0);
    EXPECT_TRUE(snd_voice_is_valid(loop));
}

TEST_F(Sound, OnlyAnUrgentVoiceEndsAnother)
{
    const SampleHandle sample = tone();
    const VoiceHandle playing[STATIC_CHANNELS] = {play(sample, 0, 0.4f), play(sample, 0, 0.2f), play(sample, 0, 0.3f)};
    run(0.1);
    const double full_scale_sine = 32767 / std::sqrt(2);
    EXPECT_GT(mix.level(), 0.8 * full_scale_sine) << "three at 0.4 are limited just below full scale";
    EXPECT_LT(mix.level(), full_scale_sine) << "not clipped or wrapped";

    const SampleHandle other = tone("other.wav");
    const VoiceHandle ordinary = play(other, 0, 0.9f);
    run(0.1);
    EXPECT_FALSE(snd_voice_is_valid(ordinary));

    const VoiceHandle urgent = play(other, 0, 0.95f);
    run(0.1);
    EXPECT_TRUE(snd_voice_is_valid(urgent) && snd_voice_is_valid(playing[0]) && snd_voice_is_valid(playing[2]));
    EXPECT_FALSE(snd_voice_is_valid(playing[1]));
}

TEST_F(Sound, AFreedSampleIsNeverHeardAgainAndOneInUseOutlivesFreeAll)
{
    play(tone(), 0);
    run(0.1);
    snd_free_all();
    make("tone.wav", "1 sine 100 vol 0");
    play(snd_sample_load("tone.wav", 0), 0);
    run(0.1);
    EXPECT_EQ(mix.level(), 0.0);

    snd_play(tone("kept.wav", 0.1), VOICE_FLAT | VOICE_KEPT, 0, 1.0f, nullptr, 0.5f, 0.0f, LOOP_FOREVER);
    run(0.1);
    snd_free_all();
    run(1.0);
    EXPECT_NEAR(mix.level(), 0.4 * 32767 / std::sqrt(2), 100);
}

TEST_F(Sound, HandlesComeBackOldestFirstAfterRunningOut)
{
    const SampleHandle sample = snd_sample_load("nothing", SAMPLE_PLACEHOLDER);
    for (VoiceHandle expected = 1; expected < 64; ++expected)
        ASSERT_EQ(play(sample, 0), expected);
    EXPECT_EQ(play(sample, 0), 0u);
    EXPECT_EQ(engine_last_error, SND_ERR_NO_HANDLE);

    snd_voice_stop(9);
    snd_voice_stop(4);
    EXPECT_TRUE(snd_voice_is_valid(63));
    for (const VoiceHandle expected : {9, 4, 0})
        EXPECT_EQ(play(sample, 0), expected);
    run(0.1);
}

TEST_F(Sound, DamagedFilesAreRefusedOrCutToWhatTheyHold)
{
    make("good.wav", "0.1 sine 300", "-e ima-adpcm");
    const std::string good = read_user_file("good.wav");
    const auto load_with = [&](size_t offset, const std::string& bytes) {
        write_user_file("bad.wav", std::string(good).replace(offset, bytes.size(), bytes));
        return wav_load_adpcm_decoded("bad.wav");
    };
    EXPECT_FALSE(load_with(22, "\2")) << "stereo";
    EXPECT_FALSE(load_with(38, std::string(2, '\0'))) << "no samples in a block";
    EXPECT_FALSE(load_with(58, "\1")) << "more data than the file has";
    EXPECT_EQ(engine_last_error, ERR_NO_RESULT);
    EXPECT_TRUE(load_with(62, "\xff\x7f")) << "a wild step index";
    EXPECT_EQ(load_with(48, "\xff\xff\xff\xff")->format.sample_count, 5 * 505u);

    load_with(48, std::string(4, '\0'));
    const VoiceHandle empty_loop = play(snd_sample_load("bad.wav", SAMPLE_ADPCM), LOOP_FOREVER);
    run(0.1);
    EXPECT_FALSE(snd_voice_is_valid(empty_loop));

    make("coarse.wav", "0.1 sine 300", "-b 8");
    EXPECT_FALSE(snd_sample_load("coarse.wav", 0));
}

}  // namespace
