// Changes to a whole picture.
#include "UTILS/Forge/Image/Filters.h"

#include <algorithm>

namespace {

// Three boxes in a row come close to a bell.
constexpr int BLUR_PASSES = 3;

// Blurs along the rows and answers the picture transposed, so that a second call blurs the columns.
Image blur_rows_and_transpose(Image image, float radius, Edge edge)
{
    const float reach = radius / 2;
    const int whole = static_cast<int>(reach);
    const float fraction = reach - whole;
    std::vector<Rgba> row(image.width());
    for (int y = 0; y < image.height() && radius > 0; ++y) {
        for (int pass = 0; pass < BLUR_PASSES; ++pass) {
            Rgba sum;
            for (int x = -whole; x <= whole; ++x)
                sum = sum + image.at(x, y, edge);
            for (int x = 0; x < image.width(); ++x) {
                const Rgba next = image.at(x + whole + 1, y, edge);
                row[x] = (sum + (image.at(x - whole - 1, y, edge) + next) * fraction) * (1 / (2 * reach + 1));
                sum = sum + next + image.at(x - whole, y, edge) * -1;
            }
            std::copy(row.begin(), row.end(), &image.at(0, y));
        }
    }
    return image_generate(image.height(), image.width(), [&](int x, int y) { return image.at(y, x); });
}

// The running sums leave a little rounding error where the result should be nothing.
Rgba without_residue(Rgba premultiplied)
{
    constexpr float RESIDUE = 1e-4f;
    const auto channel = [&](float value) { return std::clamp(value / premultiplied.a, 0.0f, 1.0f); };
    if (premultiplied.a < RESIDUE)
        return {};
    return {channel(premultiplied.r), channel(premultiplied.g), channel(premultiplied.b),
            std::min(premultiplied.a, 1.0f)};
}

float level_of(Rgba pixel)
{
    return rgba_brightness(pixel) * pixel.a;
}

Rgba lightened(Rgba colour, float factor)
{
    const auto channel = [&](float value) { return std::clamp(value * factor, 0.0f, 1.0f); };
    return {channel(colour.r), channel(colour.g), channel(colour.b), colour.a};
}

}  // namespace

void image_blur(Image& image, Vec2 radius, Edge edge)
{
    std::transform(image.pixels().begin(), image.pixels().end(), image.pixels().begin(), rgba_premultiplied);
    image = blur_rows_and_transpose(blur_rows_and_transpose(std::move(image), radius.x, edge), radius.y, edge);
    std::transform(image.pixels().begin(), image.pixels().end(), image.pixels().begin(), without_residue);
}

void image_emboss(Image& image, const Image& heights, float depth, Edge edge)
{
    constexpr Vec2 LIGHT_SLANT = {0.5f, 0.7f};
    image = image_generate(image.width(), image.height(), [&](int x, int y) {
        const auto height = [&](int dx, int dy) { return level_of(heights.at(x + dx, y + dy, edge)) * depth; };
        const Vec2 rise = {(height(1, 0) - height(-1, 0)) / 2, (height(0, 1) - height(0, -1)) / 2};
        const float facing = 1 + rise.x * LIGHT_SLANT.x + rise.y * LIGHT_SLANT.y;
        return lightened(image.at(x, y), facing / std::sqrt(1 + rise.x * rise.x + rise.y * rise.y));
    });
}

void image_warp(Image& image, float distance, const sNoiseGrid& grid, int octaves, Edge edge)
{
    image = image_generate(image.width(), image.height(), [&](int x, int y) {
        const auto push = [&](u32 axis) {
            const float noise =
                noise_clouds((x + 0.5f) * grid.columns / image.width(), (y + 0.5f) * grid.rows / image.height(),
                             {grid.columns, grid.rows, 2 * grid.seed + axis}, octaves);
            return (2 * noise - 1) * distance;
        };
        return image.sample(x + 0.5f + push(0), y + 0.5f + push(1), edge);
    });
}

void image_mask(Image& image, const Image& mask)
{
    for (size_t i = 0; i < image.pixels().size(); ++i)
        image.pixels()[i].a *= level_of(mask.pixels()[i]);
}

void image_recolour(Image& image, const Ramp& ramp)
{
    for (Rgba& pixel : image.pixels()) {
        const float alpha = pixel.a;
        pixel = ramp_colour(ramp, rgba_brightness(pixel));
        pixel.a *= alpha;
    }
}

void image_shadow(Image& image, Vec2 offset, float radius, Rgba colour, Edge edge)
{
    Image shadow = image_generate(image.width(), image.height(), [&](int x, int y) {
        const float alpha = image.sample(x + 0.5f - offset.x, y + 0.5f - offset.y, edge).a;
        return Rgba{colour.r, colour.g, colour.b, colour.a * alpha};
    });
    image_blur(shadow, {radius, radius}, edge);
    paint_layer(shadow, image, Blend::Over, 1);
    image = std::move(shadow);
}

void image_grain(Image& image, float strength, u32 seed)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.at(x, y) = lightened(image.at(x, y), 1 + strength * (2 * noise_random(x, y, seed) - 1));
    }
}
