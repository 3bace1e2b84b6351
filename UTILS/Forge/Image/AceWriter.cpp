// A picture as the bytes of an image file (".ace").
#include "UTILS/Forge/Image/AceWriter.h"

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/Render/Textures/ImageFormat.h"
#include "UTILS/Forge/Image/Mips.h"

namespace {

enum class Plane { Red, Green, Blue, Mask, Alpha, Index };

constexpr Plane PLANES[] = {Plane::Red, Plane::Green, Plane::Blue, Plane::Mask, Plane::Alpha};

constexpr Plane INDEX_PLANE[] = {Plane::Index};

struct sLayout {
    ImageCode code;
    std::span<const Plane> planes;
};

sLayout layout_for(AceAlpha alpha)
{
    if (alpha == AceAlpha::None)
        return {ImageCode::Rgb, std::span(PLANES).first(3)};
    if (alpha == AceAlpha::CutOut)
        return {ImageCode::MaskedRgb, std::span(PLANES).first(4)};
    return {ImageCode::Rgba, PLANES};
}

Image finished_level(Image level, const sAceOptions& options)
{
    if (options.alpha != AceAlpha::None && options.bleed)
        image_bleed(level);
    if (options.dither)
        image_dither(level, options.alpha == AceAlpha::Blended);
    return level;
}

std::vector<Image> make_levels(Image image, const sAceOptions& options)
{
    if (options.alpha == AceAlpha::None) {
        for (Rgba& pixel : image.pixels())
            pixel.a = 1;
    }
    const float coverage = image_coverage(image);
    std::vector<Image> levels{finished_level(image, options)};
    while (options.mips && image.width() > 1) {
        Image level = image = image_halved(image);
        if (options.alpha == AceAlpha::CutOut)
            image_match_coverage(level, coverage);
        levels.push_back(finished_level(std::move(level), options));
    }
    return levels;
}

void pad_to(ByteWriter& out, size_t size)
{
    out.append(std::vector<std::byte>(size - out.size()));
}

void write_header(ByteWriter& out, int width, int height, const sLayout& layout, bool mips)
{
    out.write<u32>(IMAGE_VERSION);
    out.write<u32>(mips ? IMAGE_HAS_MIPS : 0);
    out.write<i32>(width);
    out.write<i32>(height);
    out.write<ImageCode>(layout.code);
    out.write<u32>(static_cast<u32>(layout.planes.size()));
    out.write<u32>(layout.planes.front() == Plane::Index ? 1 : 0);  // palettes
    pad_to(out, IMAGE_HEADER_SIZE);
    for (const Plane plane : layout.planes) {
        const size_t end = out.size() + IMAGE_PLANE_RECORD_SIZE;
        out.write<u32>(plane == Plane::Mask ? 1 : 8);
        pad_to(out, end);
    }
}

void write_palette(ByteWriter& out, std::span<const Colour> palette)
{
    constexpr u32 ENTRY_SIZE = 3;
    out.write<u32>(static_cast<u32>(palette.size()));
    out.write<u32>(ENTRY_SIZE);
    out.write<ImagePaletteKind>(ImagePaletteKind::Rgb);
    for (const Colour colour : palette) {
        for (const auto channel : {colour_red, colour_green, colour_blue})
            out.write<u8>(channel(colour));
    }
}

std::vector<u8> mask_row(std::span<const Rgba> row)
{
    std::vector<u8> bits(image_row_bytes(static_cast<u32>(row.size()), 1));
    for (size_t x = 0; x < std::min(row.size(), bits.size() * 8); ++x) {
        if (row[x].a >= CUT_OUT_THRESHOLD)
            bits[x / 8] |= static_cast<u8>(0x80 >> x % 8);
    }
    return bits;
}

std::vector<u8> plane_row(std::span<const Rgba> row, Plane plane)
{
    if (plane == Plane::Mask)
        return mask_row(row);
    const auto channel = plane == Plane::Red     ? colour_red
                         : plane == Plane::Green ? colour_green
                         : plane == Plane::Blue  ? colour_blue
                                                 : colour_alpha;
    std::vector<u8> bytes(row.size());
    std::transform(row.begin(), row.end(), bytes.begin(), [&](Rgba pixel) { return channel(rgba_to_colour(pixel)); });
    return bytes;
}

// The last levels of a wide picture have no rows in the file.
std::vector<std::span<const Rgba>> rows_of(const std::vector<Image>& levels)
{
    std::vector<std::span<const Rgba>> rows;
    for (size_t level = 0; level < levels.size(); ++level) {
        for (int y = 0; y < levels[0].height() >> level; ++y)
            rows.emplace_back(&levels[level].at(0, y), levels[level].width());
    }
    return rows;
}

}  // namespace

std::string ace_encode(const Image& image, sAceOptions options)
{
    const sLayout layout = layout_for(options.alpha);
    const std::vector<Image> levels = make_levels(image, options);
    const auto rows = rows_of(levels);

    ByteWriter file, data;
    write_header(file, image.width(), image.height(), layout, options.mips);
    const size_t data_start = file.size() + rows.size() * sizeof(u32);
    for (const auto row : rows) {
        file.write<u32>(static_cast<u32>(data_start + data.size()));
        for (const Plane plane : layout.planes) {
            const std::vector<u8> bytes = plane_row(row, plane);
            data.append(std::as_bytes(std::span(bytes)));
        }
    }
    file.append(data.bytes());
    return std::string(text_of(file.bytes()));
}

std::string ace_encode(const sIndexedImage& image)
{
    ByteWriter head;
    write_header(head, image.side, image.side, {ImageCode::Indexed8, INDEX_PLANE}, true);
    write_palette(head, image.palette);
    size_t offset = head.size() + (2 * image.side - 1) * sizeof(u32);
    for (int side = image.side; side > 0; side /= 2) {
        for (int row = 0; row < side; ++row, offset += side)
            head.write<u32>(static_cast<u32>(offset));
    }
    std::string file(text_of(head.bytes()));
    file.reserve(offset);
    for (const std::vector<u8>& level : image.levels)
        file += text_of(std::as_bytes(std::span(level)));
    return file;
}
