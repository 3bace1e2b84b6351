// Ground patches are lit already.
#include "SDK/Render/Geometry/PatchBatch.h"

#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Geometry/Primitives.h"
#include "SDK/Render/Geometry/VertexBatch.h"

namespace {

constexpr size_t FLUSH_AT_INDICES = 1536;
constexpr float FADE_PER_METRE = 0.01f;
constexpr u8 CLEAR_AIR = 255;

void emit_vertex(const sPatchVertex& vertex, u32 index, const sPatchGeometry& patch, const sPatchBatch& batch,
                 const Mat34& to_view)
{
    sVertexBatch& out = vertex_batch;
    out.project_tested(index, to_view, vertex.position);
    const float depth = out.view[index].position.z;

    sScreenVertex& screen = out.screen(index);
    screen.diffuse = vertex.colour;
    if (patch.fade_start)
        screen.diffuse = colour_with_alpha(vertex.colour, unit_to_byte((depth - *patch.fade_start) * FADE_PER_METRE));
    screen.specular = colour_with_alpha(0, CLEAR_AIR - (batch.fog ? light_fog_at(*batch.fog, depth) : 0));
    screen.uv = vertex.uv;
    if (batch.wide)
        out.uvs(index)[1] = vertex.second_uv;
}

}  // namespace

void patch_project_vertices(const sPatchGeometry& patch, sPatchBatch& batch)
{
    if (batch.indices.size() + patch.indices.size() >= FLUSH_AT_INDICES
        || vertex_batch.count + patch.vertices.size() > PRIM3D_MAX_VERTICES)
        terrain_batch_flush(batch);
    if (batch.indices.empty() && !prim3d_open_vertbuf(batch.wide ? 2 : 1))
        return;
    const u32 first = vertex_batch.count;
    if (!prim3d_add_vertices(patch.vertices.size()))
        return;

    const Mat34& to_view = prim3d_view().to_view;
    for (u32 i = 0; i < patch.vertices.size(); ++i)
        emit_vertex(patch.vertices[i], first + i, patch, batch, to_view);
    for (const u16 index : patch.indices)
        batch.indices.push_back(static_cast<u16>(first + index));
    batch.clip |= patch.clip;
}

void terrain_batch_flush(sPatchBatch& batch)
{
    if (!batch.indices.empty())
        prim3d_draw_tris(batch.indices, batch.clip);
    batch.indices.clear();
    batch.clip = 0;
}
