// The steps by which an image file (".ace") is read, in the order of the file.
#include "SDK/Render/Textures/ImageFile.h"

#include "SDK/GEN/Base/Bytes.h"

namespace {

ImageStatus outcome(bool succeeded)
{
    return image_status = succeeded ? ImageStatus::Ok : ImageStatus::Damaged;
}

bool read_into(sStream& stream, std::span<u8> buffer, size_t count)
{
    return count <= buffer.size() && stream.read_exact(std::as_writable_bytes(buffer.first(count)));
}

bool read_words(sStream& stream, std::span<u32> words)
{
    if (!stream.read_exact(std::as_writable_bytes(words)))
        return false;
    for (u32& word : words)
        word = load_number<u32>(reinterpret_cast<const std::byte*>(&word));
    return true;
}

bool within_bounds(const sImageHeader& header)
{
    const auto sound_side = [](u32 side) { return side > 0 && side <= IMAGE_MAX_SIDE; };
    return sound_side(header.width) && sound_side(header.height) && header.plane_count <= IMAGE_MAX_PLANES
           && header.palette_count <= 1;
}

u32 table_length(const sImageHeader& header, u32 level)
{
    return header.flags & IMAGE_RAW_LEVELS ? 1 : header.height >> level;
}

bool seek_entry(sStream& stream, const sImageFile& image, u32 level, u32 entry)
{
    return level < image.offsets.size() && entry < image.offsets[level].size()
           && image_seek(stream, image.offsets[level][entry]) == ImageStatus::Ok;
}

std::vector<u32> planes_of(ImageCode code)
{
    switch (code) {
    case ImageCode::Indexed8:
    case ImageCode::Height: return {8};
    case ImageCode::MaskedIndexed8: return {8, 1};
    case ImageCode::Rgb: return {8, 8, 8};
    case ImageCode::MaskedRgb: return {8, 8, 8, 1};
    case ImageCode::Rgba: return {8, 8, 8, 1, 8};
    default: return {};
    }
}

}  // namespace

ImageStatus image_read_header(sStream& stream, sImageHeader& header)
{
    std::array<std::byte, IMAGE_HEADER_SIZE> bytes;
    if (!stream.read_exact(bytes))
        return outcome(false);
    ByteReader in(bytes);
    if (in.read<u32>() != IMAGE_VERSION)
        return image_status = ImageStatus::BadVersion;
    header = {in.read<u32>(), in.read<u32>(), in.read<u32>(), in.read<ImageCode>(), in.read<u32>(), in.read<u32>()};
    in.take(IMAGE_HEADER_GAP);
    header.alternative_code = in.read<ImageCode>();
    header.has_alternative_levels = in.read<u32>() != 0;
    return outcome(within_bounds(header));
}

ImageStatus image_read_planes(sStream& stream, sImageFile& image)
{
    image.plane_bits.resize(image.header.plane_count);
    return outcome(std::all_of(image.plane_bits.begin(), image.plane_bits.end(), [&](u32& bits) {
        u32 record[IMAGE_PLANE_RECORD_SIZE / sizeof(u32)] = {};
        const bool read = read_words(stream, record);
        bits = record[0];
        return read;
    }));
}

ImageStatus image_read_palettes(sStream& stream, sImageFile& image)
{
    image.palettes.resize(image.header.palette_count);
    return outcome(std::all_of(image.palettes.begin(), image.palettes.end(), [&](sImagePalette& palette) {
        u32 record[IMAGE_PALETTE_RECORD_SIZE / sizeof(u32)] = {};
        const bool read = read_words(stream, record);
        palette = {record[0], record[1], static_cast<ImagePaletteKind>(record[2])};
        return read;
    }));
}

ImageStatus image_read_palette_data(sStream& stream, sImageFile& image)
{
    return outcome(std::all_of(image.palettes.begin(), image.palettes.end(), [&](sImagePalette& palette) {
        const u64 size = u64{palette.entry_count} * palette.entry_size;
        palette.data.resize(std::min<u64>(size, IMAGE_MAX_PALETTE_BYTES));
        return read_into(stream, palette.data, size);
    }));
}

ImageStatus image_read_level_tables(sStream& stream, sImageFile& image)
{
    image.offsets.clear();
    for (u32 level = 0; level < image.header.level_count(); ++level) {
        if (!read_words(stream, image.offsets.emplace_back(table_length(image.header, level))))
            return outcome(false);
    }
    return outcome(true);
}

ImageStatus image_skip_level_tables(sStream& stream, const sImageFile& image)
{
    u32 entries = 0;
    for (u32 level = 0; level < image.header.level_count(); ++level)
        entries += table_length(image.header, level);
    return outcome(stream.skip(entries * sizeof(u32)));
}

ImageStatus image_read_description(sStream& stream, sImageFile& image)
{
    image_read_header(stream, image.header);
    for (const auto step : {image_read_planes, image_read_palettes, image_read_palette_data, image_read_level_tables}) {
        if (image_status == ImageStatus::Ok)
            step(stream, image);
    }
    return image_status;
}

bool image_planes_match(const sImageFile& image, ImageCode code)
{
    return !image.plane_bits.empty() && image.plane_bits == planes_of(code);
}

ImageStatus image_read_row(sStream& stream, const sImageFile& image, u32 level, u32 row, std::span<u8> buffer)
{
    if (!seek_entry(stream, image, level, row))
        return outcome(false);
    return image_read_plane_row(stream, image, level, 0, buffer);
}

ImageStatus image_read_plane_row(sStream& stream, const sImageFile& image, u32 level, u32 plane, std::span<u8> buffer)
{
    return outcome(level < image.header.level_count() && plane < image.plane_bits.size()
                   && read_into(stream, buffer, image_row_bytes(image.header.width >> level, image.plane_bits[plane])));
}

ImageStatus image_read_level_block(sStream& stream, const sImageFile& image, u32 level, std::span<u8> buffer)
{
    u32 size[1];
    return outcome(seek_entry(stream, image, level, 0) && read_words(stream, size)
                   && read_into(stream, buffer, size[0]));
}

ImageStatus image_seek(sStream& stream, u32 offset)
{
    return outcome(stream.seek(offset).has_value());
}
