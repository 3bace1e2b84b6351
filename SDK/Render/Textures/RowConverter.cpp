// Turning one row of an image file's planes into the pixels of a surface.
#include "SDK/Render/Textures/RowConverter.h"

#include <cstring>

#include "SDK/Render/Textures/TextureLoad.h"

namespace {

bool can_convert(ImageCode code, PixelId id)
{
    switch (id) {
    case PixelId::Palette8: return image_code_is_indexed(code);
    case PixelId::Bump: return code == ImageCode::Height;
    case PixelId::X1R5G5B5:
    case PixelId::R5G6B5:
    case PixelId::A1R5G5B5:
    case PixelId::A4R4G4B4:
    case PixelId::X8R8G8B8:
    case PixelId::A8R8G8B8: return image_code_is_indexed(code) || image_code_is_rgb(code);
    default: return false;
    }
}

ImageCode planes_to_read(ImageCode code, const sPixelFormat& format, u32 load_flags)
{
    if (format.kind == PixelKind::OneBitAlpha && (load_flags & TEXLOAD_IGNORE_MASK))
        return image_code_is_indexed(code) ? ImageCode::Indexed8 : ImageCode::Rgb;
    if (format.kind == PixelKind::Alpha)
        return image_code_is_rgb(code) && (load_flags & TEXLOAD_IGNORE_ALPHA) ? ImageCode::Rgb : code;
    // A colour key needs its masked pixels to be 0 at any depth.
    const bool keeps_hidden_colours = format.id == PixelId::X8R8G8B8 && !(load_flags & TEXLOAD_COLOUR_KEY);
    if (code == ImageCode::Rgba)
        return keeps_hidden_colours ? ImageCode::Rgb : ImageCode::MaskedRgb;
    return code;
}

bool mask_bit(const Plane& mask, i32 x)
{
    return mask[x / 8] & 0x80 >> x % 8;
}

template <class Pixel, class Source>
void store_pixels(u8* row, i32 first, i32 end, Source pixel_at)
{
    for (i32 x = first; x < end; ++x, row += sizeof(Pixel)) {
        const auto pixel = static_cast<Pixel>(pixel_at(x));
        std::memcpy(row, &pixel, sizeof(Pixel));
    }
}

template <class Pixel>
void convert_colours(const sRowConverter& converter, const Planes& planes, u8* row, i32 first, i32 end)
{
    const auto store = [&](auto colour_at) {
        store_pixels<Pixel>(row, first, end, [&](i32 x) { return converter.format->pack(colour_at(x)); });
    };
    const auto indexed = [&](i32 x) { return converter.palette[planes[PLANE_INDEX][x]]; };
    const auto rgb = [&](i32 x) {
        return colour_pack(planes[PLANE_RED][x], planes[PLANE_GREEN][x], planes[PLANE_BLUE][x]);
    };
    const Colour kept_when_masked = converter.format->has_alpha() ? COLOUR_RGB_MASK : 0;
    switch (converter.reads) {
    case ImageCode::Indexed8: return store(indexed);
    case ImageCode::MaskedIndexed8:
        return store([&](i32 x) { return mask_bit(planes[PLANE_INDEX_MASK], x) ? indexed(x) : 0; });
    case ImageCode::MaskedRgb:
        return store([&](i32 x) { return mask_bit(planes[PLANE_MASK], x) ? rgb(x) : rgb(x) & kept_when_masked; });
    case ImageCode::Rgba: return store([&](i32 x) { return colour_with_alpha(rgb(x), planes[PLANE_ALPHA][x]); });
    default: return store(rgb);
    }
}

void convert_indices(const sRowConverter& converter, const Planes& planes, u8* row, i32 first, i32 end)
{
    const bool masked = converter.reads == ImageCode::MaskedIndexed8;
    store_pixels<u8>(row, first, end, [&](i32 x) {
        return masked && !mask_bit(planes[PLANE_INDEX_MASK], x) ? 0 : planes[PLANE_INDEX][x];
    });
}

void convert_heights(const Plane& heights, u8* row, i32 first, i32 end)
{
    for (i32 x = first; x < end; ++x) {
        *row++ = static_cast<u8>(heights[x] - heights[std::min(x + 1, end - 1)]);
        *row++ = heights[x];
    }
}

}  // namespace

std::optional<sRowConverter> pixconv_choose(ImageCode code, const sPixelFormat& format, u32 load_flags)
{
    if (!can_convert(code, format.id))
        return fail(ERR_TEXTURE_BAD_FORMAT);
    return sRowConverter{planes_to_read(code, format, load_flags), &format, {}};
}

void pixconv_row(const sRowConverter& converter, const Planes& planes, u8* row, i32 first, i32 end)
{
    if (converter.format->kind == PixelKind::Paletted)
        convert_indices(converter, planes, row, first, end);
    else if (converter.format->kind == PixelKind::Bump)
        convert_heights(planes[0], row, first, end);
    else if (converter.format->bits == 16)
        convert_colours<u16>(converter, planes, row, first, end);
    else
        convert_colours<u32>(converter, planes, row, first, end);
}

void pixconv_finish_bump_row(u8* row, const u8* next_row, i32 width)
{
    for (i32 at = 1; at < 2 * width; at += 2)
        row[at] = next_row ? static_cast<u8>(row[at] - next_row[at]) : 0;
}
