// Patterns that are the same on every machine and repeat without a seam.
#include "UTILS/Forge/Image/Noise.h"

#include <algorithm>
#include <cmath>

namespace {

u32 scramble(u32 bits)
{
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return bits ^ bits >> 16;
}

u32 hash(int x, int y, u32 seed)
{
    constexpr u32 SPREAD = 0x9E3779B9u;
    return scramble(static_cast<u32>(x) + scramble(static_cast<u32>(y) + (seed + 1) * SPREAD));
}

u32 cell_hash(int x, int y, const sNoiseGrid& grid)
{
    const auto wrap = [](int index, int size) {
        return index >= 0 && index < size ? index : (index % size + size) % size;
    };
    return hash(wrap(x, grid.columns), wrap(y, grid.rows), grid.seed);
}

// One of the four bytes of a hash, as 0 to 1.
float hash_byte(u32 bits, int index)
{
    return static_cast<float>(bits >> 8 * index & 0xFF) / 255;
}

float ease(float t)
{
    return t * t * t * (t * (t * 6 - 15) + 10);
}

template <class Shape>
float sum_octaves(float x, float y, sNoiseGrid grid, int octaves, Shape shape)
{
    constexpr float OCTAVE_SHIFT = 0.37f;  // cells; keeps the octaves' zeros from lining up
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * shape(noise_smooth(x, y, grid));
        total += weight;
        weight /= 2;
        x = 2 * x + OCTAVE_SHIFT;
        y = 2 * y + OCTAVE_SHIFT;
        grid = {grid.columns * 2, grid.rows * 2, scramble(grid.seed + 1)};
    }
    return sum / total;
}

}  // namespace

float noise_random(int x, int y, u32 seed)
{
    return static_cast<float>(hash(x, y, seed) >> 8) / (1 << 24);
}

float noise_smooth(float x, float y, const sNoiseGrid& grid)
{
    constexpr float TO_UNIT_RANGE = 4.0f;
    const float left = std::floor(x), top = std::floor(y);
    const auto corner = [&](int right, int down) {
        const u32 slope = cell_hash(static_cast<int>(left) + right, static_cast<int>(top) + down, grid);
        return (hash_byte(slope, 0) - 0.5f) * (x - left - right) + (hash_byte(slope, 1) - 0.5f) * (y - top - down);
    };
    const auto mix = [](float from, float to, float share) { return from + (to - from) * share; };
    const float across = ease(x - left);
    return TO_UNIT_RANGE
           * mix(mix(corner(0, 0), corner(1, 0), across), mix(corner(0, 1), corner(1, 1), across), ease(y - top));
}

float noise_clouds(float x, float y, sNoiseGrid grid, int octaves)
{
    // Octaves partly cancel each other.
    const float contrast = octaves > 1 ? 0.75f : 0.5f;
    return std::clamp(0.5f + contrast * sum_octaves(x, y, grid, octaves, [](float n) { return n; }), 0.0f, 1.0f);
}

float noise_ridges(float x, float y, sNoiseGrid grid, int octaves)
{
    return sum_octaves(x, y, grid, octaves, [](float n) {
        const float crest = std::max(0.0f, 1 - std::abs(n));
        return crest * crest;
    });
}

sNoiseCell noise_cell(float x, float y, const sNoiseGrid& grid)
{
    constexpr float FAR = 100;
    float nearest = FAR, second = FAR, value = 0;
    const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(y));
    for (int j = row - 1; j <= row + 1; ++j) {
        for (int i = column - 1; i <= column + 1; ++i) {
            const u32 point = cell_hash(i, j, grid);
            const float dx = i + hash_byte(point, 0) - x, dy = j + hash_byte(point, 1) - y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            second = std::min(second, std::max(nearest, distance));
            if (distance < nearest) {
                nearest = distance;
                value = hash_byte(point, 2);
            }
        }
    }
    return {std::min(1.0f, second - nearest), value};
}
