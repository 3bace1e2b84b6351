// Sound files: 16-bit PCM, and mono IMA ADPCM with a header of exactly 60 bytes (docs/formats/wav.md).
// Whatever fails does so with ERR_NO_RESULT.
#pragma once

#include <span>
#include <string_view>

#include "SDK/GEN/Memman/Records.h"
#include "SDK/GEN/Memman/RefCounted.h"

struct sWaveFormat {
    enum class Coding { Pcm, Adpcm };

    Coding coding;
    u32 rate;
    u32 channels;
    size_t block_size;    // the bytes that are decoded together
    size_t sample_count;  // of one channel; never more than the data holds
    size_t data_size;
};

// A sound held in memory.
struct sWave {
    sWaveFormat format;
    HeapArray<std::byte> data;
};

// Delivers a sound as 16-bit mono samples; more channels are mixed down.
struct sWavSource : sRefCounted {
    // Fewer only at the end, or on a read error.
    virtual size_t read(std::span<i16> samples) = 0;
    virtual bool rewind() = 0;

    sWaveFormat format;
};

// These two read the file as it plays.
Ref<sWavSource> wav_pcm_source_open(std::string_view path);
Ref<sWavSource> wav_adpcm_source_open(std::string_view path);

// The wave must outlive the source.
Ref<sWavSource> wav_memory_source_open(const sWave& wave);

std::optional<sWave> wav_load_pcm(std::string_view path);
std::optional<sWave> wav_load_adpcm_compressed(std::string_view path);
std::optional<sWave> wav_load_adpcm_decoded(std::string_view path);
