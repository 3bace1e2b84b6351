// The patchwork of fields: large plots, divided again and again as if among heirs.
#pragma once

#include <array>

#include "UTILS/Forge/Terrain/Survey.h"

struct sField {
    std::array<Vec2, 4> corners;  // clockwise
    Rgba colour;
    float furrows;  // how strongly stripes show along its first side
    u32 hedges;     // a bit for each side
};

std::vector<sField> farmland_divide(const sAreaPlan& plan, const Map<sLand>& survey);
