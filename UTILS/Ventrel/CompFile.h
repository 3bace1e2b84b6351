// The converter's container: a data file held whole in memory, decoded on opening and encoded on closing. Unlike the
// engine's streams it seeks anywhere and writes every compression.
#pragma once

#include <vector>

#include "SDK/GEN/Streams/BufferedStream.h"

struct sCompFile final : sLendingStream {
    std::optional<std::span<const std::byte>> fill(size_t most) override;
    bool write(std::span<const std::byte> bytes) override;
    std::optional<u32> seek(i64 offset, SeekFrom origin) override;
    u32 tell() const override { return position; }
    u32 length() const override { return static_cast<u32>(data.size()); }
    bool close() override;

    std::unique_ptr<File> output;  // null when it is read
    Compression compression = Compression::Stored;
    std::vector<std::byte> data;
    u32 position = 0;
};

Ref<sCompFile> cfile_load(std::string_view path);

// The file is replaced when close() succeeds.
Ref<sCompFile> cfile_open(std::string_view path, Compression compression);
