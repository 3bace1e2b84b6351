// Huffman coding of a whole file, for the decoder of SDK/GEN/Streams/Huffman.h.
#include "UTILS/Ventrel/HuffmanEncoder.h"

#include <numeric>

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Streams/Huffman.h"

namespace {

constexpr u32 WORD_BITS = 32;

using Frequencies = std::array<u32, HUFFMAN_BYTE_VALUES>;
using ByteOrder = std::array<u8, HUFFMAN_BYTE_VALUES>;  // the least frequent first

struct sSubtree {
    u64 weight;
    HuffmanCounts leaves;  // at each depth; deeper ones count as the deepest allowed
};

ByteOrder order_by_frequency(const Frequencies& frequencies)
{
    ByteOrder order;
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](u8 a, u8 b) { return frequencies[a] < frequencies[b]; });
    return order;
}

sSubtree join(const sSubtree& a, const sSubtree& b)
{
    sSubtree parent = {a.weight + b.weight, {}};
    for (u32 depth = 0; depth <= HUFFMAN_MAX_BITS; ++depth)
        parent.leaves[std::min(depth + 1, HUFFMAN_MAX_BITS)] += a.leaves[depth] + b.leaves[depth];
    return parent;
}

HuffmanCounts count_depths(const Frequencies& frequencies, const ByteOrder& order)
{
    constexpr HuffmanCounts ONE_LEAF = {1};
    std::vector<sSubtree> run = {{0, ONE_LEAF}};  // the end symbol
    for (const u8 byte : order)
        run.push_back({frequencies[byte], ONE_LEAF});
    while (run.size() > 1) {
        const sSubtree parent = join(run[0], run[1]);
        run.erase(run.begin(), run.begin() + 2);
        const auto heavier = [&](const sSubtree& tree) { return tree.weight > parent.weight; };
        run.insert(std::find_if(run.begin(), run.end(), heavier), parent);
    }
    return run.front().leaves;
}

constexpr u32 space_of(u32 length)
{
    return HUFFMAN_CODE_SPACE >> length;
}

// The codes that were cut to the longest length overfill the code space: the next longest make room. Answers the
// space that is then left over.
u32 lengthen_codes(HuffmanCounts& counts)
{
    u32 used = 0;
    for (u32 length = 1; length <= HUFFMAN_MAX_BITS; ++length)
        used += counts[length] * space_of(length);
    for (u32 length = HUFFMAN_MAX_BITS - 1; length > 0 && used > HUFFMAN_CODE_SPACE; --length) {
        const u32 gain = space_of(length) - 1;
        const u32 moved = std::min((used - HUFFMAN_CODE_SPACE + gain - 1) / gain, counts[length]);
        counts[length] -= moved;
        counts[HUFFMAN_MAX_BITS] += moved;
        used -= moved * gain;
    }
    return HUFFMAN_CODE_SPACE - used;
}

void shorten_codes(HuffmanCounts& counts, u32 slack)
{
    for (u32 to = 1; to < HUFFMAN_MAX_BITS; ++to) {
        for (u32 from = to + 1; from <= HUFFMAN_MAX_BITS; ++from) {
            const u32 cost = space_of(to) - space_of(from);
            const u32 moved = std::min(slack / cost, counts[from]);
            counts[to] += moved;
            counts[from] -= moved;
            slack -= moved * cost;
        }
    }
}

// `codes` are those of the bytes from the most frequent down, and then the end symbol's.
ByteWriter pack_words(std::span<const std::byte> data, const ByteOrder& order, std::span<const sHuffmanCode> codes)
{
    std::array<sHuffmanCode, HUFFMAN_BYTE_VALUES> byte_codes;
    for (size_t rank = 0; rank < order.size(); ++rank)
        byte_codes[order[order.size() - 1 - rank]] = codes[rank];

    ByteWriter words;
    u64 window = 0;
    u32 window_bits = 0;
    const auto put = [&](sHuffmanCode code) {
        window |= u64{code.bits} << window_bits;
        for (window_bits += code.length; window_bits >= WORD_BITS; window_bits -= WORD_BITS, window >>= WORD_BITS)
            words.write<u32>(static_cast<u32>(window));
    };
    for (const std::byte byte : data)
        put(byte_codes[std::to_integer<u8>(byte)]);
    if (!data.empty())
        put(codes.back());
    if (window_bits > 0)
        words.write<u32>(static_cast<u32>(window));
    return words;
}

}  // namespace

std::optional<std::vector<std::byte>> huff_compress(std::span<const std::byte> data)
{
    Frequencies frequencies{};
    for (const std::byte byte : data)
        ++frequencies[std::to_integer<u8>(byte)];
    const ByteOrder order = order_by_frequency(frequencies);
    HuffmanCounts counts = count_depths(frequencies, order);
    shorten_codes(counts, lengthen_codes(counts));
    const std::vector<sHuffmanCode> codes = huff_assign_codes(counts);
    if (codes.empty())
        return fail(ERR_FAILED);

    const ByteWriter words = pack_words(data, order, codes);
    ByteWriter out;
    out.write<u32>(static_cast<u32>(words.size()));
    out.write<u32>(static_cast<u32>(data.size()));
    for (u32 length = 1; length <= HUFFMAN_MAX_BITS; ++length)
        out.write<u32>(counts[length]);
    out.append(std::as_bytes(std::span(order)));
    out.append(words.bytes());
    return std::vector(out.bytes().begin(), out.bytes().end());
}
