// The vertices that the pipeline is working on, twice under the same index: in view space, and as the device gets them.
// Only this folder uses it.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "SDK/Render/Display/VertexBuffer.h"
#include "SDK/Render/Geometry/Projection.h"

struct sVertexBatch {
    sScreenVertex& screen(size_t index) const { return *reinterpret_cast<sScreenVertex*>(output + index * stride); }

    // All `uv_sets` of them.
    Vec2* uvs(size_t index) const
    {
        return reinterpret_cast<Vec2*>(output + index * stride + offsetof(sScreenVertex, uv));
    }

    float biased(float z) const { return z > depth_bias ? z - depth_bias : z; }

    void place(size_t index, const sScreenPoint& point) const
    {
        sScreenVertex& vertex = screen(index);
        vertex.x = point.x;
        vertex.y = point.y;
        vertex.z = biased(point.z);
        vertex.rhw = point.rhw;
    }

    // For a vertex that is known to be in view.
    void project(size_t index, const Mat34& to_view, const Vec3& point)
    {
        view[index].position = point * to_view;
        place(index, project_view_point(*camera, view[index].position));
    }

    Outcode project_tested(size_t index, const Mat34& to_view, const Vec3& point)
    {
        sScreenPoint projected = {};
        view[index].outcode = project_point_outcode(*camera, to_view, point, view[index].position, projected);
        place(index, projected);
        return view[index].outcode;
    }

    const sCamera* camera = nullptr;
    u32 count = 0;  // clipping adds to it
    u32 uv_sets = 1;
    size_t stride = sizeof(sScreenVertex);
    float depth_bias = 0.0f;  // what the screen vertices' z has been lowered by
    std::vector<sViewVertex> view;
    sVertexBuffer* buffer = nullptr;
    std::byte* output = nullptr;
};

inline sVertexBatch vertex_batch;

// Empties the batch, and sets it up for the current camera. False without one.
bool prim3d_open_vertbuf(u32 uv_sets);
// Adds vertices with undefined contents, and room to clip them. False beyond PRIM3D_MAX_VERTICES.
bool prim3d_add_vertices(size_t count);
void prim3d_close_vertbuf();
void prim3d_release_vertbufs();
