// What lighting and the geometry pipeline both start from: vertices in an object's space, and that space's placement.
#pragma once

#include <span>

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/Render/Display/Vertex.h"

// A line's vertex has the line's direction for its normal. A lit vertex glows in its specular colour, whose alpha is
// the fog factor that it starts with: SPECULAR_NONE for neither.
using sMeshVertex = sObjectVertex;

// The vertices of one batch. The storage stays the caller's.
struct sVertexSource {
    std::span<const sMeshVertex> vertices;
    u32 input_sets = 1;               // texture sets of a vertex
    u32 output_sets = 1;              // texture sets that the device gets
    std::span<const Vec2> extra_uvs;  // sets 1 and up: input_sets - 1 for each vertex
    std::span<const Vec3> tangents;   // one for each vertex; only TexgenMode::EmbossBump reads them
};

// Decides how light falls on a vertex: on points fully, on lines by their direction, on triangles by their normal.
enum class PrimitiveClass : u8 { Points, Lines, Triangles };

struct sPrim3dNode {
    Mat34 to_view;
    Vec3 eye;  // the camera's position in the node's space
};

// The axes may be scaled, but must be square to each other.
inline Vec3 prim3d_node_eye(const Mat34& to_view)
{
    const auto along = [&](const Vec3& axis) {
        const float scale_squared = vec3_dotf(axis, axis);
        return scale_squared > 0.0f ? -vec3_dotf(to_view.position, axis) / scale_squared : 0.0f;
    };
    return {along(to_view.rotation.right), along(to_view.rotation.up), along(to_view.rotation.forward)};
}

inline sPrim3dNode prim3d_node(const Mat34& to_view)
{
    return {to_view, prim3d_node_eye(to_view)};
}
