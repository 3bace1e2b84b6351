// Drops a mesh's back faces before any vertex is transformed or lit.
#include "SDK/Render/Geometry/FaceCulling.h"

void FaceCuller::reset(const sMesh& mesh)
{
    needed_.assign(mesh.vertices.size(), Need::No);
    survivors_.assign(mesh.face_groups.size(), {});
}

template <class Faces>
u16* FaceCuller::keep(const sFaceGroup& group, u16* out, Faces faces_viewer)
{
    for (size_t triangle = 0; triangle < group.planes.size(); ++triangle) {
        if (!faces_viewer(group.planes[triangle]))
            continue;
        for (const u16 index : std::span(group.indices).subspan(triangle * 3, 3)) {
            needed_[index] = Need::Yes;
            *out++ = index;
        }
    }
    return out;
}

void FaceCuller::cull(const sMesh& mesh, std::span<const sPrim3dNode> nodes, Viewer viewer)
{
    size_t most = 0;
    for (const sFaceGroup& group : mesh.face_groups)
        most += group.indices.size();
    indices_.resize(std::max(indices_.size(), most));

    u16* end = indices_.data();
    for (size_t i = 0; i < mesh.face_groups.size(); ++i) {
        const sFaceGroup& group = mesh.face_groups[i];
        const Vec3 eye = nodes[group.node].eye;
        const Vec3 ahead = vec3_mul_mat3_transposed(AXIS_Z, nodes[group.node].to_view.rotation);
        u16* const start = end;
        if (viewer == Viewer::AtTheEye)
            end = keep(group, start, [&](const sFacePlane& p) { return vec3_dotf(eye - p.point, p.normal) > 0.0f; });
        else
            end = keep(group, start, [&](const sFacePlane& p) { return vec3_dotf(ahead, p.normal) < 0.0f; });
        survivors_[i] = {start, end};
    }
}
