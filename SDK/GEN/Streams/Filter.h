// Compression filters, which turn bytes into bytes a step at a time so that no stream holds a whole file.
#pragma once

#include <memory>

#include "SDK/GEN/Streams/Stream.h"

// A step drops from the front of each what it has used.
struct sFilterStep {
    std::span<const std::byte> input;
    std::span<std::byte> output;
};

enum class FilterResult { WantsInput, OutputFull, Error };

class Filter {
public:
    virtual ~Filter() = default;

    // When it wants input, it has used all that it had and holds back no output.
    virtual FilterResult step(sFilterStep& step) = 0;
};

// Null, with FILE_ERR_UNSUPPORTED, when there is no such filter.
std::unique_ptr<Filter> filter_create_compressor(Compression compression);
std::unique_ptr<Filter> filter_create_decompressor(Compression compression);
