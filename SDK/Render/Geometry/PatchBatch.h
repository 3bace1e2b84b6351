// Ground patches are lit already. Their vertices are projected and fogged here, and gathered into few, large draws.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "SDK/Render/Lights/Light.h"

// In world space.
struct sPatchVertex {
    Vec3 position;
    Colour colour;
    Vec2 uv;
    Vec2 second_uv;  // for a wide batch
};

struct sPatchGeometry {
    std::span<const sPatchVertex> vertices;
    std::span<const u16> indices;     // three for each triangle; any number
    u32 clip;                         // what `view_clip_sphere` answered for the patch
    std::optional<float> fade_start;  // the view depth from which the alpha rises, from 0 to 255 over 100 metres
};

// Nothing else may be drawn through prim3d, and no state changed, while a batch holds indices.
struct sPatchBatch {
    bool wide = false;            // two texture sets
    const sLight* fog = nullptr;  // a fog light
    std::vector<u16> indices;
    u32 clip = 0;
};

// Seen from `prim3d_view`. Flushes first when the batch would grow too large.
void patch_project_vertices(const sPatchGeometry& patch, sPatchBatch& batch);
// Draws what the batch holds, if anything, and empties it.
void terrain_batch_flush(sPatchBatch& batch);
