// Streams that run a buffered file through a compression filter.
#include "SDK/GEN/Streams/FilteredStream.h"

#include <algorithm>

#include "SDK/GEN/Streams/Filter.h"

namespace {

constexpr size_t COMPRESSED_PIECE_SIZE = 4096;

class DecompressingStream final : public sLendingStream {
public:
    DecompressingStream(Ref<BufferedStream> file, size_t buffer_size) : file_(std::move(file)), buffer_(buffer_size) {}

    bool rewind()
    {
        filter_ = filter_create(file_->file().header().compression, FilterDirection::Decompress);
        step_ = {};
        unread_ = {};
        position_ = 0;
        return filter_ && file_->seek(0, SeekFrom::Start);
    }

    std::optional<std::span<const std::byte>> fill(size_t most) override
    {
        if (unread_.empty() && position_ < length() && !refill())
            return std::nullopt;
        const auto piece = unread_.first(std::min(most, unread_.size()));
        unread_ = unread_.subspan(piece.size());
        position_ += static_cast<u32>(piece.size());
        return piece;
    }

    std::optional<u32> seek(i64 offset, SeekFrom origin) override
    {
        const std::optional<u32> target = seek_target(offset, origin);
        if (!target)
            return std::nullopt;
        if (origin == SeekFrom::Start && offset == 0)
            return rewind() ? target : std::nullopt;
        if (*target < position_)
            return fail(ERR_BAD_ARGUMENT);
        while (position_ < *target) {
            if (!fill(*target - position_))
                return std::nullopt;
        }
        return target;
    }

    u32 tell() const override { return position_; }
    u32 length() const override { return file_->file().header().data_length; }
    std::optional<sStreamInfo> get_info() override { return file_->get_info(); }
    bool set_info(const sFileStatus& status) override { return file_->set_info(status); }
    bool close() override { return file_->close(); }

private:
    // Data that is damaged, or ends before its stated length, is an error from there on.
    bool refill()
    {
        const auto room = std::span(buffer_).first(std::min<size_t>(buffer_.size(), length() - position_));
        step_.output = room;
        FilterResult result = filter_ ? filter_->step(step_) : FilterResult::Error;
        while (result == FilterResult::WantsInput && take_input())
            result = filter_->step(step_);
        if (result != FilterResult::OutputFull) {
            filter_.reset();
            return fail(FILE_ERR_RANGE);
        }
        unread_ = room;
        return true;
    }

    bool take_input()
    {
        step_.input = file_->fill(SIZE_MAX).value_or(std::span<const std::byte>{});
        return !step_.input.empty();
    }

    Ref<BufferedStream> file_;
    std::vector<std::byte> buffer_;
    std::unique_ptr<Filter> filter_;
    sFilterStep step_;  // its input is lent by the file
    std::span<const std::byte> unread_;
    u32 position_ = 0;
};

class CompressingStream final : public sStream {
public:
    CompressingStream(Ref<BufferedStream> file, size_t buffer_size)
        : file_(std::move(file)),
          filter_(filter_create(file_->file().header().compression, FilterDirection::Compress)),
          buffer_size_(buffer_size)
    {
    }

    bool write(std::span<const std::byte> bytes) override
    {
        if (!filter_)
            return fail(FILE_ERR_UNSUPPORTED);
        if (bytes.size() > UINT32_MAX - length_)
            return fail(FILE_ERR_RANGE);
        pending_.insert(pending_.end(), bytes.begin(), bytes.end());
        length_ += static_cast<u32>(bytes.size());
        return pending_.size() < buffer_size_ || compress_pending();
    }

    // It is always at its end.
    std::optional<u32> seek(i64 offset, SeekFrom origin) override
    {
        if (seek_target(offset, origin) != length_)
            return fail(ERR_BAD_ARGUMENT);
        return length_;
    }

    u32 tell() const override { return length_; }
    u32 length() const override { return length_; }
    std::optional<sStreamInfo> get_info() override { return flush() ? file_->get_info() : std::nullopt; }
    bool set_info(const sFileStatus& status) override { return flush() && file_->set_info(status); }
    bool flush() override { return compress_pending() && file_->flush(); }

    bool close() override
    {
        file_->file().set_data_length(length_);
        return compress_pending() ? file_->close() : fail(FILE_ERR_CLOSE);
    }

private:
    bool compress_pending()
    {
        std::array<std::byte, COMPRESSED_PIECE_SIZE> piece;
        sFilterStep step = {pending_, {}};
        for (FilterResult result = FilterResult::OutputFull; filter_ && result == FilterResult::OutputFull;) {
            step.output = piece;
            result = filter_->step(step);
            if (result == FilterResult::Error || !file_->write({piece.data(), step.output.data()}))
                filter_.reset();
        }
        pending_.clear();
        return filter_ || fail(FILE_ERR_WRITE);
    }

    Ref<BufferedStream> file_;
    std::unique_ptr<Filter> filter_;  // null once anything has failed
    size_t buffer_size_;
    std::vector<std::byte> pending_;
    u32 length_ = 0;
};

}  // namespace

Ref<sStream> filtered_stream_create(Ref<BufferedStream> file, size_t buffer_size)
{
    if (file->file().created())
        return make_ref<CompressingStream>(std::move(file), buffer_size);
    Ref<DecompressingStream> stream = make_ref<DecompressingStream>(std::move(file), buffer_size);
    if (!stream || !stream->rewind())
        return nullptr;
    return stream;
}
