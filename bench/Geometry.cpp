// The geometry pipeline's benchmarks: a lit mesh culled, lit and emitted, and particles sorted and drawn.
#include "SDK/Engine/Engine.h"
#include "SDK/GEN/Maths/Rand.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/Texture.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Geometry/Zsort.h"
#include "SDK/Render/Lights/Light.h"
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Render/Particles/Particles.h"
#include "bench/Limits.h"

namespace {

constexpr u16 GRID_SIDE = 50;
constexpr u32 GRID_VERTICES = GRID_SIDE * GRID_SIDE;
constexpr u32 PARTICLES = 5000;
constexpr u32 EMITTERS = 5;

// The renderer over a device that draws nothing.
struct sIdleRenderer {
    sIdleRenderer()
    {
        app_engine_init();
        display_select_device({DEVICE_NUL, {MODE_WINDOWED, 640, 480}});
        render_set_view(camera_create().get());
        shader_load_file("default.fbk");
        shader_load_finish();
        zsort_init(0, PARTICLES, 0.0f, 0.0f);
    }
    ~sIdleRenderer() { app_engine_tidyup(); }
};

// All of it faces the eye, so that culling saves no vertex.
sMesh make_bumpy_wall()
{
    std::vector<sMeshVertex> vertices;
    sFaceGroup faces = {};
    for (u16 i = 0; i < GRID_VERTICES; ++i) {
        const float x = i % GRID_SIDE, y = static_cast<u16>(i / GRID_SIDE);
        const Vec3 normal = vec3_normalize({std::sin(x), std::cos(y), -2.0f});
        vertices.push_back({{x, y, 0.0f}, normal, 0xFF808060, SPECULAR_NONE, {x, y}});
        if (x == 0 || y == 0)
            continue;
        const u16 left = i - 1, below = i - GRID_SIDE, opposite = below - 1;
        faces.indices.insert(faces.indices.end(), {i, below, opposite, i, opposite, left});
        faces.planes.insert(faces.planes.end(), 2, {{x, y, 0.0f}, -AXIS_Z});
    }
    sMesh mesh;
    if (mesh.vertices.assign(vertices)) {
        mesh.face_groups = {faces};
        mesh.records = {sCullFacesRec{}, sProjectRec{{0, GRID_VERTICES}, PrimitiveClass::Triangles, true},
                        sClipStatusRec{}, sFaceGroupRec{0}};
    }
    return mesh;
}

// With highlights and clip tests, which most meshes go without.
void lit_mesh(benchmark::State& state)
{
    const sIdleRenderer renderer;
    const Ref<sLight> sun = light_create(LightKind::Directional, LIGHT_ON | LIGHT_GLOBAL,
                                         {.colour = {0.0f, 0.8f, 0.8f, 0.7f}, .direction = {0.0f, -0.6f, 0.8f}});
    light_set_ambient({0.0f, 0.2f, 0.2f, 0.2f});
    prim3d_set_view_matrix();
    const sMesh mesh = make_bumpy_wall();
    const sPrim3dNode node = prim3d_node({MAT3_IDENTITY, {-25.0f, -25.0f, 100.0f}});
    for (auto _ : state)
        prim3d_draw(mesh, {&node, 1}, VIEW_CLIP_ALL);
}

sParticleEmitter* make_cloud(RandomGenerator& random)
{
    sParticleEmitter* emitter = particle_emitter_create(PARTICLES / EMITTERS, 1);
    particle_emitter_set_texture(*emitter, shader_find("BlendATexDiff"), shader_find("Linear", ShaderKind::Filter),
                                 0.0f, texture_create(*display_create({SURFACE_TEXTURE, 16, 16})).get());
    emitter->frames[0] = PARTICLE_WHOLE_TEXTURE;
    while (sParticle* particle = particle_alloc(*emitter)) {
        particle->position = {random.unit() * 40.0f - 20.0f, random.unit() * 30.0f - 15.0f,
                              50.0f + random.unit() * 300.0f};
        particle->size = 1.0f;
        particle->flags |= PARTICLE_TURNED;
    }
    return emitter;
}

void sorted_particles(benchmark::State& state)
{
    const sIdleRenderer renderer;
    RandomGenerator random = {1};
    std::array<sParticleEmitter*, EMITTERS> emitters;
    for (sParticleEmitter*& emitter : emitters)
        emitter = make_cloud(random);
    if (emitters[0]->shader == NO_SHADER)
        state.SkipWithError("the shaders did not load");
    for (auto _ : state) {
        for (sParticleEmitter* emitter : emitters)
            particle_emitter_draw(*emitter, MAT34_IDENTITY);
        zsort_flush();
    }
    for (sParticleEmitter* emitter : emitters)
        particle_emitter_destroy(emitter);
}

BENCHMARK(lit_mesh);
BENCHMARK(sorted_particles);

const Limit mesh_limit("2,500 vertices culled, lit and emitted, at 10 million a second", "lit_mesh",
                       GRID_VERTICES / 10e6);
const Limit particle_limit("5,000 particles sorted and drawn", "sorted_particles", 1.5e-3);

}  // namespace
