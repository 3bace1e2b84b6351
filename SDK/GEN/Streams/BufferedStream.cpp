// A file stream behind a buffer that holds a window of the file.
#include "SDK/GEN/Streams/BufferedStream.h"

#include <algorithm>

std::optional<size_t> sLendingStream::read(std::span<std::byte> bytes)
{
    size_t count = 0;
    while (count < bytes.size()) {
        const auto piece = fill(bytes.size() - count);
        if (!piece)
            return std::nullopt;
        if (piece->empty())
            break;
        std::copy(piece->begin(), piece->end(), bytes.subspan(count).begin());
        count += piece->size();
    }
    return count;
}

bool BufferedStream::flush()
{
    if (!unwritten_)
        return true;
    if (!file_->seek(window_start_, SeekFrom::Start) || !file_->write(std::span(buffer_).first(window_size_)))
        return fail(FILE_ERR_WRITE);
    unwritten_ = false;
    return true;
}

bool BufferedStream::move_window(u32 position)
{
    if (!flush())
        return false;
    window_start_ = position;
    window_size_ = cursor_ = 0;
    return true;
}

bool BufferedStream::refill()
{
    if (!move_window(tell()) || (file_->tell() != window_start_ && !file_->seek(window_start_, SeekFrom::Start)))
        return false;
    const std::optional<size_t> count = file_->read(buffer_);
    window_size_ = static_cast<u32>(count.value_or(0));
    return count.has_value();
}

std::optional<std::span<const std::byte>> BufferedStream::fill(size_t most)
{
    if (cursor_ == window_size_ && !refill())
        return std::nullopt;
    const auto piece = std::span(buffer_).subspan(cursor_, std::min<size_t>(most, window_size_ - cursor_));
    cursor_ += static_cast<u32>(piece.size());
    return piece;
}

bool BufferedStream::write(std::span<const std::byte> bytes)
{
    if (!file_->writable())
        return fail(ERR_BAD_ARGUMENT);
    while (!bytes.empty()) {
        if (cursor_ == buffer_.size() && !move_window(tell()))
            return false;
        const size_t count = std::min(bytes.size(), buffer_.size() - cursor_);
        std::copy_n(bytes.begin(), count, &buffer_[cursor_]);
        bytes = bytes.subspan(count);
        cursor_ += static_cast<u32>(count);
        window_size_ = std::max(window_size_, cursor_);
        unwritten_ = true;
    }
    return true;
}

std::optional<u32> BufferedStream::seek(i64 offset, SeekFrom origin)
{
    const std::optional<u32> target = seek_target(offset, origin);
    if (!target)
        return std::nullopt;
    if (*target >= window_start_ && *target - window_start_ <= window_size_)
        cursor_ = *target - window_start_;
    else if (!move_window(*target))
        return std::nullopt;
    return target;
}

u32 BufferedStream::length() const
{
    return std::max(file_->length(), window_start_ + window_size_);
}

bool BufferedStream::set_range(u32 offset, u32 length)
{
    return flush() && file_->set_range(offset, length) && move_window(0);
}

std::optional<sStreamInfo> BufferedStream::get_info()
{
    return flush() ? file_->get_info() : std::nullopt;
}

bool BufferedStream::set_info(const sFileStatus& status)
{
    return flush() && file_->set_info(status) && move_window(std::min(tell(), file_->length()));
}

bool BufferedStream::close()
{
    return flush() ? file_->close() : fail(FILE_ERR_CLOSE);
}
