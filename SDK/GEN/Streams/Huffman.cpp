// The engine's static Huffman coding: its table, its canonical codes and its decoder (docs/formats/streams.md).
#include "SDK/GEN/Streams/Huffman.h"

#include "SDK/GEN/Base/Bytes.h"

namespace {

constexpr size_t COUNTS_AT = 8;  // behind two lengths, which the decoder does without

bool fills_code_space(const HuffmanCounts& counts)
{
    u64 codes = 0, space = 0;
    for (u32 length = 1; length <= HUFFMAN_MAX_BITS; ++length) {
        codes += counts[length];
        space += u64{counts[length]} * (HUFFMAN_CODE_SPACE >> length);
    }
    return codes <= HUFFMAN_SYMBOLS && space == HUFFMAN_CODE_SPACE;
}

// Adds 1 to a code whose bits are reversed.
u16 next_code(u16 bits, u32 length)
{
    u16 bit = static_cast<u16>(1 << (length - 1));
    for (; bits & bit; bit >>= 1)
        bits ^= bit;
    return bits | bit;
}

}  // namespace

std::vector<sHuffmanCode> huff_assign_codes(const HuffmanCounts& counts)
{
    std::vector<sHuffmanCode> codes;
    if (!fills_code_space(counts))
        return codes;
    u16 bits = 0;
    for (u16 length = 1; length <= HUFFMAN_MAX_BITS; ++length) {
        for (u32 index = 0; index < counts[length]; ++index) {
            codes.push_back({bits, length});
            bits = next_code(bits, length);
        }
    }
    return codes;
}

void HuffmanDecoder::release_state()
{
    table_ = {};
    lookup_ = {};
}

FilterResult HuffmanDecoder::decompress_step(sFilterStep& step)
{
    const auto more_table = step.input.first(std::min(step.input.size(), HUFFMAN_TABLE_SIZE - table_.size()));
    table_.insert(table_.end(), more_table.begin(), more_table.end());
    step.input = step.input.subspan(more_table.size());
    if (table_.size() < HUFFMAN_TABLE_SIZE)
        return FilterResult::WantsInput;
    if (lookup_.empty() && !build_lookup())
        return FilterResult::Error;
    return decode(step);
}

bool HuffmanDecoder::build_lookup()
{
    ByteReader reader{std::span{table_}.subspan(COUNTS_AT)};
    HuffmanCounts counts{};
    for (u32 length = 1; length <= HUFFMAN_MAX_BITS; ++length)
        counts[length] = reader.read<u32>();
    const std::vector<sHuffmanCode> codes = huff_assign_codes(counts);
    if (codes.empty())
        return false;

    lookup_.resize(HUFFMAN_CODE_SPACE);
    for (size_t rank = 0; rank < std::min<size_t>(codes.size(), HUFFMAN_BYTE_VALUES); ++rank) {
        const sHuffmanCode code = codes[rank];
        for (u32 index = code.bits; index < HUFFMAN_CODE_SPACE; index += 1 << code.length)
            lookup_[index] = {table_[HUFFMAN_TABLE_SIZE - 1 - rank], static_cast<u8>(code.length)};
    }
    return true;
}

// Words that are little-endian and filled from their lowest bit may as well be taken a byte at a time.
FilterResult HuffmanDecoder::decode(sFilterStep& step)
{
    while (!step.output.empty()) {
        for (; window_bits_ < HUFFMAN_MAX_BITS && !step.input.empty(); window_bits_ += 8) {
            window_ |= std::to_integer<u32>(step.input.front()) << window_bits_;
            step.input = step.input.subspan(1);
        }
        const sEntry entry = lookup_[window_ % HUFFMAN_CODE_SPACE];
        if (entry.length == 0 || entry.length > window_bits_)
            return window_bits_ < HUFFMAN_MAX_BITS ? FilterResult::WantsInput : FilterResult::Error;
        step.output.front() = entry.symbol;
        step.output = step.output.subspan(1);
        window_ >>= entry.length;
        window_bits_ -= entry.length;
    }
    return FilterResult::OutputFull;
}
