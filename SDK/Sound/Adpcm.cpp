// IMA ADPCM of one channel: blocks of a first sample, a step index, and then four bits for each further sample.
#include "SDK/Sound/Adpcm.h"

#include "SDK/GEN/Base/Bytes.h"

void adpcm_decode_block(std::span<const std::byte> block, std::span<i16> samples)
{
    if (samples.empty())
        return;
    ByteReader header(block);
    samples[0] = header.read<i16>();
    sAdpcmState state = {samples[0], sAdpcmState::clamp_index(header.read<i16>())};

    for (size_t i = 0; i + 1 < samples.size(); ++i) {
        const auto pair = std::to_integer<u32>(block[ADPCM_BLOCK_HEADER_SIZE + i / 2]);
        samples[i + 1] = state.decode(i % 2 == 0 ? pair % ADPCM_CODE_COUNT : pair / ADPCM_CODE_COUNT);
    }
}
