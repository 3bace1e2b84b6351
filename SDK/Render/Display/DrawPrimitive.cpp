// The one way by which primitives reach the device.
#include "SDK/Render/Display/DrawPrimitive.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "SDK/Render/Display/Device.h"
#include "SDK/Render/Display/FrameStats.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Display/VertexBuffer.h"

static_assert(sizeof(sScreenVertex) == sizeof(sGpuVertex) && offsetof(sScreenVertex, uv) == offsetof(sGpuVertex, u));

namespace {

constexpr float NEAREST_DEPTH = 0.0f;

struct sDispatch {
    DrawBlock capture = nullptr;
    FillMode fill_mode = FillMode::Solid;
    bool depth_mask = false;
    std::vector<std::byte> nearest;  // the vertices of the last masking draw, moved to the near plane
} dispatch;

void draw_on_device(const sDrawCall& call, FillMode fill_mode)
{
    drawprim_count_only_block(call);
    sGpuState state = {.fill_mode = fill_mode};
    if (!frame_describe_target(state))
        return;
    rstate_describe(state);
    gpu_draw(state, call.primitive, {call.vertices, call.vertex_count, vertex_stride(call.type)}, call.indices);
}

// Every pixel that such a draw covers ends up in its colours, or in those of what is drawn over them.
bool covers_its_pixels(const sGpuState& state, Primitive primitive)
{
    return primitive >= Primitive::Triangles && state.fill_mode == FillMode::Solid
           && state.depth_mode == DepthMode::TestAndWrite && state.source_blend == BlendFactor::One
           && state.destination_blend == BlendFactor::Zero && state.shading.least_alpha == 0
           && std::ranges::all_of(state.shading.cutouts, [](Cutout cutout) { return cutout == Cutout::None; });
}

const std::byte* at_nearest_depth(const sDrawCall& call)
{
    const u32 stride = vertex_stride(call.type);
    dispatch.nearest.assign(call.vertices, call.vertices + size_t{call.vertex_count} * stride);
    for (size_t offset = offsetof(sScreenVertex, z); offset < dispatch.nearest.size(); offset += stride)
        std::memcpy(&dispatch.nearest[offset], &NEAREST_DEPTH, sizeof NEAREST_DEPTH);
    return dispatch.nearest.data();
}

// The same pixels as the draw itself, as only x and y place them.
void mask_on_device(const sDrawCall& call, FillMode fill_mode)
{
    sGpuState state = {.fill_mode = fill_mode};
    if (!frame_describe_target(state))
        return;
    rstate_describe(state);
    if (!covers_its_pixels(state, call.primitive))
        return;
    state.shading = {};
    state.textures = {};
    state.writes_colour = false;
    state.depth_mode = DepthMode::WriteOnly;
    gpu_draw(state, call.primitive, {at_nearest_depth(call), call.vertex_count, vertex_stride(call.type)},
             call.indices);
}

bool can_be_drawn(const sDrawCall& call)
{
    return call.primitive >= Primitive::Points && call.primitive <= Primitive::TriangleFan && call.type >= VERTEX_SCREEN
           && call.type < VERTEX_TYPE_COUNT && call.vertex_count > 0;
}

void draw(const sDrawCall& call)
{
    rstate_flush();
    if (!can_be_drawn(call))
        return;
    if (dispatch.capture)
        dispatch.capture(call);
    else if (dispatch.depth_mask)
        mask_on_device(call, dispatch.fill_mode);
    else
        draw_on_device(call, dispatch.fill_mode);
}

void draw_buffer(Primitive primitive, sVertexBuffer& buffer, u32 first, u32 count, std::span<const u16> indices)
{
    vbuf_unlock(buffer);
    if (first >= buffer.capacity)
        return;
    const std::byte* vertices = &buffer.bytes[size_t{first} * vertex_stride(buffer.type)];
    draw({primitive, buffer.type, vertices, std::min(count, buffer.capacity - first), indices});
}

}  // namespace

void drawprim_draw(Primitive primitive, std::span<const sScreenVertex> vertices)
{
    drawprim_draw(primitive, VERTEX_SCREEN, vertices.data(), static_cast<u32>(vertices.size()));
}

void drawprim_draw(Primitive primitive, VertexType type, const void* vertices, u32 count)
{
    draw({primitive, type, static_cast<const std::byte*>(vertices), count, {}});
}

void drawprim_draw_indexed(Primitive primitive, std::span<const sScreenVertex> vertices, std::span<const u16> indices)
{
    drawprim_draw_indexed(primitive, VERTEX_SCREEN, vertices.data(), static_cast<u32>(vertices.size()), indices);
}

void drawprim_draw_indexed(Primitive primitive, VertexType type, const void* vertices, u32 count,
                           std::span<const u16> indices)
{
    if (!indices.empty())
        draw({primitive, type, static_cast<const std::byte*>(vertices), count, indices});
}

void drawprim_draw_buffer(Primitive primitive, sVertexBuffer& buffer, u32 first, u32 count)
{
    draw_buffer(primitive, buffer, first, count, {});
}

void drawprim_draw_buffer_indexed(Primitive primitive, sVertexBuffer& buffer, u32 first, u32 count,
                                  std::span<const u16> indices)
{
    if (!indices.empty())
        draw_buffer(primitive, buffer, first, count, indices);
}

void render_set_fill_mode(FillMode mode)
{
    dispatch.fill_mode = mode;
}

void drawprim_set_depth_mask(bool masking)
{
    dispatch.depth_mask = masking;
}

void drawprim_set_capture(DrawBlock block)
{
    dispatch.capture = block;
}

void drawprim_count_only_block(const sDrawCall& call)
{
    sPrimitiveCount& count = frame_stats.of(call.primitive);
    count.elements += call.element_count();
    ++count.calls;
}
