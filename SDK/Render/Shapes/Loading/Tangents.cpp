// For emboss bump mapping: at each vertex, the direction along the surface in which u of the first texture set grows.
#include "SDK/Render/Shapes/Loading/Tangents.h"

namespace {

Vec3 along_u(const sMeshVertex& a, const sMeshVertex& b, const sMeshVertex& c)
{
    const Vec2 to_b = b.uv - a.uv, to_c = c.uv - a.uv;
    const Vec3 direction = (b.position - a.position) * to_c.y - (c.position - a.position) * to_b.y;
    const float uv_area = to_b.x * to_c.y - to_c.x * to_b.y;
    return uv_area < 0.0f ? -direction : direction;
}

}  // namespace

bool mesh_compute_tangents(sMesh& mesh, std::span<const u16> triangle_corners)
{
    if (!mesh.tangents.resize(mesh.vertices.size()))
        return false;
    for (size_t first = 0; first < triangle_corners.size(); first += 3) {
        const std::span<const u16> corners = triangle_corners.subspan(first, 3);
        const Vec3 direction = along_u(mesh.vertices[corners[0]], mesh.vertices[corners[1]], mesh.vertices[corners[2]]);
        for (const u16 corner : corners) {
            const Vec3& normal = mesh.vertices[corner].normal;
            mesh.tangents[corner] += direction - normal * vec3_dotf(direction, normal);
        }
    }
    for (Vec3& tangent : mesh.tangents)
        tangent = vec3_normalize_fast(tangent);
    return true;
}
