// The one way by which primitives reach the device. Vertices are copied before a call returns, and neighbouring calls
// with the same states are drawn together, so that a call for each glyph or particle is cheap.
#pragma once

#include <span>

#include "Platform/Gpu/Pipeline.h"
#include "SDK/Render/Display/Vertex.h"

struct sVertexBuffer;

// A primitive with an index beyond the vertices is left out. For further sets of texture coordinates, name the type.
void drawprim_draw(Primitive primitive, std::span<const sScreenVertex> vertices);
void drawprim_draw(Primitive primitive, VertexType type, const void* vertices, u32 count);
void drawprim_draw_indexed(Primitive primitive, std::span<const sScreenVertex> vertices, std::span<const u16> indices);
void drawprim_draw_indexed(Primitive primitive, VertexType type, const void* vertices, u32 count,
                           std::span<const u16> indices);

// Indices count from `first`.
void drawprim_draw_buffer(Primitive primitive, sVertexBuffer& buffer, u32 first, u32 count);
void drawprim_draw_buffer_indexed(Primitive primitive, sVertexBuffer& buffer, u32 first, u32 count,
                                  std::span<const u16> indices);

void render_set_fill_mode(FillMode mode);

// While it is set, the opaque triangles that test and write depth leave the colours alone and write the nearest depth,
// and nothing else is drawn: until the depth is cleared, whatever comes later at their pixels fails the depth test.
// A picture that will be covered there anyway is spared the drawing underneath.
void drawprim_set_depth_mask(bool masking);

// Any of the calls above, as a draw block sees it.
struct sDrawCall {
    Primitive primitive;
    VertexType type;
    const std::byte* vertices;
    u32 vertex_count;
    std::span<const u16> indices;  // empty when the vertices are taken in order

    u32 element_count() const { return indices.empty() ? vertex_count : static_cast<u32>(indices.size()); }
    u32 index(u32 element) const { return indices.empty() ? element : indices[element]; }
    const sScreenVertex& element(u32 number) const
    {
        return *reinterpret_cast<const sScreenVertex*>(vertices + size_t{index(number)} * vertex_stride(type));
    }
};

using DrawBlock = void (*)(const sDrawCall& call);

// Until it is called with null, primitives reach `block` and not the device.
void drawprim_set_capture(DrawBlock block);

// A block to capture with when debugging: it only counts.
void drawprim_count_only_block(const sDrawCall& call);
