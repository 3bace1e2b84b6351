// Sends primitives of the vertex batch to the device.
#include "SDK/Render/Geometry/Primitives.h"

#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Geometry/Clip.h"
#include "SDK/Render/Geometry/VertexBatch.h"

namespace {

using Indices = std::span<const u16>;

// A mesh sets the depth offset of each face group long after its vertices were projected.
void follow_depth_offset()
{
    sVertexBatch& batch = vertex_batch;
    const float bias = rstate_depth_offset();
    if (std::exchange(batch.depth_bias, bias) == bias)
        return;
    for (u32 i = 0; i < batch.count; ++i)
        batch.screen(i).z = batch.biased(project_z(*batch.camera, batch.screen(i).rhw));
}

// Each piece's cuts are dropped once it is drawn, so that a list of any length finds room.
template <class Draw>
void draw_clipped(Indices indices, u32 clip, Indices (*clip_list)(Indices), Draw draw)
{
    follow_depth_offset();
    if (!clip)
        return draw(indices);
    const u32 own_vertices = vertex_batch.count;
    for (size_t first = 0; first < indices.size(); first += CLIP_PIECE_INDICES) {
        draw(clip_list(indices.subspan(first, std::min<size_t>(CLIP_PIECE_INDICES, indices.size() - first))));
        vertex_batch.count = own_vertices;
    }
}

void emit_triangles(Indices indices)
{
    if (indices.size() >= 3)
        drawprim_draw_buffer_indexed(Primitive::Triangles, *vertex_batch.buffer, 0, vertex_batch.count, indices);
}

void emit_lines(Indices indices)
{
    if (indices.size() >= 2)
        drawprim_draw_buffer_indexed(Primitive::Lines, *vertex_batch.buffer, 0, vertex_batch.count, indices);
}

void emit_points(u32 first, u32 end)
{
    if (end > first)
        drawprim_draw_buffer(Primitive::Points, *vertex_batch.buffer, first, end - first);
}

bool runs_clockwise(const sScreenVertex& a, const sScreenVertex& b, const sScreenVertex& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) >= 0.0f;
}

void emit_clockwise_triangles(Indices indices)
{
    static std::vector<u16> clockwise;
    const sVertexBatch& batch = vertex_batch;
    clockwise.clear();
    for (size_t i = 0; i + 3 <= indices.size(); i += 3)
        if (runs_clockwise(batch.screen(indices[i]), batch.screen(indices[i + 1]), batch.screen(indices[i + 2])))
            clockwise.insert(clockwise.end(), &indices[i], &indices[i] + 3);
    emit_triangles(clockwise);
}

}  // namespace

void prim3d_draw_tris(Indices indices, u32 clip)
{
    draw_clipped(indices, clip, clip_triangles, emit_triangles);
}

void prim3d_draw_tris_culled(Indices indices, u32 clip)
{
    draw_clipped(indices, clip, clip_triangles, emit_clockwise_triangles);
}

void prim3d_draw_lines(Indices indices, u32 clip)
{
    draw_clipped(indices, clip, clip_lines, emit_lines);
}

void prim3d_draw_points(sVertexRange points, u32 clip)
{
    follow_depth_offset();
    const u32 end = points.first + points.count;
    u32 run_start = points.first;
    for (u32 i = points.first; clip && i < end; ++i) {
        if (vertex_batch.view[i].outcode != OUTCODE_INSIDE) {
            emit_points(run_start, i);
            run_start = i + 1;
        }
    }
    emit_points(run_start, end);
}
