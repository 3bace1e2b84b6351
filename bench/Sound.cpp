// The sound engine's benchmark: a second of all its channels mixed.
#include "SDK/Sound/Sound.h"

#include "Platform/Clock.h"
#include "bench/Limits.h"
#include "tests/Support/Sandbox.h"

namespace {

// One second of 7 moving loops and 12 short sounds, at 50 frames a second.
void mix_all_channels(benchmark::State& state)
{
    run_command("sox -r 22050 -n -e ima-adpcm noise.wav synth 1.2 whitenoise vol 0.1");
    clock_hold();
    snd_init(ChannelPool::SetUpByCaller);
    ds_channels_setup(7, 12, 65536);
    const SampleHandle sample = snd_sample_load("noise.wav", SAMPLE_ADPCM);
    if (!sample)
        state.SkipWithError("no sample");

    for (auto _ : state) {
        for (int i = 0; i < 19; ++i) {
            const Vec3 place = vec3_rotate_y({0, 0, 30}, static_cast<float>(i));
            const VoiceHandle voice = snd_play(sample, 0, 0, 1.0f, &place, 0.5f, 0.0f, i < 7 ? LOOP_FOREVER : 0);
            snd_voice_set_position(voice, nullptr, &place);
            snd_voice_start(voice);
        }
        for (int frame = 0; frame < 50; ++frame) {
            clock_advance(0.02);
            snd_update();
        }
        snd_stop_all_voices();
    }
    snd_tidyup();
    clock_release();
    remove_user_file("noise.wav");
}

BENCHMARK(mix_all_channels);
const Limit limit("Mixing a second of all 19 channels", "mix_all_channels", 0.01);

}  // namespace
