// Image files (".ace") of any code, put together by hand.
#pragma once

#include <string>
#include <vector>

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Streams/Stream.h"
#include "SDK/Render/Textures/ImageFormat.h"

using Bytes = std::vector<u8>;

struct sTestImage {
    ImageCode code;
    u32 width, height;
    std::vector<u32> planes;
    std::vector<Bytes> chunks;  // what the offsets point at: rows, or levels
    u32 flags = 0;
    Bytes palette = {};
    ImagePaletteKind palette_kind = ImagePaletteKind::Rgb;
    ImageCode alternative_code = {};

    std::string encode() const
    {
        constexpr size_t ALTERNATIVE_CODE_AT = 124;
        ByteWriter out;
        const auto words = [&](std::initializer_list<size_t> list) {
            for (const size_t word : list)
                out.write<u32>(static_cast<u32>(word));
        };
        const auto pad_to = [&](size_t size) { out.append(std::vector<std::byte>(size - out.size())); };
        words({IMAGE_VERSION, flags, width, height, static_cast<u32>(code), planes.size(), !palette.empty()});
        pad_to(ALTERNATIVE_CODE_AT);
        words({static_cast<u32>(alternative_code), !planes.empty()});
        pad_to(IMAGE_HEADER_SIZE);
        for (const u32 bits : planes)
            words({bits, 0, 0, 0});
        if (const size_t entry = palette_kind == ImagePaletteKind::Rgb ? 3 : 4; !palette.empty())
            words({palette.size() / entry, entry, static_cast<u32>(palette_kind)});
        out.append(std::as_bytes(std::span(palette)));

        size_t offset = out.size() + chunks.size() * sizeof(u32);
        for (const Bytes& chunk : chunks)
            words({std::exchange(offset, offset + chunk.size())});
        for (const Bytes& chunk : chunks)
            out.append(std::as_bytes(std::span(chunk)));
        return std::string(text_of(out.bytes()));
    }

    bool write(std::string_view name) const { return stream_write_file(name, bytes_of(encode())); }
};

inline Bytes raw_level(Bytes data)
{
    data.insert(data.begin(), sizeof(u32), 0);
    store_number<u32>(reinterpret_cast<std::byte*>(data.data()), static_cast<u32>(data.size() - sizeof(u32)));
    return data;
}

// Two pixels side by side, of which the masked codes hide the second.
inline sTestImage two_pixel_image(ImageCode code)
{
    const Bytes palette = {0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF};
    switch (code) {
    case ImageCode::Indexed8: return {code, 2, 1, {8}, {{1, 2}}, 0, palette};
    case ImageCode::MaskedIndexed8: return {code, 2, 1, {8, 1}, {{1, 2, 0x80}}, 0, palette};
    case ImageCode::Height: return {code, 2, 1, {8}, {{9, 4}}};
    case ImageCode::Rgb: return {code, 2, 1, {8, 8, 8}, {{0xFF, 0, 0, 0xFF, 0, 0}}};
    case ImageCode::MaskedRgb: return {code, 2, 1, {8, 8, 8, 1}, {{0xFF, 0, 0, 0xFF, 0, 0, 0x80}}};
    default: return {code, 2, 1, {8, 8, 8, 1, 8}, {{0xFF, 0, 0, 0xFF, 0, 0, 0x80, 0xFF, 0x44}}};
    }
}

// Red is 64 times the level, green 16 times x and blue 16 times y.
inline sTestImage mip_image(u32 width, u32 height)
{
    sTestImage image = {ImageCode::Rgb, width, height, {8, 8, 8}, {}, IMAGE_HAS_MIPS};
    for (u32 level = 0; level < image_chain_length(width); ++level) {
        for (u32 y = 0; y < height >> level; ++y) {
            Bytes& row = image.chunks.emplace_back(width >> level, static_cast<u8>(64 * level));
            for (u32 x = 0; x < width >> level; ++x)
                row.push_back(static_cast<u8>(16 * x));
            row.insert(row.end(), width >> level, static_cast<u8>(16 * y));
        }
    }
    return image;
}

// 4 by 4: a red block, then a green and a blue level in rows.
inline sTestImage dxt_chain_image()
{
    const Bytes green_row = {0, 0, 0xFF, 0xFF, 0, 0};
    Bytes small_levels = green_row;
    small_levels.insert(small_levels.end(), green_row.begin(), green_row.end());
    small_levels.insert(small_levels.end(), {0, 0, 0xFF});
    return {.code = ImageCode::Dxt1,
            .width = 4,
            .height = 4,
            .planes = {8, 8, 8},
            .chunks = {raw_level({0, 0xF8, 0, 0, 0, 0, 0, 0}), small_levels, {}},
            .flags = IMAGE_HAS_MIPS | IMAGE_RAW_LEVELS,
            .alternative_code = ImageCode::Rgb};
}
