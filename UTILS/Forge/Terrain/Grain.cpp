// Patterns finer than the height samples, worked out once and laid over the whole area.
#include "UTILS/Forge/Terrain/Grain.h"

#include "UTILS/Forge/Image/Noise.h"

namespace {

enum Seed : u32 { SEED_MOTTLE = 50, SEED_FRAY, SEED_CRAGS, SEED_CROWNS, SEED_STANDS };

// Positions are shares of the pattern's side. Fine octaves are kept strong, as they are what a low flier sees.
float rough_noise(Vec2 position, int cells, int octaves, u32 seed)
{
    float sum = 0.0f, weight = 0.6f;
    for (int octave = 0; octave < octaves; ++octave, cells *= 2, weight *= 0.72f) {
        const Vec2 p = position * static_cast<float>(cells) + Vec2{0.37f, 0.61f} * static_cast<float>(octave);
        sum += weight * noise_smooth(p.x, p.y, {cells, cells, seed * 16 + octave});
    }
    return sum;
}

// `texel` is a share of the pattern's side. The light comes from the south.
sGrain grain_at(Vec2 position, float texel, u32 seed)
{
    constexpr int CRAG_CELLS = 14, CROWN_CELLS = 190;
    const auto crag = [&](Vec2 p) {
        return noise_ridges(p.x * CRAG_CELLS, p.y * CRAG_CELLS, {CRAG_CELLS, CRAG_CELLS, seed + SEED_CRAGS}, 4);
    };
    const Vec2 lit = position + Vec2{-0.5f, 1.0f} * texel;
    return {
        .mottle = rough_noise(position, 11, 5, seed + SEED_MOTTLE),
        .fray = rough_noise(position, 19, 4, seed + SEED_FRAY),
        .crags = 9.0f * (crag(position) - crag(lit)),
        .crowns = 2.0f * rough_noise(position, CROWN_CELLS, 1, seed + SEED_CROWNS)
                  + 0.5f * rough_noise(position, 45, 2, seed + SEED_STANDS),
    };
}

}  // namespace

Grain::Grain(u32 seed) : values_(SIDE * SIDE)
{
    constexpr float TEXEL = 1.0f / SIDE;
    in_parallel(SIDE, [&](int row) {
        for (int column = 0; column < SIDE; ++column)
            values_[row * SIDE + column] = grain_at(Vec2{column + 0.5f, row + 0.5f} * TEXEL, TEXEL, seed);
    });
}
