// For emboss bump mapping: at each vertex, the direction along the surface in which u of the first texture set grows.
#pragma once

#include "SDK/Render/Geometry/Mesh.h"

bool mesh_compute_tangents(sMesh& mesh, std::span<const u16> triangle_corners);
