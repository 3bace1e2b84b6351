// Where a ray meets the loaded ground or a shape that is part of it.
#pragma once

#include <optional>

#include "SDK/GEN/Maths/Vector.h"

struct sTerrain;

struct sTerrainRay {
    Vec3 origin;
    Vec3 direction;  // of unit length
    float max_distance = 3.4e38f;
    float sweep_radius = 0.0f;  // widens the bounds that are tested first, not the ray itself
    int cell_step = 1;          // so many cells along a side are taken as one
};

struct sTerrainHit {
    Vec3 point, normal;
};

// The nearest hit. The ground counts from either side.
std::optional<sTerrainHit> terrain_ray_intersect(const sTerrain& terrain, const sTerrainRay& ray);
