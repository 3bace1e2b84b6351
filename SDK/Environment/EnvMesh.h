// What is drawn of a sky layer, the horizon, a satellite or a water layer.
#pragma once

#include "SDK/Terrain/ShaderRef.h"

// Without vertices, or without a shader bound, it is not drawn.
struct sEnvMesh {
    std::vector<sMeshVertex> vertices;
    std::vector<Vec3> axes;  // a tangent for each vertex
    std::vector<u16> indices;
    StateList states;
    bool two_stages = false;
};

// White and clear of fog.
sEnvMesh env_mesh_quad(const std::array<Vec3, 4>& corners, const Vec3& normal, const Vec3& axis);

// Takes the reference's own states from it.
void env_mesh_bind_states(sEnvMesh& mesh, sShaderRef& ref);

// With the mesh's own vertices, or with as many others in their place.
void env_mesh_draw(const sEnvMesh& mesh, const sPrim3dNode& node);
void env_mesh_draw(const sEnvMesh& mesh, const sPrim3dNode& node, std::span<const sMeshVertex> vertices);

// The specular colour of a vertex that is fogged so far: 255 is clear air.
constexpr Colour fog_specular(u8 clearness)
{
    return colour_with_alpha(0, clearness);
}
