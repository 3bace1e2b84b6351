// Decoding block-compressed images, which the device cannot show as they are.
#include "SDK/Render/Textures/Dxt.h"

#include "SDK/GEN/Base/Bytes.h"

namespace {

constexpr size_t ALPHA_PART_SIZE = 8;

template <class Number>
Number number_at(const u8* bytes)
{
    return load_number<Number>(reinterpret_cast<const std::byte*>(bytes));
}

// By repeating the top bits, as the encoders assume.
Colour widen(u16 pixel)
{
    const u32 red = pixel >> 11, green = pixel >> 5 & 0x3F, blue = pixel & 0x1F;
    return colour_pack(static_cast<u8>(red << 3 | red >> 2), static_cast<u8>(green << 2 | green >> 4),
                       static_cast<u8>(blue << 3 | blue >> 2));
}

u8 between(u32 from, u32 to, u32 step, u32 steps)
{
    return static_cast<u8>((from * (steps - step) + to * step) / steps);
}

Colour colour_between(Colour from, Colour to, u32 step, u32 steps)
{
    const auto channel = [&](auto of) { return between(of(from), of(to), step, steps); };
    return colour_pack(channel(colour_red), channel(colour_green), channel(colour_blue));
}

std::array<Colour, 4> block_colours(const u8* part, bool may_be_masked)
{
    const u16 first = number_at<u16>(part), second = number_at<u16>(part + sizeof(u16));
    const Colour a = widen(first), b = widen(second);
    if (may_be_masked && first <= second)
        return {a, b, colour_between(a, b, 1, 2), 0};
    return {a, b, colour_between(a, b, 1, 3), colour_between(a, b, 2, 3)};
}

u8 explicit_alpha(const u8* part, u32 pixel)
{
    return static_cast<u8>((number_at<u64>(part) >> 4 * pixel & 0xF) * 0x11);
}

// Two ends, then three bits for each pixel.
u8 interpolated_alpha(const u8* part, u32 pixel)
{
    constexpr u32 CLEAR = 6, SOLID = 7;  // when the ends are in rising order
    const u32 choice = number_at<u64>(part) >> (16 + 3 * pixel) & 0x7;
    if (choice < 2)
        return part[choice];
    if (part[0] > part[1])
        return between(part[0], part[1], choice - 1, 7);
    return choice == CLEAR ? 0 : choice == SOLID ? 0xFF : between(part[0], part[1], choice - 1, 5);
}

}  // namespace

std::array<Colour, DXT_BLOCK_SIDE> dxt_decode_row(ImageCode code, const u8* block, u32 row)
{
    const bool has_alpha_part = code != ImageCode::Dxt1;
    const u8* colour_part = has_alpha_part ? block + ALPHA_PART_SIZE : block;
    const std::array<Colour, 4> colours = block_colours(colour_part, !has_alpha_part);
    const u8 choices = colour_part[2 * sizeof(u16) + row];
    const auto alpha = code <= ImageCode::Dxt3 ? explicit_alpha : interpolated_alpha;

    std::array<Colour, DXT_BLOCK_SIDE> pixels;
    for (u32 x = 0; x < DXT_BLOCK_SIDE; ++x) {
        pixels[x] = colours[choices >> 2 * x & 0x3];
        if (has_alpha_part)
            pixels[x] = colour_with_alpha(pixels[x], alpha(block, row * DXT_BLOCK_SIDE + x));
    }
    return pixels;
}
