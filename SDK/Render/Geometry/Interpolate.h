// What a vertex carries, part of the way along an edge.
#pragma once

#include "SDK/GEN/Base/Colour.h"
#include "SDK/GEN/Maths/Vector.h"

constexpr Vec2 uv_lerp(Vec2 from, Vec2 to, float fraction)
{
    return from + (to - from) * fraction;
}

// Each byte by itself, rounding down.
inline Colour clip_colour_lerp(Colour from, Colour to, float fraction)
{
    constexpr int FRACTION_BITS = 23;
    const i64 fixed = round_to_int(fraction * (1 << FRACTION_BITS));
    const auto channel = [&](u8 (*of)(Colour)) {
        return static_cast<u8>(of(from) + ((of(to) - of(from)) * fixed >> FRACTION_BITS));
    };
    return colour_pack(channel(colour_red), channel(colour_green), channel(colour_blue), channel(colour_alpha));
}
