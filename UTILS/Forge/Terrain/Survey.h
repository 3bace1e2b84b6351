// What the land is like at each sample: all that decides what grows there and how it is painted.
#pragma once

#include "UTILS/Forge/Terrain/Relief.h"

// Thinner forest than this may have been cleared for a field.
constexpr float DENSE_FOREST = 0.12f;

struct sLand {
    float height;
    float slope;    // rise over run
    float damp;     // 0 on crests to 1 in stream beds and on shores
    float patches;  // about 0 to 1, at random over hundreds of metres
    float tone;     // likewise, but unrelated
    float light;    // above 0 facing the light and on crests, below 0 in shade and in hollows
    float forest;   // above 0 under trees
    float farming;  // above 0 where it pays

    friend sLand operator*(const sLand& a, float f)
    {
        return {a.height * f, a.slope * f, a.damp * f,   a.patches * f,
                a.tone * f,   a.light * f, a.forest * f, a.farming * f};
    }
    friend sLand operator+(const sLand& a, const sLand& b)
    {
        return {a.height + b.height, a.slope + b.slope, a.damp + b.damp,     a.patches + b.patches,
                a.tone + b.tone,     a.light + b.light, a.forest + b.forest, a.farming + b.farming};
    }
};

Map<sLand> survey_land(const sAreaPlan& plan, const sRelief& relief);
