// Fuzzes the sound engine's reader of WAV files.
#include "Platform/Clock.h"
#include "SDK/Sound/Sound.h"
#include "tests/fuzz/Support.h"

std::vector<std::string> fuzz_start()
{
    clock_hold();
    snd_init();
    run_command("sox -r 8000 -n -b 16 -c 2 pcm.wav synth 0.02 sine 300\n"
                "sox -r 8000 -n -e ima-adpcm adpcm.wav synth 0.1 sine 300");
    return {seed_file("pcm.wav"), seed_file("adpcm.wav")};
}

void fuzz_one(std::string_view input)
{
    write_user_file("input.wav", input);
    for (const u32 flags : {0u, SAMPLE_ADPCM, SAMPLE_ADPCM | SAMPLE_KEEP_COMPRESSED, SAMPLE_STREAMED}) {
        const SampleHandle sample = snd_sample_load("input.wav", flags);
        for (const i32 loops : {0, 1})
            snd_voice_start(snd_play(sample, VOICE_FLAT, 0, 1.0f, nullptr, 1.0f, 0.0f, loops));
        clock_advance(0.02);
        snd_update();
        snd_free_all();
    }
}
