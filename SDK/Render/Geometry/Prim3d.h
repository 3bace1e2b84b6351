// The geometry pipeline in front of the device: it culls, transforms, lights and clips, a batch of vertices at a time.
//
// `clip` is what `view_clip_sphere` answered for the batch: 0 promises that nothing is outside the view. None of these
// calls restores a render state, and the lighting mode is the caller's to set.
#pragma once

#include "SDK/Render/Geometry/Mesh.h"

// What 16-bit indices can name, less the room that clipping needs. A batch with more draws nothing.
constexpr u32 PRIM3D_MAX_VERTICES = 50000;

// The work area grows to fit the largest mesh, and then stays.
bool prim3d_init();
void prim3d_tidyup();

// Takes the view from the current camera, and rebuilds the active lights for it.
void prim3d_set_view_matrix();
// World to view; its eye is the camera's position.
const sPrim3dNode& prim3d_view();

// Runs the mesh's records, starting at node 0.
void prim3d_draw(const sMesh& mesh, std::span<const sPrim3dNode> nodes, u32 clip);

// Loose geometry, lit and drawn in the current states.
void prim3d_draw_triangle_list(const sVertexSource& source, std::span<const u16> indices, const sPrim3dNode& node,
                               u32 clip);
void prim3d_draw_line_list(const sVertexSource& source, std::span<const u16> indices, const sPrim3dNode& node,
                           u32 clip);
// A convex polygon, from its corners in order.
void prim3d_draw_polygon(const sVertexSource& source, std::span<const u16> corners, const sPrim3dNode& node, u32 clip);

// While one of these lives, `prim3d_draw` sends nothing to the device and sets no state. It hands the triangles that
// face the viewer to `triangle` instead: in view space, unclipped, and as seen from infinitely far along the view's z.
// Shadows are made so.
class Prim3dCapture {
public:
    Prim3dCapture();
    Prim3dCapture(const Prim3dCapture&) = delete;
    Prim3dCapture& operator=(const Prim3dCapture&) = delete;
    virtual ~Prim3dCapture();

    virtual void triangle(const Vec3& a, const Vec3& b, const Vec3& c) = 0;
};
