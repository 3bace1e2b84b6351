// Paints the picture that is draped over a tile.
#pragma once

#include "SDK/Terrain/Square.h"
#include "UTILS/Forge/Image/Indexed.h"
#include "UTILS/Forge/Terrain/Farmland.h"
#include "UTILS/Forge/Terrain/Grain.h"

struct sScenery {
    const sAreaPlan& plan;
    const Map<sLand>& survey;
    std::vector<sField> fields = farmland_divide(plan, survey);
    Grain grain{plan.seed};
};

sIndexedImage paint_ground(const sScenery& scenery, const sSquare& square, int texels);

// The same ground seen from far above, one texel for many metres: its covers, forests, shores and relief, with its
// sites and roads marked, but not its fields.
Image paint_overview(const sScenery& scenery, const sSquare& square, int side);
