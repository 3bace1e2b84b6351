// The stream over one file, without a buffer.
#include "SDK/GEN/Streams/FileStream.h"

#include <algorithm>

namespace {

FileMode file_mode(u32 mode)
{
    if (mode & STREAM_CREATE_NEW)
        return FileMode::Create;
    if (mode & STREAM_CREATE_ALWAYS)
        return FileMode::Replace;
    if (mode & (STREAM_OPEN_EXISTING | STREAM_READ))
        return mode & STREAM_WRITE ? FileMode::Update : FileMode::Read;
    return FileMode::Replace;
}

}  // namespace

Ref<FileStream> FileStream::open(std::string_view name, u32 mode, Compression compression)
{
    std::unique_ptr<File> file = files_open(name, file_mode(mode));
    if (!file)
        return fail(FILE_ERR_REFUSED);
    Ref<FileStream> stream = make_ref<FileStream>(std::move(file), file_mode(mode));
    if (!stream || !stream->measure())
        return nullptr;
    if (mode & STREAM_HAS_HEADER) {
        stream->header_.compression = compression;
        if (!(stream->created() ? stream->write_header() : stream->read_header()))
            return fail_file(FILE_ERR_HEADER, name);
        stream->base_ = stream->header_size_ = STREAM_HEADER_SIZE;
        stream->file_size_ = std::max(stream->file_size_, STREAM_HEADER_SIZE);
    }
    return stream;
}

bool FileStream::measure()
{
    const std::optional<sFileStatus> status = file_->status();
    if (!status)
        return fail(FILE_ERR_REFUSED);
    if (status->size > UINT32_MAX)
        return fail(FILE_ERR_RANGE);
    file_size_ = static_cast<u32>(status->size);
    return true;
}

bool FileStream::read_header()
{
    StreamHeaderBytes bytes;
    if (file_size_ < bytes.size() || file_->read(bytes) != bytes.size() || !stream_header_is_well_formed(bytes))
        return false;
    const std::optional<sVarkoHeader> header = stream_header_decode(bytes, file_size_ - bytes.size());
    header_ = header.value_or(header_);
    return header.has_value();
}

bool FileStream::write_header()
{
    return file_->seek(0) && file_->write(stream_header_encode(header_));
}

bool FileStream::move_to(u32 position)
{
    if (!file_ || !file_->seek(u64{base_} + position))
        return fail(FILE_ERR_REFUSED);
    position_ = position;
    return true;
}

std::optional<size_t> FileStream::read(std::span<std::byte> bytes)
{
    bytes = bytes.first(std::min<size_t>(bytes.size(), length() - position_));
    const std::optional<size_t> count = file_ ? file_->read(bytes) : std::nullopt;
    if (!count)
        return fail(FILE_ERR_REFUSED);
    position_ += static_cast<u32>(*count);
    return count;
}

bool FileStream::write(std::span<const std::byte> bytes)
{
    if (!writable())
        return fail(ERR_BAD_ARGUMENT);
    if (bytes.size() > range_.value_or(UINT32_MAX - base_) - position_)
        return fail(FILE_ERR_RANGE);
    if (!file_ || !file_->write(bytes))
        return fail(FILE_ERR_REFUSED);
    position_ += static_cast<u32>(bytes.size());
    file_size_ = std::max(file_size_, base_ + position_);
    return true;
}

std::optional<u32> FileStream::seek(i64 offset, SeekFrom origin)
{
    const std::optional<u32> target = seek_target(offset, origin);
    return target && move_to(*target) ? target : std::nullopt;
}

bool FileStream::set_range(u32 offset, u32 length)
{
    if (u64{header_size_} + offset + length > file_size_)
        return fail(FILE_ERR_RANGE);
    base_ = header_size_ + offset;
    range_ = length;
    return move_to(0);
}

std::optional<sStreamInfo> FileStream::get_info()
{
    const std::optional<sFileStatus> status = file_ ? file_->status() : std::nullopt;
    if (!status)
        return fail(FILE_ERR_REFUSED);
    return sStreamInfo{*status, header_.compression};
}

bool FileStream::set_info(const sFileStatus& status)
{
    if (status.size < u64{base_} + range_.value_or(0))
        return fail(FILE_ERR_RANGE);
    if (!file_ || !file_->set_status(status))
        return fail(FILE_ERR_REFUSED);
    return measure() && move_to(std::min(position_, length()));
}

bool FileStream::close()
{
    if (!file_)
        return fail(ERR_BAD_ARGUMENT);
    const bool header_written = !created() || header_.compression == Compression::Stored || write_header();
    const std::unique_ptr<File> file = std::move(file_);
    if (!header_written)
        return fail(FILE_ERR_HEADER);
    return file->close() || fail(FILE_ERR_CLOSE);
}
