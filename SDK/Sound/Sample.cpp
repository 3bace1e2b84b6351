// Loaded samples, as the rest of the sound system sees them.
#include "SDK/Sound/Sample.h"

#include <vector>

#include "SDK/GEN/Streams/Registry.h"
#include "SDK/GEN/Streams/Stream.h"
#include "SDK/Sound/Channel.h"
#include "SDK/Sound/HandleTable.h"

namespace {

struct sSamples {
    HandleTable<sSndSample, 2048> table;
    std::vector<sSndSample*> parked;
    std::string directory;
};

sSamples* samples;

void free_sample(sSndSample* sample)
{
    ds_forget_sample(*sample);
    res_unregister(sample);
    mem_delete(sample);
}

std::optional<sWave> read_wave(std::string_view path, u32 flags)
{
    if (!(flags & SAMPLE_ADPCM))
        return wav_load_pcm(path);
    return flags & SAMPLE_KEEP_COMPRESSED ? wav_load_adpcm_compressed(path) : wav_load_adpcm_decoded(path);
}

sSndSample* create_sample(const std::string& path, u32 flags)
{
    HeapPtr<sSndSample> sample = mem_make<sSndSample>(flags, path);
    if (!sample || flags & SAMPLE_PLACEHOLDER)
        return sample.release();
    if (!(flags & SAMPLE_STREAMED) && !(sample->wave = read_wave(path, flags)))
        return nullptr;
    return res_register({.name = path}, sample.get()) ? sample.release() : nullptr;
}

sSndSample* find_or_create_sample(const std::string& path, u32 flags)
{
    sSndSample* loaded = flags & SAMPLE_PLACEHOLDER ? nullptr : res_find<sSndSample>({.name = path});
    if (!loaded)
        return create_sample(path, flags);
    if ((loaded->flags ^ flags) & SAMPLE_STREAMED)
        return fail(ERR_NO_RESULT);
    std::erase(samples->parked, loaded);
    return loaded;
}

void free_or_park_if_unnamed(sSndSample& sample)
{
    if (sample.handle_count > 0)
        return;
    if (sample.voice_count > 0)
        samples->parked.push_back(&sample);
    else
        free_sample(&sample);
}

}  // namespace

bool snd_samples_create()
{
    samples = mem_new<sSamples>();
    return samples != nullptr;
}

void snd_samples_destroy()
{
    samples->table.for_each([](SampleHandle handle, sSndSample&) { snd_sample_release(handle); });
    snd_free_parked_samples();
    mem_delete(std::exchange(samples, nullptr));
}

void snd_set_directory(std::string_view directory)
{
    if (samples)
        samples->directory = directory;
}

SampleHandle snd_sample_load(std::string_view path, u32 flags)
{
    return snd_sample_load_from({}, path, flags);
}

SampleHandle snd_sample_load_from(std::string_view directory, std::string_view path, u32 flags)
{
    if (!samples)
        return fail(ERR_NOT_STARTED), 0;
    sSndSample* sample =
        find_or_create_sample(path_join(directory.empty() ? samples->directory : directory, path), flags);
    if (!sample)
        return 0;

    const SampleHandle handle = samples->table.take(*sample);
    sample->handle_count += handle != 0;
    free_or_park_if_unnamed(*sample);
    return handle;
}

bool snd_sample_release(SampleHandle handle)
{
    sSndSample* sample = snd_sample_get(handle);
    if (!sample)
        return false;
    samples->table.release(handle);
    --sample->handle_count;
    free_or_park_if_unnamed(*sample);
    return true;
}

sSndSample* snd_sample_get(SampleHandle handle)
{
    return samples ? samples->table.find(handle) : fail(ERR_NOT_STARTED);
}

// A file that was not said to be ADPCM may be so all the same.
Ref<sWavSource> ds_stream_open(const sSndSample& sample)
{
    if (sample.wave)
        return wav_memory_source_open(*sample.wave);
    Ref<sWavSource> source = sample.flags & SAMPLE_ADPCM ? nullptr : wav_pcm_source_open(sample.path);
    return source ? source : wav_adpcm_source_open(sample.path);
}

void snd_release_loaded_samples()
{
    samples->table.for_each([](SampleHandle handle, const sSndSample& sample) {
        if (!(sample.flags & SAMPLE_PLACEHOLDER))
            snd_sample_release(handle);
    });
}

void snd_free_parked_samples()
{
    for (sSndSample* sample : std::exchange(samples->parked, {}))
        free_or_park_if_unnamed(*sample);
}
