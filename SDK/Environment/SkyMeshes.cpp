// The shapes of the sky's domes and of the horizon band.
#include "SDK/Environment/Sky.h"

namespace {

constexpr float FACE_ANGLE = TWO_PI / SKY_FACES;

// Where a face begins; the first face is centred on north.
Vec3 corner_direction(u32 face)
{
    return vec3_rotate_y(AXIS_Z, (static_cast<float>(face % SKY_FACES) - 0.5f) * FACE_ANGLE);
}

void add_vertex(sEnvMesh& mesh, const Vec3& direction, sSkyEdgeStep ring)
{
    mesh.vertices.push_back({direction * ring.radius + AXIS_Y * ring.height, direction, COLOUR_WHITE, 0, {}});
}

void add_top(sEnvMesh& mesh, sSkyEdgeStep top)
{
    add_vertex(mesh, -AXIS_Y, {top.height, 0.0f});
    for (u32 face = 0; face < SKY_FACES; ++face) {
        add_vertex(mesh, corner_direction(face), top);
        for (const u32 index : {0u, (face + 1) % SKY_FACES + 1, face + 1})
            mesh.indices.push_back(static_cast<u16>(index));
    }
}

void add_band(sEnvMesh& mesh, sSkyEdgeStep upper, sSkyEdgeStep lower)
{
    for (u32 face = 0; face < SKY_FACES; ++face) {
        for (const size_t corner : {0, 2, 3, 0, 3, 1})
            mesh.indices.push_back(static_cast<u16>(mesh.vertices.size() + corner));
        for (const Vec3& direction : {corner_direction(face), corner_direction(face + 1)}) {
            add_vertex(mesh, direction, upper);
            add_vertex(mesh, direction, lower);
        }
    }
}

void add_axes(sEnvMesh& mesh)
{
    for (const sMeshVertex& vertex : mesh.vertices)
        mesh.axes.push_back(vec3_cross(vec3_cross(AXIS_Z, vertex.normal), vertex.normal));
}

// The texture is laid on from above, and the fog thickens outwards until the rim cannot be seen at all.
void paint_dome_vertex(sMeshVertex& vertex, const sSkyLayer& layer)
{
    const Vec3& p = vertex.position;
    const float outwards = fast_sqrt(p.x * p.x + p.z * p.z) / layer.edge_steps.back().radius;
    const auto clearness = static_cast<u8>(UINT8_MAX - static_cast<u8>(round_to_int(outwards * UINT8_MAX)));
    vertex.specular = fog_specular(clearness);
    vertex.diffuse = clearness == 0 ? COLOUR_RGB_MASK : COLOUR_WHITE;

    const float radius = layer.top.radius;
    const Vec2 tiles = layer.shader.frames.front().tiles;
    vertex.uv = {(p.x + radius) / (2.0f * radius) * tiles.x, (radius - p.z) / (2.0f * radius) * tiles.y};
}

}  // namespace

void sky_layer_build_mesh(sSkyLayer& layer)
{
    sEnvMesh& mesh = layer.mesh = {};
    add_top(mesh, layer.top);
    sSkyEdgeStep upper = layer.top;
    for (const sSkyEdgeStep& step : layer.edge_steps)
        add_band(mesh, std::exchange(upper, step), step);
    add_axes(mesh);
    for (sMeshVertex& vertex : mesh.vertices)
        paint_dome_vertex(vertex, layer);
}

sEnvMesh sky_horizon_build_mesh(const sSkyLayer& first_layer)
{
    const sSkyEdgeStep rim = first_layer.edge_steps.back();
    sEnvMesh mesh;
    add_band(mesh, rim, {0.0f, rim.radius});
    add_axes(mesh);
    for (size_t bottom = 1; bottom < mesh.vertices.size(); bottom += 2)
        mesh.vertices[bottom].specular = fog_specular(UINT8_MAX);
    return mesh;
}
