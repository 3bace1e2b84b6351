// Particle emitters: pools of textured quads. Their owners move the particles; drawing projects each one and queues it
// in the depth-sorted list, so that those of all emitters blend far to near.
#pragma once

#include <array>

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/GEN/Memman/Records.h"
#include "SDK/Render/Display/VertexBuffer.h"
#include "SDK/Render/Shaders/Shaders.h"

constexpr u16 PARTICLE_LIVE = 0x01;
// With either of these a particle outside the view is dropped, and one on the screen is cut at the viewport.
constexpr u16 PARTICLE_CLIP_X = 0x02;
constexpr u16 PARTICLE_CLIP_Y = 0x04;
constexpr u16 PARTICLE_CLIP = PARTICLE_CLIP_X | PARTICLE_CLIP_Y;
constexpr u16 PARTICLE_HIDDEN = 0x08;
constexpr u16 PARTICLE_TURNED = 0x10;     // its texture is turned by an angle of its own
constexpr u16 PARTICLE_ON_SCREEN = 0x20;  // the position is in pixels and screen depth, the sizes in pixels

struct sParticle {
    u16 flags;
    u16 frame;
    Vec3 position;
    float size;      // half the side of a square; 0 or less to use `half_size`
    Vec2 half_size;  // half the width and the height
    Colour colour;

    // The owner's own.
    Vec3 velocity;
    float age, lifetime, growth;
};

// Clockwise from the top left corner.
using ParticleFrame = std::array<Vec2, 4>;

constexpr ParticleFrame PARTICLE_WHOLE_TEXTURE = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

constexpr u32 EMITTER_ORIENTED = 0x01;        // quads are made from `corners`, instead of facing the camera
constexpr u32 EMITTER_NO_DEPTH_WRITE = 0x02;  // the depth mode stays so until the default states are restored
constexpr u32 EMITTER_DISABLED = 0x20;

struct sParticleEmitter {
    u32 flags = 0;
    ShaderHandle shader = NO_SHADER;
    ShaderHandle night_vision_shader = NO_SHADER;  // none to use `shader`
    sTextureBinding binding = NO_TEXTURE_BINDING;
    Colour specular = SPECULAR_NONE;
    HeapArray<ParticleFrame> frames;  // zero until the owner fills them
    std::array<Vec3, 4> corners = {{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}};  // world space, for size 1

    // The renderer's own.
    u32 slot = 0;
    HeapArray<sParticle> particles;
    u32 handed_out = 0;       // particles from here on were never used
    HeapArray<u16> returned;  // a stack of those that are free again
    u32 returned_count = 0;
    Ref<sVertexBuffer> quads;
};

constexpr u32 MAX_EMITTERS = 200;
constexpr u32 MAX_EMITTER_PARTICLES = 65536;

// The table through which queued particles find their emitters.
bool particle_slots_init();
void particle_slots_tidyup();

// Null when MAX_EMITTERS exist already.
sParticleEmitter* particle_emitter_create(u32 capacity, u32 frames, u32 flags = 0);
// Takes null. Particles that are still queued are not drawn.
void particle_emitter_destroy(sParticleEmitter* emitter);

// Without a texture the old one stays. `filter` is a handle from `shader_find`.
void particle_emitter_set_texture(sParticleEmitter& emitter, ShaderHandle shader, ShaderHandle filter, float lod_bias,
                                  sTexture* texture);

// Live, clipped, in frame 0, with a size of -1 and all else zero. Null when all are in use.
sParticle* particle_alloc(sParticleEmitter& emitter);
void particle_free(sParticleEmitter& emitter, sParticle& particle);

// Every particle that was ever handed out; test PARTICLE_LIVE.
inline std::span<sParticle> particle_emitter_particles(sParticleEmitter& emitter)
{
    return {emitter.particles.data(), emitter.handed_out};
}

// Draws every colour as a green of its brightness.
void particle_set_night_vision(bool on);

// An emitter has one quad for each particle, so draw it at most once before each `zsort_flush`.
void particle_emitter_draw(sParticleEmitter& emitter, const Mat34& world_to_view);

// PARTICLE_HIDDEN when none of it is in view; else PARTICLE_CLIP_X and _Y for the viewport's edges that it crosses.
u16 particle_clip_classify(const sParticle& particle, const Mat34& world_to_view);
