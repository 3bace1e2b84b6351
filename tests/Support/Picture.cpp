// Pictures for a person to look at.
#include "tests/Support/Picture.h"

#include <fstream>

#include <zlib.h>

namespace {

std::string big_endian(size_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data)
{
    const std::string body = type + data;
    return big_endian(data.size()) + body
           + big_endian(crc32_z(0, reinterpret_cast<const u8*>(body.data()), body.size()));
}

std::string deflated(const std::string& bytes)
{
    uLongf size = compressBound(bytes.size());
    std::string packed(size, 0);
    compress(reinterpret_cast<u8*>(packed.data()), &size, reinterpret_cast<const u8*>(bytes.data()), bytes.size());
    return packed.substr(0, size);
}

}  // namespace

void write_png(const std::string& path, i32 width, i32 height, std::span<const u32> pixels)
{
    constexpr char NO_FILTER = 0;
    const std::string eight_bit_rgb = {8, 2, 0, 0, 0};
    std::string rows;
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (i % width == 0)
            rows += NO_FILTER;
        rows += big_endian(pixels[i]).substr(1);
    }
    std::ofstream(path, std::ios::binary) << "\x89PNG\r\n\x1A\n"
                                          << chunk("IHDR", big_endian(width) + big_endian(height) + eight_bit_rgb)
                                          << chunk("IDAT", deflated(rows)) << chunk("IEND", "");
}
