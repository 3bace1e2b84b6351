// The vertices that the pipeline is working on, twice under the same index: in view space, and as the device gets them.
#include "SDK/Render/Geometry/VertexBatch.h"

#include <algorithm>

#include "SDK/GEN/Base/Fatal.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Geometry/Clip.h"
#include "SDK/Render/Geometry/Prim3d.h"

namespace {

static_assert(PRIM3D_MAX_VERTICES + CLIP_ROOM <= UINT16_MAX);

constexpr u32 USUAL_VERTICES = 16000;

// One for each number of texture sets.
std::array<Ref<sVertexBuffer>, MAX_UV_SETS> vertbufs;

// A buffer that is too small is replaced, and the batch's vertices move over.
void lock_room_for(u32 vertices)
{
    sVertexBatch& batch = vertex_batch;
    Ref<sVertexBuffer>& buffer = vertbufs[batch.uv_sets - 1];
    if (!buffer || buffer->capacity < vertices) {
        Ref<sVertexBuffer> larger =
            vbuf_create(VERTEX_SCREEN + batch.uv_sets - 1, std::max(vertices, USUAL_VERTICES + CLIP_ROOM));
        if (!larger)
            fatal_error("Vertex buffer allocation failed, or lock failed unexpectedly in prim3d_open_vertbuf");
        if (buffer)
            std::copy_n(vbuf_lock(*buffer), batch.count * batch.stride, vbuf_lock(*larger));
        buffer = std::move(larger);
    }
    if (batch.view.size() < buffer->capacity)
        batch.view.resize(buffer->capacity);
    batch.buffer = buffer.get();
    batch.output = vbuf_lock(*buffer);
}

}  // namespace

bool prim3d_open_vertbuf(u32 uv_sets)
{
    prim3d_close_vertbuf();
    sVertexBatch& batch = vertex_batch;
    batch.camera = render_camera();
    batch.uv_sets = std::clamp(uv_sets, 1u, MAX_UV_SETS);
    batch.stride = vertex_stride(VERTEX_SCREEN + batch.uv_sets - 1);
    batch.depth_bias = rstate_depth_offset();
    return batch.camera != nullptr;
}

bool prim3d_add_vertices(size_t count)
{
    const size_t total = vertex_batch.count + count;
    if (total > PRIM3D_MAX_VERTICES)
        return false;
    lock_room_for(static_cast<u32>(total) + CLIP_ROOM);
    vertex_batch.count = static_cast<u32>(total);
    return true;
}

void prim3d_close_vertbuf()
{
    if (vertex_batch.buffer)
        vbuf_unlock(*vertex_batch.buffer);
    vertex_batch.buffer = nullptr;
    vertex_batch.output = nullptr;
    vertex_batch.count = 0;
}

void prim3d_release_vertbufs()
{
    vertex_batch = {};
    vertbufs = {};
}
