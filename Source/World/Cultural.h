// `Cultural`, the form of buildings, trees and other scenery. It has no frame of its own: while it is in sight it is
// kept standing on the ground as that is drawn.
#pragma once

#include "Source/World/CulturalData.h"
#include "Source/World/World.h"

struct sDecal;

struct sCultural : sWorld {
    sSceneryStyle style;
    sShapeInstance* shadow;
    ViewCell shadow_cell;
    sDecal* decal;
    const sShapeExtremes* extremes;  // null for a shape that "shape_extremes.dat" lacks
};

// Makes it ready to show hits on its walls. MSG_CULTURAL_82 ends that.
constexpr Method<void()> MSG_CULTURAL_87{87};

inline Handle form_Cultural = 0;
bool cultural_register();

// The more exactly, the nearer it is to the frame's viewpoint; from afar not at all.
void cultural_place_on_terrain(sCultural& object);

// The scenery that stands in the way of a segment, at whatever height.
std::vector<Handle> locgrid_line_search(const Vec3& start, const Vec3& delta);
