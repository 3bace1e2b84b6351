// The stream over one file, without a buffer. It keeps the stream header, and gives the stored bytes as they are.
#pragma once

#include "SDK/GEN/Streams/StreamHeader.h"

class FileStream final : public sStream {
public:
    static Ref<FileStream> open(std::string_view name, u32 mode, Compression compression);

    FileStream(std::unique_ptr<File> file, FileMode mode) : file_(std::move(file)), mode_(mode) {}

    std::optional<size_t> read(std::span<std::byte> bytes) override;
    bool write(std::span<const std::byte> bytes) override;
    std::optional<u32> seek(i64 offset, SeekFrom origin) override;
    u32 tell() const override { return position_; }
    u32 length() const override { return range_ ? *range_ : file_size_ - base_; }
    bool set_range(u32 offset, u32 length) override;
    std::optional<sStreamInfo> get_info() override;
    bool set_info(const sFileStatus& status) override;
    bool close() override;

    bool writable() const { return mode_ != FileMode::Read; }
    bool created() const { return mode_ == FileMode::Replace || mode_ == FileMode::Create; }
    const sVarkoHeader& header() const { return header_; }
    // For the header, which is written again on closing.
    void set_data_length(u32 length) { header_.data_length = length; }

private:
    bool measure();
    bool read_header();
    bool write_header();
    bool move_to(u32 position);

    std::unique_ptr<File> file_;  // null once closed
    FileMode mode_;
    sVarkoHeader header_;
    u32 header_size_ = 0;
    u32 file_size_ = 0;
    u32 base_ = 0;  // where in the file the data begins
    u32 position_ = 0;
    std::optional<u32> range_;
};
