// Draws the terrain for the current camera.
#pragma once

#include "SDK/GEN/Maths/Vector.h"

struct sTerrain;

// `error_tolerance` is how far the drawn ground may stray from the true one, in pixels. False when smart loading
// failed; nothing is drawn then.
bool terrain_render(sTerrain& terrain, float error_tolerance);

// While a light is baked in: takes a vertex's red, green and blue (0 to 1) and answers the light that falls on it.
inline Vec3 (*terrain_vertex_colour_hook)(const Vec3& colour) = nullptr;
