// Blending colours, and going between red, green and blue and hue, saturation and value.
#include "Source/View/Colours.h"

#include <algorithm>

namespace {

constexpr int SEXTANTS = 6;
constexpr float SEXTANT = TWO_PI / SEXTANTS;

}  // namespace

Colour colour_lerp(Colour a, Colour b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const auto blend = [&](u8 (*channel)(Colour)) {
        return static_cast<u8>(round_to_int(channel(a) * (1.0f - t) + channel(b) * t));
    };
    return colour_pack(blend(colour_red), blend(colour_green), blend(colour_blue), blend(colour_alpha));
}

sHsvColour colour_rgb_to_hsv(const sLightColour& colour)
{
    const auto [alpha, red, green, blue] = colour;
    const float value = std::max({red, green, blue});
    const float delta = value - std::min({red, green, blue});
    if (value <= 0.0f || delta <= 0.0f)
        return {alpha, 0.0f, 0.0f, value};
    const float sextants = red == value     ? (green - blue) / delta
                           : green == value ? 2.0f + (blue - red) / delta
                                            : 4.0f + (red - green) / delta;
    return {alpha, (sextants < 0.0f ? sextants + SEXTANTS : sextants) * SEXTANT, delta / value, value};
}

sLightColour colour_hsv_to_rgb(const sHsvColour& colour)
{
    const auto [alpha, hue, saturation, value] = colour;
    const float sextant = std::floor(hue / SEXTANT);
    const float fraction = hue / SEXTANT - sextant;
    const float least = value * (1.0f - saturation);
    const float falling = value * (1.0f - fraction * saturation);
    const float rising = value * (1.0f - (1.0f - fraction) * saturation);
    switch ((round_to_int(sextant) % SEXTANTS + SEXTANTS) % SEXTANTS) {
    case 0: return {alpha, value, rising, least};
    case 1: return {alpha, falling, value, least};
    case 2: return {alpha, least, value, rising};
    case 3: return {alpha, least, falling, value};
    case 4: return {alpha, rising, least, value};
    default: return {alpha, value, least, falling};
    }
}
