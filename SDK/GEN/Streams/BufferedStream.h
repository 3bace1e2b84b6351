// A file stream behind a buffer that holds a window of the file.
#pragma once

#include <vector>

#include "SDK/GEN/Streams/FileStream.h"

// A stream that lends its own buffer, and so reads by filling.
struct sLendingStream : sStream {
    std::optional<size_t> read(std::span<std::byte> bytes) final;
};

class BufferedStream final : public sLendingStream {
public:
    BufferedStream(Ref<FileStream> file, size_t buffer_size) : file_(std::move(file)), buffer_(buffer_size) {}

    std::optional<std::span<const std::byte>> fill(size_t most) override;
    bool write(std::span<const std::byte> bytes) override;
    std::optional<u32> seek(i64 offset, SeekFrom origin) override;
    u32 tell() const override { return window_start_ + cursor_; }
    u32 length() const override;
    bool set_range(u32 offset, u32 length) override;
    std::optional<sStreamInfo> get_info() override;
    bool set_info(const sFileStatus& status) override;
    bool flush() override;
    bool close() override;

    FileStream& file() { return *file_; }

private:
    bool move_window(u32 position);
    bool refill();

    Ref<FileStream> file_;
    std::vector<std::byte> buffer_;
    u32 window_start_ = 0;
    u32 window_size_ = 0;
    u32 cursor_ = 0;
    bool unwritten_ = false;  // the window differs from the file
};
