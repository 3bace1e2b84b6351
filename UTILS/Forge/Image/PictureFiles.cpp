// A picture in the formats that other programs read.
#include "UTILS/Forge/Image/PictureFiles.h"

#include <zlib.h>

#include "SDK/GEN/Base/Bytes.h"

namespace {

void write_bmp_headers(ByteWriter& out, const Image& image, u32 pixel_bytes)
{
    constexpr u32 FILE_HEADER_SIZE = 14, INFO_HEADER_SIZE = 40, PIXELS_START = FILE_HEADER_SIZE + INFO_HEADER_SIZE;
    constexpr u16 PLANES = 1, BITS = 24;
    out.append(bytes_of("BM"));
    for (const u32 word : {PIXELS_START + pixel_bytes, 0u, PIXELS_START, INFO_HEADER_SIZE})
        out.write<u32>(word);
    out.write<i32>(image.width());
    out.write<i32>(image.height());
    out.write<u16>(PLANES);
    out.write<u16>(BITS);
    out.append(std::vector<std::byte>(PIXELS_START - out.size()));
}

void write_png_chunk(ByteWriter& out, std::string_view type, std::span<const std::byte> data)
{
    const std::string checked = std::string(type).append(text_of(data));
    out.write<u32>(static_cast<u32>(data.size()), std::endian::big);
    out.append(bytes_of(checked));
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size());
    out.write<u32>(static_cast<u32>(checksum), std::endian::big);
}

std::vector<std::byte> png_pixels(const Image& image)
{
    constexpr u8 UNFILTERED = 0;
    std::vector<u8> rows;
    for (int y = 0; y < image.height(); ++y) {
        rows.push_back(UNFILTERED);
        for (int x = 0; x < image.width(); ++x) {
            const Colour c = rgba_to_colour(image.at(x, y));
            rows.insert(rows.end(), {colour_red(c), colour_green(c), colour_blue(c), colour_alpha(c)});
        }
    }
    uLongf size = compressBound(rows.size());
    std::vector<std::byte> packed(size);
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, rows.data(), rows.size());
    packed.resize(size);
    return packed;
}

constexpr int PNG_CHANNELS = 4;
constexpr int PNG_LARGEST_SIDE = 16384;

// The chunks' data in order; false at a chunk that runs past the end.
bool read_png_chunks(ByteReader& reader, std::vector<std::byte>& header, std::vector<std::byte>& packed)
{
    while (reader.remaining() > 0) {
        const u32 length = reader.read<u32>(std::endian::big);
        const std::string type(text_of(reader.take(4)));
        const auto data = reader.take(length);
        reader.take(sizeof(u32));  // the checksum
        if (!reader.ok())
            return false;
        std::vector<std::byte>& into = type == "IHDR" ? header : packed;
        if (type == "IHDR" || type == "IDAT")
            into.insert(into.end(), data.begin(), data.end());
    }
    return true;
}

std::optional<Image> png_rows(int width, int height, const std::vector<std::byte>& packed)
{
    const size_t row_size = 1 + static_cast<size_t>(width) * PNG_CHANNELS;
    std::vector<u8> rows(row_size * static_cast<size_t>(height));
    uLongf size = rows.size();
    if (uncompress(rows.data(), &size, reinterpret_cast<const Bytef*>(packed.data()), packed.size()) != Z_OK
        || size != rows.size())
        return std::nullopt;
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const u8* row = &rows[static_cast<size_t>(y) * row_size];
        if (row[0] != 0)
            return std::nullopt;
        for (int x = 0; x < width; ++x) {
            const u8* pixel = row + 1 + x * PNG_CHANNELS;
            image.at(x, y) = rgba_from_colour(colour_pack(pixel[0], pixel[1], pixel[2], pixel[3]));
        }
    }
    return image;
}

}  // namespace

std::optional<Image> png_decode(std::string_view bytes)
{
    constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1A\n";
    constexpr u8 RGBA_8_BITS_PLAIN[] = {8, 6, 0, 0, 0};
    if (!bytes.starts_with(SIGNATURE))
        return std::nullopt;
    ByteReader reader(bytes_of(bytes.substr(SIGNATURE.size())));
    std::vector<std::byte> header, packed;
    if (!read_png_chunks(reader, header, packed) || header.size() != 8 + sizeof RGBA_8_BITS_PLAIN
        || !std::equal(header.begin() + 8, header.end(), std::as_bytes(std::span(RGBA_8_BITS_PLAIN)).begin()))
        return std::nullopt;
    ByteReader sides(header);
    const i32 width = sides.read<i32>(std::endian::big), height = sides.read<i32>(std::endian::big);
    if (width <= 0 || height <= 0 || width > PNG_LARGEST_SIDE || height > PNG_LARGEST_SIDE)
        return std::nullopt;
    return png_rows(width, height, packed);
}

std::string bmp_encode(const Image& image)
{
    ByteWriter pixels;
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const Colour c = rgba_to_colour(image.at(x, y));
            for (const u8 channel : {colour_blue(c), colour_green(c), colour_red(c)})
                pixels.write<u8>(channel);
        }
        while (pixels.size() % sizeof(u32) != 0)
            pixels.write<u8>(0);
    }
    ByteWriter file;
    write_bmp_headers(file, image, static_cast<u32>(pixels.size()));
    file.append(pixels.bytes());
    return std::string(text_of(file.bytes()));
}

std::string png_encode(const Image& image)
{
    constexpr u8 RGBA_8_BITS_PLAIN[] = {8, 6, 0, 0, 0};
    ByteWriter header, file;
    header.write<i32>(image.width(), std::endian::big);
    header.write<i32>(image.height(), std::endian::big);
    header.append(std::as_bytes(std::span(RGBA_8_BITS_PLAIN)));
    file.append(bytes_of("\x89PNG\r\n\x1A\n"));
    write_png_chunk(file, "IHDR", header.bytes());
    write_png_chunk(file, "IDAT", png_pixels(image));
    write_png_chunk(file, "IEND", {});
    return std::string(text_of(file.bytes()));
}
