// The outline of a shape as a distant light sees it, filled into a texture of 16-bit pixels.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"

struct sShapeInstance;
struct sSurface;

struct sSilhouetteView {
    Mat34 placement;  // of the light's camera; its right is the texture's u and its up the texture's v
    float radius;     // from the middle of the texture to its edges
    u32 level;        // of detail
};

// The other pixels are left as they are.
void silhouette_draw(sSurface& surface, sShapeInstance& instance, const sSilhouetteView& view, u16 pixel);
