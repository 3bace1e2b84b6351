// Compression filters, which turn bytes into bytes a step at a time so that no stream holds a whole file.
#include "SDK/GEN/Streams/Filter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#define ZLIB_CONST
#include <zlib.h>

#include "SDK/GEN/Base/Fatal.h"
#include "SDK/GEN/Memman/Memman.h"
#include "SDK/GEN/Streams/Huffman.h"

namespace {

// In front of each of zlib's blocks: its size, and the heap it came from.
struct sBlockFront {
    u64 bytes;
    sHeap* heap;
};

struct sOpenFilters {
    std::vector<Filter*> deflating, huffman;
};

constinit sZlibMemory zlib_usage{};

// Never destroyed: a stream in another module's state may end its filter as the process ends.
sOpenFilters& open_filters()
{
    static auto* const filters = new sOpenFilters;
    return *filters;
}

std::vector<Filter*>& open_list(Compression kind)
{
    return kind == Compression::Deflate ? open_filters().deflating : open_filters().huffman;
}

void end_all(std::vector<Filter*>& filters)
{
    while (!filters.empty())
        filters.back()->end();
}

// At a fatal error: zlib's blocks go back before the memory manager destroys the heaps.
void deflating_filters_stop()
{
    end_all(open_filters().deflating);
}

voidpf zlib_alloc(voidpf, uInt items, uInt size)
{
    const u64 bytes = u64{items} * size;
    auto* block = bytes < SIZE_MAX - sizeof(sBlockFront)
                      ? static_cast<std::byte*>(mem_alloc_fixed(bytes + sizeof(sBlockFront)))
                      : nullptr;
    if (!block)
        return Z_NULL;
    const sBlockFront front = {bytes, mem_current_heap()};
    std::memcpy(block, &front, sizeof front);
    zlib_usage.bytes_in_use += bytes;
    zlib_usage.peak_bytes = std::max(zlib_usage.peak_bytes, zlib_usage.bytes_in_use);
    ++zlib_usage.allocations;
    return block + sizeof front;
}

// Into the heap it came from, whichever is current now. A block that outlived the heaps went with them.
void zlib_free(voidpf, voidpf address)
{
    std::byte* block = static_cast<std::byte*>(address) - sizeof(sBlockFront);
    sBlockFront front;
    std::memcpy(&front, block, sizeof front);
    zlib_usage.bytes_in_use -= front.bytes;
    if (mem_current_heap())
        mem_free_fixed(block, front.bytes + sizeof front, front.heap);
}

// What it compresses has no final block: a reader stops at the length that the stream header gives.
class DeflateFilter final : public Filter {
public:
    explicit DeflateFilter(FilterDirection direction)
        : Filter(Compression::Deflate, direction), compress_(direction == FilterDirection::Compress)
    {
        zlib_.zalloc = zlib_alloc;
        zlib_.zfree = zlib_free;
    }
    ~DeflateFilter() override { end(); }

    bool start()
    {
        started_ = (compress_ ? deflateInit(&zlib_, Z_DEFAULT_COMPRESSION) : inflateInit(&zlib_)) == Z_OK;
        return started_;
    }

protected:
    void release_state() override
    {
        if (std::exchange(started_, false))
            compress_ ? deflateEnd(&zlib_) : inflateEnd(&zlib_);
    }

    FilterResult compress_step(sFilterStep& step) override { return run(step, deflate); }
    FilterResult decompress_step(sFilterStep& step) override { return run(step, inflate); }

private:
    FilterResult run(sFilterStep& step, int (*code)(z_streamp, int))
    {
        zlib_.next_in = reinterpret_cast<const Bytef*>(step.input.data());
        zlib_.avail_in = static_cast<uInt>(step.input.size());
        zlib_.next_out = reinterpret_cast<Bytef*>(step.output.data());
        zlib_.avail_out = static_cast<uInt>(step.output.size());
        const int result = code(&zlib_, Z_PARTIAL_FLUSH);
        step = {step.input.last(zlib_.avail_in), step.output.last(zlib_.avail_out)};

        const bool starved = result == Z_BUF_ERROR;
        if (result != Z_OK && result != Z_STREAM_END && !starved)
            return FilterResult::Error;
        if (step.output.empty())
            return FilterResult::OutputFull;
        return result == Z_STREAM_END ? FilterResult::Error : FilterResult::WantsInput;
    }

    bool compress_;
    bool started_ = false;
    z_stream zlib_{};
};

std::unique_ptr<Filter> create_deflate_filter(FilterDirection direction)
{
    auto filter = std::make_unique<DeflateFilter>(direction);
    if (!filter->start())
        return fail(ERR_OUT_OF_MEMORY);
    return filter;
}

}  // namespace

Filter::Filter(Compression kind, FilterDirection direction) : kind_(kind), direction_(direction)
{
    open_list(kind_).push_back(this);
}

Filter::~Filter()
{
    if (!ended_)
        std::erase(open_list(kind_), this);
}

void Filter::end()
{
    if (std::exchange(ended_, true))
        return;
    release_state();
    std::erase(open_list(kind_), this);
}

FilterResult Filter::step(sFilterStep& step)
{
    if (ended_)
        return FilterResult::Error;
    return direction_ == FilterDirection::Compress ? compress_step(step) : decompress_step(step);
}

FilterResult Filter::compress_step(sFilterStep&)
{
    fail(FILE_ERR_UNSUPPORTED);
    return FilterResult::Error;
}

FilterResult Filter::decompress_step(sFilterStep&)
{
    fail(FILE_ERR_UNSUPPORTED);
    return FilterResult::Error;
}

std::unique_ptr<Filter> filter_create(Compression kind, FilterDirection direction)
{
    if (kind == Compression::Deflate)
        return create_deflate_filter(direction);
    if (kind == Compression::Huffman && direction == FilterDirection::Decompress)
        return std::make_unique<HuffmanDecoder>();
    return fail(FILE_ERR_UNSUPPORTED);
}

bool filters_init()
{
    return stop_func_add(deflating_filters_stop);
}

void filters_tidyup()
{
    stop_func_remove(deflating_filters_stop);
    end_all(open_filters().deflating);
    end_all(open_filters().huffman);
}

const sZlibMemory& zlib_memory()
{
    return zlib_usage;
}
