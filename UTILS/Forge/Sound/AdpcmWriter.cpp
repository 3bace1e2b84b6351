// Writes the game's sound files.
#include "UTILS/Forge/Sound/AdpcmWriter.h"

#include <cstdlib>

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/Sound/Adpcm.h"

namespace {

constexpr u16 FORMAT_IMA_ADPCM = 0x11;
constexpr u32 BLOCK_SIZE = 256;
constexpr u32 BLOCK_SAMPLES = adpcm_block_samples(BLOCK_SIZE);
constexpr u32 HEADER_AFTER_RIFF_SIZE = 52;

// The code whose decoded sample comes nearest.
u32 encode_sample(sAdpcmState& state, int sample)
{
    constexpr int LARGEST_MAGNITUDE = 7, SIGN = 8;
    const int change = sample - state.sample;
    const int magnitude = std::abs(change) * 4 / ADPCM_STEPS[static_cast<size_t>(state.step_index)];
    const auto code = static_cast<u32>(std::min(magnitude, LARGEST_MAGNITUDE) + (change < 0 ? SIGN : 0));
    state.decode(code);
    return code;
}

// A short last block is filled up with its last sample.
void write_block(ByteWriter& file, sAdpcmState& state, std::span<const i16> samples)
{
    const auto sample = [&](size_t index) { return samples[std::min(index, samples.size() - 1)]; };
    state.sample = samples[0];
    file.write<i16>(samples[0]);
    file.write<i16>(static_cast<i16>(state.step_index));
    for (size_t i = 1; i < BLOCK_SAMPLES; i += 2) {
        const u32 first = encode_sample(state, sample(i));
        file.write<u8>(static_cast<u8>(first + encode_sample(state, sample(i + 1)) * ADPCM_CODE_COUNT));
    }
}

void write_header(ByteWriter& file, u32 sample_count, u32 rate)
{
    const u32 data_size = (sample_count + BLOCK_SAMPLES - 1) / BLOCK_SAMPLES * BLOCK_SIZE;
    const auto start_chunk = [&](std::string_view tag, u32 size) {
        file.append(bytes_of(tag));
        file.write<u32>(size);
    };
    start_chunk("RIFF", HEADER_AFTER_RIFF_SIZE + data_size);
    start_chunk("WAVEfmt ", 20);
    file.write<u16>(FORMAT_IMA_ADPCM);
    file.write<u16>(1);  // channels
    file.write<u32>(rate);
    file.write<u32>(rate * BLOCK_SIZE / BLOCK_SAMPLES);
    file.write<u16>(BLOCK_SIZE);
    file.write<u16>(4);            // bits a sample
    file.write<u16>(sizeof(u16));  // what is left of this chunk
    file.write<u16>(BLOCK_SAMPLES);
    start_chunk("fact", sizeof(u32));
    file.write<u32>(sample_count);
    start_chunk("data", data_size);
}

}  // namespace

std::string adpcm_encode_file(std::span<const i16> samples, u32 rate)
{
    ByteWriter file;
    write_header(file, static_cast<u32>(samples.size()), rate);

    // A rehearsal finds the step size for the start, where a loop would otherwise click.
    constexpr size_t REHEARSED_SAMPLES = 32;
    sAdpcmState state = {samples.empty() ? 0 : samples[0], 0};
    for (const i16 sample : samples.first(std::min(samples.size(), REHEARSED_SAMPLES)))
        encode_sample(state, sample);

    for (size_t start = 0; start < samples.size(); start += BLOCK_SAMPLES)
        write_block(file, state, samples.subspan(start, std::min<size_t>(BLOCK_SAMPLES, samples.size() - start)));
    return std::string(text_of(file.bytes()));
}
