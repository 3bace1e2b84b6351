// Huffman coding of a whole file, for the decoder of SDK/GEN/Streams/Huffman.h.
#pragma once

#include <optional>
#include <span>
#include <vector>

// The table, then the coded words.
std::optional<std::vector<std::byte>> huff_compress(std::span<const std::byte> data);
