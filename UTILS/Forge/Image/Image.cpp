// A picture while Forge works on it: channels of 0 to 1 as the screen shows them, not multiplied by alpha.
#include "UTILS/Forge/Image/Image.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float BYTE_MAX = 255.0f;

u8 to_byte(float channel)
{
    return static_cast<u8>(std::clamp(channel, 0.0f, 1.0f) * BYTE_MAX + 0.5f);
}

int bring_inside(int index, int size, Edge edge)
{
    if (index >= 0 && index < size)
        return index;
    return edge == Edge::Wrap ? (index % size + size) % size : std::clamp(index, 0, size - 1);
}

}  // namespace

Rgba rgba_from_colour(Colour colour)
{
    return {colour_red(colour) / BYTE_MAX, colour_green(colour) / BYTE_MAX, colour_blue(colour) / BYTE_MAX,
            colour_alpha(colour) / BYTE_MAX};
}

Colour rgba_to_colour(Rgba colour)
{
    return colour_pack(to_byte(colour.r), to_byte(colour.g), to_byte(colour.b), to_byte(colour.a));
}

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill)
{
}

const Rgba& Image::at(int x, int y, Edge edge) const
{
    return at(bring_inside(x, width_, edge), bring_inside(y, height_, edge));
}

Rgba Image::sample(float x, float y, Edge edge) const
{
    const float left = std::floor(x - 0.5f);
    const float top = std::floor(y - 0.5f);
    const auto row = [&](int down) {
        const auto pixel = [&](int right) {
            return rgba_premultiplied(at(static_cast<int>(left) + right, static_cast<int>(top) + down, edge));
        };
        return rgba_mix(pixel(0), pixel(1), x - 0.5f - left);
    };
    return rgba_unmultiplied(rgba_mix(row(0), row(1), y - 0.5f - top));
}
