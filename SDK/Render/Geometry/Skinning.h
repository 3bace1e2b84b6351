// Bends a skinned mesh's vertices to follow its nodes. Only this folder uses it.
#pragma once

#include "SDK/Render/Geometry/Mesh.h"

// Writes the position and the normal of the record's range of `vertices`.
void blend_vertices(const sBlendRec& record, std::span<const sSkinVertex> skin, std::span<const sPrim3dNode> nodes,
                    std::span<sMeshVertex> vertices);
