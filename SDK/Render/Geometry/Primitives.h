// Sends primitives of the vertex batch to the device. With a `clip` other than 0 they are clipped first, by the
// outcodes of their vertices. Only this folder uses it.
#pragma once

#include "SDK/Render/Geometry/StateRecords.h"

void prim3d_draw_tris(std::span<const u16> indices, u32 clip);
// Leaves out those that run anticlockwise on the screen.
void prim3d_draw_tris_culled(std::span<const u16> indices, u32 clip);
void prim3d_draw_lines(std::span<const u16> indices, u32 clip);
void prim3d_draw_points(sVertexRange points, u32 clip);
