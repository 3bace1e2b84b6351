// A picture while Forge works on it: channels of 0 to 1 as the screen shows them, not multiplied by alpha.
#pragma once

#include <span>
#include <vector>

#include "SDK/GEN/Base/Colour.h"

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba operator+(Rgba x, Rgba y)
{
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}

constexpr Rgba operator*(Rgba x, float factor)
{
    return {x.r * factor, x.g * factor, x.b * factor, x.a * factor};
}

constexpr Rgba rgba_mix(Rgba from, Rgba to, float share)
{
    return from * (1 - share) + to * share;
}

// Lighter or darker, with the same alpha.
constexpr Rgba rgba_shade(Rgba colour, float factor)
{
    return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
}

// Colours that differ in alpha are averaged in this form, so that what cannot be seen adds nothing.
constexpr Rgba rgba_premultiplied(Rgba colour)
{
    return rgba_shade(colour, colour.a);
}

constexpr Rgba rgba_unmultiplied(Rgba colour)
{
    constexpr float INVISIBLE = 1e-6f;
    return colour.a > INVISIBLE ? rgba_shade(colour, 1 / colour.a) : Rgba{};
}

constexpr float rgba_brightness(Rgba colour)
{
    return 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
}

Rgba rgba_from_colour(Colour colour);
Colour rgba_to_colour(Rgba colour);

// What lies beyond a picture's edge: the edge itself, or the opposite side.
enum class Edge { Clamp, Wrap };

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});

    int width() const { return width_; }
    int height() const { return height_; }

    Rgba& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Rgba& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Rgba& at(int x, int y, Edge edge) const;

    // Between pixels; the first one's centre is at 0.5, 0.5.
    Rgba sample(float x, float y, Edge edge) const;

    std::span<Rgba> pixels() { return pixels_; }
    std::span<const Rgba> pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

// Makes each pixel with `pixel(x, y)`.
template <class Function>
Image image_generate(int width, int height, Function pixel)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.at(x, y) = pixel(x, y);
    }
    return image;
}
