// The 16 bytes in front of every data file, which say how the rest is compressed (docs/formats/streams.md).
#pragma once

#include <array>

#include "SDK/GEN/Streams/Stream.h"

constexpr u32 STREAM_HEADER_SIZE = 16;

using StreamHeaderBytes = std::array<std::byte, STREAM_HEADER_SIZE>;

struct sVarkoHeader {
    Compression compression = Compression::Stored;
    u32 data_length = 0;  // decoded; a stored file does not give it
};

StreamHeaderBytes stream_header_encode(const sVarkoHeader& header);

// Whether the bytes that mean nothing to a reader are as they should be, too.
bool stream_header_is_well_formed(std::span<const std::byte, STREAM_HEADER_SIZE> bytes);

// `stored_length` is that of the rest of the file: a data length that it could not decode to is refused.
std::optional<sVarkoHeader> stream_header_decode(std::span<const std::byte, STREAM_HEADER_SIZE> bytes,
                                                 u64 stored_length);
