// Large opaque textures in 256 colours.
#include "UTILS/Forge/Image/Indexed.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr size_t PALETTE_SIZE = 256;
constexpr size_t KEY_COUNT = 1 << 16;
constexpr int RED_SHIFT = 11, GREEN_SHIFT = 5;
constexpr int FIVE_BITS = 31, SIX_BITS = 63;
constexpr float GREEN_BIAS =
    0.2f / SIX_BITS;  // the middle greys lie halfway between two greens, and must all go one way

// Green and blue follow the way that red is rounded, so that a grey turns lighter or darker, but not pink or green.
u16 key_of(const Rgba& colour)
{
    const auto steps = [](float channel, int most) {
        return std::min(std::max(static_cast<int>(channel * static_cast<float>(most) + 0.5f), 0), most);
    };
    const int red = steps(colour.r, FIVE_BITS);
    const float shift = static_cast<float>(red) * (1.0f / FIVE_BITS) - colour.r;
    return static_cast<u16>(red << RED_SHIFT | steps(colour.g + shift - GREEN_BIAS, SIX_BITS) << GREEN_SHIFT
                            | steps(colour.b + shift, FIVE_BITS));
}

Rgba colour_of(size_t key)
{
    return {static_cast<float>(key >> RED_SHIFT) / FIVE_BITS,
            static_cast<float>(key >> GREEN_SHIFT & SIX_BITS) / SIX_BITS,
            static_cast<float>(key & FIVE_BITS) / FIVE_BITS, 1.0f};
}

struct sUsedColour {
    size_t key;
    Rgba colour;
    float weight;
    float error = 3.0f;  // squared, to the nearest entry of the palette; at first from black to white
};

// Each entry goes to the colour that is so far the worst served. Rare colours count for more than their share.
std::vector<Colour> choose_palette(const std::vector<u32>& counts, std::vector<u8>& index_of_key)
{
    std::vector<sUsedColour> used;
    for (size_t key = 0; key < KEY_COUNT; ++key) {
        if (counts[key] > 0)
            used.push_back({key, colour_of(key), std::sqrt(static_cast<float>(counts[key]))});
    }
    std::vector<Colour> palette;
    while (palette.size() < PALETTE_SIZE) {
        const Rgba entry = std::max_element(used.begin(), used.end(), [](const auto& a, const auto& b) {
                               return a.weight * a.error < b.weight * b.error;
                           })->colour;
        for (sUsedColour& other : used) {
            const Rgba miss = other.colour + entry * -1.0f;
            if (const float error = miss.r * miss.r + miss.g * miss.g + miss.b * miss.b; error < other.error) {
                other.error = error;
                index_of_key[other.key] = static_cast<u8>(palette.size());
            }
        }
        palette.push_back(rgba_to_colour(entry));
    }
    return palette;
}

}  // namespace

IndexedImageBuilder::IndexedImageBuilder(int side) : side_(side)
{
    for (size_t width = side; width > 0; width /= 2) {
        levels_.push_back({{}, std::vector<Rgba>(width / 2)});
        levels_.back().texels.reserve(width * width);
    }
}

void IndexedImageBuilder::add_rows(const Image& band)
{
    for (int y = 0; y < band.height(); ++y)
        add_row(band.pixels().subspan(static_cast<size_t>(y) * side_, side_), 0);
}

void IndexedImageBuilder::add_row(std::span<const Rgba> row, size_t level_index)
{
    auto& [texels, next_row] = levels_[level_index];
    texels.resize(texels.size() + row.size());
    std::transform(row.begin(), row.end(), texels.end() - std::ssize(row),
                   [](const Rgba& pixel) { return key_of(pixel); });
    for (size_t x = 0; x < next_row.size(); ++x)
        next_row[x] = next_row[x] + (row[2 * x] + row[2 * x + 1]) * 0.25f;
    if (texels.size() / row.size() % 2 == 0) {
        add_row(next_row, level_index + 1);
        std::fill(next_row.begin(), next_row.end(), Rgba{});
    }
}

sIndexedImage IndexedImageBuilder::finish() const
{
    std::vector<u32> counts(KEY_COUNT);
    for (const sLevel& level : levels_) {
        for (const u16 key : level.texels)
            ++counts[key];
    }
    std::vector<u8> index_of_key(KEY_COUNT);
    sIndexedImage image = {side_, choose_palette(counts, index_of_key)};
    for (const sLevel& level : levels_) {
        std::vector<u8>& indices = image.levels.emplace_back(level.texels.size());
        std::transform(level.texels.begin(), level.texels.end(), indices.begin(),
                       [&](u16 key) { return index_of_key[key]; });
    }
    return image;
}
