// The engine's static Huffman coding: its table, its canonical codes and its decoder (docs/formats/streams.md).
#pragma once

#include <array>
#include <vector>

#include "SDK/GEN/Streams/Filter.h"

constexpr u32 HUFFMAN_TABLE_SIZE = 308;  // bytes in front of the coded words
constexpr u32 HUFFMAN_MAX_BITS = 11;
constexpr u32 HUFFMAN_CODE_SPACE = 1 << HUFFMAN_MAX_BITS;
constexpr u32 HUFFMAN_BYTE_VALUES = 256;
constexpr u32 HUFFMAN_SYMBOLS = HUFFMAN_BYTE_VALUES + 1;  // the last ends the data

// How many codes have each length. The table stores them from length 1 on.
using HuffmanCounts = std::array<u32, HUFFMAN_MAX_BITS + 1>;

struct sHuffmanCode {
    u16 bits;  // the first in bit 0
    u16 length;
};

// The shortest first. Empty when the counts give too many codes, or do not fill the code space exactly.
std::vector<sHuffmanCode> huff_assign_codes(const HuffmanCounts& counts);

// Takes the table and then the coded words. Meeting the end symbol is an error: ask for no more than was coded. It
// decodes only: compressing is the converter's.
class HuffmanDecoder final : public Filter {
public:
    HuffmanDecoder() : Filter(Compression::Huffman, FilterDirection::Decompress) {}
    ~HuffmanDecoder() override { end(); }

protected:
    void release_state() override;
    FilterResult decompress_step(sFilterStep& step) override;

private:
    struct sEntry {
        std::byte symbol;
        u8 length;  // 0 for the end symbol
    };

    bool build_lookup();
    FilterResult decode(sFilterStep& step);

    std::vector<std::byte> table_;
    std::vector<sEntry> lookup_;  // by the next HUFFMAN_MAX_BITS bits
    u32 window_ = 0;
    u32 window_bits_ = 0;
};
