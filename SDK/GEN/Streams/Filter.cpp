#include "SDK/GEN/Streams/Filter.h"

#define ZLIB_CONST
#include <zlib.h>

#include "SDK/GEN/Streams/Huffman.h"

namespace {

// What it compresses has no final block: a reader stops at the length that the stream header gives.
class DeflateFilter final : public Filter {
public:
    explicit DeflateFilter(bool compress) : compress_(compress) {}
    ~DeflateFilter() override { compress_ ? deflateEnd(&zlib_) : inflateEnd(&zlib_); }

    bool start() { return (compress_ ? deflateInit(&zlib_, Z_DEFAULT_COMPRESSION) : inflateInit(&zlib_)) == Z_OK; }

    FilterResult step(sFilterStep& step) override
    {
        zlib_.next_in = reinterpret_cast<const Bytef*>(step.input.data());
        zlib_.avail_in = static_cast<uInt>(step.input.size());
        zlib_.next_out = reinterpret_cast<Bytef*>(step.output.data());
        zlib_.avail_out = static_cast<uInt>(step.output.size());
        const int result = compress_ ? deflate(&zlib_, Z_PARTIAL_FLUSH) : inflate(&zlib_, Z_PARTIAL_FLUSH);
        step = {step.input.last(zlib_.avail_in), step.output.last(zlib_.avail_out)};

        const bool starved = result == Z_BUF_ERROR;
        if (result != Z_OK && result != Z_STREAM_END && !starved)
            return FilterResult::Error;
        if (step.output.empty())
            return FilterResult::OutputFull;
        return result == Z_STREAM_END ? FilterResult::Error : FilterResult::WantsInput;
    }

private:
    bool compress_;
    z_stream zlib_{};
};

std::unique_ptr<Filter> create_deflate_filter(bool compress)
{
    auto filter = std::make_unique<DeflateFilter>(compress);
    if (!filter->start())
        return fail(ERR_OUT_OF_MEMORY);
    return filter;
}

}  // namespace

std::unique_ptr<Filter> filter_create_compressor(Compression compression)
{
    if (compression != Compression::Deflate)
        return fail(FILE_ERR_UNSUPPORTED);
    return create_deflate_filter(true);
}

std::unique_ptr<Filter> filter_create_decompressor(Compression compression)
{
    switch (compression) {
    case Compression::Huffman: return std::make_unique<HuffmanDecoder>();
    case Compression::Deflate: return create_deflate_filter(false);
    default: return fail(FILE_ERR_UNSUPPORTED);
    }
}
