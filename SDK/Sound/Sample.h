// Loaded samples, as the rest of the sound system sees them.
#pragma once

#include <string>

#include "SDK/Sound/Sound.h"
#include "SDK/Sound/Wav.h"

struct sSndSample {
    u32 flags;
    std::string path;
    std::optional<sWave> wave;  // none for a streamed sample or a placeholder
    u32 handle_count;           // at 0 the sample is parked until its last voice ends
    u32 voice_count;
    u32 static_starts;  // the least played sample is the first to lose the channel that holds its data
};

bool snd_samples_create();
void snd_samples_destroy();

sSndSample* snd_sample_get(SampleHandle handle);
Ref<sWavSource> ds_stream_open(const sSndSample& sample);

void snd_release_loaded_samples();
void snd_free_parked_samples();
