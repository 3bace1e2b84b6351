// What is drawn of a sky layer, the horizon, a satellite or a water layer.
#include "SDK/Environment/EnvMesh.h"

#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Vertex.h"
#include "SDK/Render/Geometry/Prim3d.h"

sEnvMesh env_mesh_quad(const std::array<Vec3, 4>& corners, const Vec3& normal, const Vec3& axis)
{
    sEnvMesh mesh;
    for (const Vec3& corner : corners)
        mesh.vertices.push_back({corner, normal, COLOUR_WHITE, SPECULAR_NONE, {}});
    mesh.axes.assign(corners.size(), axis);
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

void env_mesh_bind_states(sEnvMesh& mesh, sShaderRef& ref)
{
    if (ref.shader == NO_SHADER)
        return;
    mesh.states.push_back(sMaterialRec{ref.env});
    for (const sUvCalc& calc : ref.uvcalcs)
        mesh.states.push_back(sTexgenRec{calc.channel, calc.texgen});
    std::ranges::copy(std::exchange(ref.stages, {}), std::back_inserter(mesh.states));
    mesh.two_stages = shader_get_stage_count(ref.shader) == 2;
}

void env_mesh_draw(const sEnvMesh& mesh, const sPrim3dNode& node)
{
    env_mesh_draw(mesh, node, mesh.vertices);
}

void env_mesh_draw(const sEnvMesh& mesh, const sPrim3dNode& node, std::span<const sMeshVertex> vertices)
{
    if (vertices.empty() || mesh.states.empty())
        return;
    state_list_apply(mesh.states);
    const sVertexSource source = {vertices, 1, mesh.two_stages ? 2u : 1u, {}, mesh.axes};
    prim3d_draw_triangle_list(source, mesh.indices, node, VIEW_CLIP_ALL);
}
