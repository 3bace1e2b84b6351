// Putting paint on a picture.
#include "UTILS/Forge/Image/Painting.h"

#include <algorithm>

#include "UTILS/Forge/Image/Raster.h"

namespace {

constexpr float NO_COVERAGE = 1e-4f;

Rgba clamped(Rgba c)
{
    const auto unit = [](float channel) { return std::clamp(channel, 0.0f, 1.0f); };
    return {unit(c.r), unit(c.g), unit(c.b), unit(c.a)};
}

float blend_channel(float under, float paint, Blend blend)
{
    switch (blend) {
    case Blend::Multiply: return under * paint;
    case Blend::Screen: return 1 - (1 - under) * (1 - paint);
    case Blend::Overlay: return under < 0.5f ? 2 * under * paint : 1 - 2 * (1 - under) * (1 - paint);
    default: return paint;
    }
}

void apply(Rgba& pixel, int x, int y, const sBrush& brush, float coverage)
{
    Rgba paint = rgba_shade(brush.paint({x + 0.5f, y + 0.5f}), brush.shade);
    paint.a *= brush.opacity * coverage;
    pixel = rgba_blend(pixel, clamped(paint), brush.blend);
}

}  // namespace

Rgba rgba_blend(Rgba under, Rgba paint, Blend blend)
{
    if (blend == Blend::Over)
        return rgba_unmultiplied(rgba_premultiplied(paint) + rgba_premultiplied(under) * (1 - paint.a));
    if (blend == Blend::Erase)
        return {under.r, under.g, under.b, under.a * (1 - paint.a)};
    if (blend == Blend::Add) {
        Rgba sum = rgba_premultiplied(paint) + rgba_premultiplied(under);
        sum.a = std::min(sum.a, 1.0f);
        return clamped(rgba_unmultiplied(sum));
    }
    const auto channel = [&](float u, float p) { return u + (blend_channel(u, p, blend) - u) * paint.a; };
    return {channel(under.r, paint.r), channel(under.g, paint.g), channel(under.b, paint.b), under.a};
}

Rgba ramp_colour(const Ramp& ramp, float position)
{
    const auto after =
        std::find_if(ramp.begin(), ramp.end(), [&](const sRampStop& s) { return s.position > position; });
    if (after == ramp.begin())
        return after->colour;
    const sRampStop& before = after[-1];
    if (after == ramp.end())
        return before.colour;
    const float share = (position - before.position) / (after->position - before.position);
    return rgba_unmultiplied(rgba_mix(rgba_premultiplied(before.colour), rgba_premultiplied(after->colour), share));
}

void paint_all(Image& image, const sBrush& brush)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            apply(image.at(x, y), x, y, brush, 1);
    }
}

void paint_outline(Image& image, const Outline& outline, const sBrush& brush, Edge edge)
{
    const int width = image.width(), height = image.height();
    const int margin = edge == Edge::Wrap ? 1 : 0;  // in pictures
    const sPixelArea limits = {-margin * width, -margin * height, (1 + margin) * width, (1 + margin) * height};
    raster_fill(outline, limits, [&](int y, int x, std::span<const float> row) {
        for (const float coverage : row) {
            if (coverage > NO_COVERAGE)
                apply(image.at((x + width) % width, (y + height) % height), x, y, brush, coverage);
            ++x;
        }
    });
}

void paint_layer(Image& image, const Image& layer, Blend blend, float opacity)
{
    for (size_t i = 0; i < image.pixels().size(); ++i) {
        Rgba paint = layer.pixels()[i];
        paint.a *= opacity;
        if (paint.a > 0)
            image.pixels()[i] = rgba_blend(image.pixels()[i], clamped(paint), blend);
    }
}
