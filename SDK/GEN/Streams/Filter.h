// Compression filters, which turn bytes into bytes a step at a time so that no stream holds a whole file. Each kind
// keeps a list of the filters that are open; the stream layer's end, or a fatal error, ends those still open, so that
// what zlib took from the engine's heap goes back before the heap does.
#pragma once

#include <memory>

#include "SDK/GEN/Streams/Stream.h"

// A step drops from the front of each what it has used.
struct sFilterStep {
    std::span<const std::byte> input;
    std::span<std::byte> output;
};

enum class FilterResult { WantsInput, OutputFull, Error };

enum class FilterDirection { Decompress, Compress };

// What the three operations of every filter come to: end, compress a step, decompress a step. A filter answers the
// step of the other direction, and every step once it has ended, with an error.
class Filter {
public:
    Filter(Compression kind, FilterDirection direction);
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;
    virtual ~Filter();

    // Gives back the coder's state and leaves the list of open filters. Once is enough.
    void end();
    bool ended() const { return ended_; }

    // When it wants input, it has used all that it had and holds back no output.
    FilterResult step(sFilterStep& step);

protected:
    virtual void release_state() = 0;
    // FILE_ERR_UNSUPPORTED, unless the kind provides it.
    virtual FilterResult compress_step(sFilterStep& step);
    virtual FilterResult decompress_step(sFilterStep& step);

private:
    Compression kind_;
    FilterDirection direction_;
    bool ended_ = false;
};

// Null, with FILE_ERR_UNSUPPORTED, when the kind has no filter for that direction.
std::unique_ptr<Filter> filter_create(Compression kind, FilterDirection direction);

// Started and ended with the stream layer: the stop function that ends every deflating filter still open.
bool filters_init();
void filters_tidyup();  // ends every filter still open

// What zlib holds in the engine's heap for the deflating filters: each block carries its size in front.
struct sZlibMemory {
    size_t bytes_in_use;
    size_t peak_bytes;
    size_t allocations;  // ever made
};

const sZlibMemory& zlib_memory();
