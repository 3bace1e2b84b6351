// IMA ADPCM of one channel: blocks of a first sample, a step index, and then four bits for each further sample.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "Platform/Types.h"

constexpr size_t ADPCM_BLOCK_HEADER_SIZE = 4;
constexpr u32 ADPCM_CODE_COUNT = 16;

inline constexpr std::array<i16, 89> ADPCM_STEPS = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// The decoder, which an encoder runs too.
struct sAdpcmState {
    int sample;
    int step_index;

    static constexpr int clamp_index(int index) { return std::clamp(index, 0, int{ADPCM_STEPS.size()} - 1); }

    constexpr i16 decode(u32 code)
    {
        constexpr int INDEX_CHANGES[] = {-1, -1, -1, -1, 2, 4, 6, 8};
        constexpr u32 SIGN = 8;
        const u32 magnitude = code % SIGN;
        const int change = ADPCM_STEPS[static_cast<size_t>(step_index)] * static_cast<int>(2 * magnitude + 1) >> 3;
        sample = std::clamp<int>(code & SIGN ? sample - change : sample + change, INT16_MIN, INT16_MAX);
        step_index = clamp_index(step_index + INDEX_CHANGES[magnitude]);
        return static_cast<i16>(sample);
    }
};

constexpr size_t adpcm_block_size(size_t samples)
{
    return ADPCM_BLOCK_HEADER_SIZE + (samples - 1) / 2;
}

constexpr size_t adpcm_block_samples(size_t size)
{
    return size < ADPCM_BLOCK_HEADER_SIZE ? 0 : 1 + (size - ADPCM_BLOCK_HEADER_SIZE) * 2;
}

// Fills `samples`, which the block must hold.
void adpcm_decode_block(std::span<const std::byte> block, std::span<i16> samples);
