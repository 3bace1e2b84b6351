// Preparing a picture for the way that the device samples it.
#include "UTILS/Forge/Image/Mips.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr float NEARLY_INVISIBLE = 1.0f / 512;

// Light adds up roughly as the square of what the screen is sent.
Rgba to_light(Rgba c)
{
    return rgba_premultiplied({c.r * c.r, c.g * c.g, c.b * c.b, c.a});
}

Rgba from_light(Rgba light)
{
    const Rgba c = rgba_unmultiplied(light);
    return {std::sqrt(c.r), std::sqrt(c.g), std::sqrt(c.b), c.a};
}

// A 4 by 4 ordered pattern of 0 to 1.
float dither_threshold(int x, int y)
{
    constexpr int ORDER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (ORDER[y % 4][x % 4] + 0.5f) / 16;
}

float quantise(float channel, int bits, float threshold)
{
    const auto steps = static_cast<float>((1 << bits) - 1);
    return std::floor(std::clamp(channel, 0.0f, 1.0f) * steps + threshold) / steps;
}

}  // namespace

Image image_halved(const Image& image)
{
    return image_generate(std::max(1, image.width() / 2), std::max(1, image.height() / 2), [&](int x, int y) {
        const auto light = [&](int dx, int dy) { return to_light(image.at(2 * x + dx, 2 * y + dy, Edge::Clamp)); };
        return from_light((light(0, 0) + light(1, 0) + light(0, 1) + light(1, 1)) * 0.25f);
    });
}

void image_bleed(Image& image)
{
    const auto invisible = [](const Rgba& pixel) { return pixel.a < NEARLY_INVISIBLE; };
    if (image.pixels().size() <= 1 || std::none_of(image.pixels().begin(), image.pixels().end(), invisible))
        return;
    Image smaller = image_halved(image);
    for (Rgba& pixel : smaller.pixels())
        pixel.a = pixel.a > 0 ? 1.0f : 0.0f;
    image_bleed(smaller);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgba& near = smaller.at(x / 2, y / 2, Edge::Clamp);
            if (Rgba& pixel = image.at(x, y); invisible(pixel))
                pixel = {near.r, near.g, near.b, pixel.a};
        }
    }
}

float image_coverage(const Image& image)
{
    const auto pixels = image.pixels();
    const auto kept = std::count_if(pixels.begin(), pixels.end(), [](Rgba p) { return p.a >= CUT_OUT_THRESHOLD; });
    return static_cast<float>(kept) / static_cast<float>(pixels.size());
}

void image_match_coverage(Image& image, float coverage)
{
    std::vector<float> alphas;
    for (const Rgba& pixel : image.pixels())
        alphas.push_back(pixel.a);
    std::sort(alphas.begin(), alphas.end(), std::greater());
    const auto kept = static_cast<size_t>(std::lround(coverage * static_cast<float>(alphas.size())));
    if (kept == 0 || alphas[kept - 1] < NEARLY_INVISIBLE)
        return;
    const float faintest_kept = alphas[kept - 1];
    for (Rgba& pixel : image.pixels())
        pixel.a = std::min(1.0f, pixel.a / faintest_kept * CUT_OUT_THRESHOLD);
}

void image_dither(Image& image, bool with_alpha)
{
    const int red_blue_bits = with_alpha ? 4 : 5;
    const int green_bits = with_alpha ? 4 : 6;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const float threshold = dither_threshold(x, y);
            Rgba& p = image.at(x, y);
            p = {quantise(p.r, red_blue_bits, threshold), quantise(p.g, green_bits, threshold),
                 quantise(p.b, red_blue_bits, threshold), with_alpha ? quantise(p.a, 4, threshold) : p.a};
        }
    }
}
