// Colours as they cross the engine: one word, 0xAARRGGBB.
#pragma once

#include "Platform/Types.h"

using Colour = u32;

constexpr Colour COLOUR_BLACK = 0xFF000000;
constexpr Colour COLOUR_WHITE = 0xFFFFFFFF;
constexpr Colour COLOUR_ALPHA_MASK = 0xFF000000;
constexpr Colour COLOUR_RGB_MASK = 0x00FFFFFF;

constexpr Colour colour_pack(u8 red, u8 green, u8 blue, u8 alpha = 255)
{
    return u32{alpha} << 24 | u32{red} << 16 | u32{green} << 8 | blue;
}

constexpr u8 colour_alpha(Colour colour)
{
    return static_cast<u8>(colour >> 24);
}

constexpr u8 colour_red(Colour colour)
{
    return static_cast<u8>(colour >> 16);
}

constexpr u8 colour_green(Colour colour)
{
    return static_cast<u8>(colour >> 8);
}

constexpr u8 colour_blue(Colour colour)
{
    return static_cast<u8>(colour);
}

constexpr Colour colour_with_alpha(Colour colour, u8 alpha)
{
    return u32{alpha} << 24 | (colour & COLOUR_RGB_MASK);
}
