// Cuts a convex polygon to a slab of space; first on x and then on z, to a rectangle. Decals are laid on ground so.
#pragma once

#include <vector>

#include "SDK/Render/Lights/MeshVertex.h"

using sClipVertex = sMeshVertex;

// Keep one and reuse it, and clipping does not allocate.
struct sClipPolygon {
    std::vector<sClipVertex> vertices;  // the cuts are appended
    std::vector<u16> indices;           // the corners in order; empty when nothing is left
};

// A corner on a bound is inside.
void clip_poly_x_range(sClipPolygon& polygon, float min, float max);
void clip_poly_z_range(sClipPolygon& polygon, float min, float max);
