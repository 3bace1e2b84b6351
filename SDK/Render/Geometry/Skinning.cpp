// Bends a skinned mesh's vertices to follow its nodes.
#include "SDK/Render/Geometry/Skinning.h"

namespace {

const Mat34& bone(std::span<const sPrim3dNode> nodes, u32 node)
{
    return node == 0 ? MAT34_IDENTITY : nodes[node].to_view;
}

}  // namespace

void blend_vertices(const sBlendRec& record, std::span<const sSkinVertex> skin, std::span<const sPrim3dNode> nodes,
                    std::span<sMeshVertex> vertices)
{
    const Mat34& a = bone(nodes, record.node_a);
    for (u32 i = record.vertices.first; i < record.vertices.first + record.vertices.count; ++i) {
        const sSkinVertex& rest = skin[i];
        sMeshVertex& vertex = vertices[i];
        vertex.position = rest.position * a;
        vertex.normal = rest.normal * a.rotation;
        if (record.node_b == NO_NODE)
            continue;
        const Mat34& b = bone(nodes, record.node_b);
        vertex.position = vec3_lerp(rest.position * b, vertex.position, rest.weight);
        vertex.normal = vec3_normalize_fast(vec3_lerp(rest.normal * b.rotation, vertex.normal, rest.weight));
    }
}
