// Colours as lighting reckons with them: floats, in which 1 is full strength.
#pragma once

#include "SDK/GEN/Base/Colour.h"
#include "SDK/GEN/Maths/Scalar.h"

// Lighting leaves alpha alone: sums and products keep that of their left side.
struct sLightColour {
    float alpha, red, green, blue;

    friend constexpr bool operator==(const sLightColour&, const sLightColour&) = default;
    friend constexpr sLightColour operator+(const sLightColour& a, const sLightColour& b)
    {
        return {a.alpha, a.red + b.red, a.green + b.green, a.blue + b.blue};
    }
    friend constexpr sLightColour operator*(const sLightColour& a, const sLightColour& b)
    {
        return {a.alpha, a.red * b.red, a.green * b.green, a.blue * b.blue};
    }
    friend constexpr sLightColour operator*(const sLightColour& c, float s) { return c * sLightColour{1.0f, s, s, s}; }
    constexpr sLightColour& operator+=(const sLightColour& c) { return *this = *this + c; }
};

constexpr sLightColour LIGHT_COLOUR_WHITE = {1.0f, 1.0f, 1.0f, 1.0f};

constexpr sLightColour colour_unpack(Colour colour)
{
    constexpr float STEP = 1.0f / 255.0f;
    return {colour_alpha(colour) * STEP, colour_red(colour) * STEP, colour_green(colour) * STEP,
            colour_blue(colour) * STEP};
}

// Red, green and blue are clamped; the alpha byte is given.
inline Colour colour_pack(const sLightColour& colour, u8 alpha)
{
    return colour_pack(unit_to_byte(colour.red), unit_to_byte(colour.green), unit_to_byte(colour.blue), alpha);
}
