// Particle emitters: made in their slots, given a texture, and their particles taken from and given back to the pools.
#include <utility>

#include "SDK/Render/Display/Texture.h"
#include "SDK/Render/Particles/EmitterSlots.h"

namespace {

constexpr u16 NO_FRAME = 0xFFFF;
constexpr sParticle FRESH_PARTICLE = {.flags = PARTICLE_LIVE | PARTICLE_CLIP, .size = -1.0f};

constexpr i32 NO_SLOT = -1;

// Each free slot holds the number of the next, so that an emitter takes a slot and gives it back in one step.
struct sSlotTable {
    HeapArray<sParticleEmitter*> emitters;
    HeapArray<i32> next_free;
    i32 free_head = NO_SLOT;
} slots;

u32 take_slot(sParticleEmitter& emitter)
{
    const u32 slot = static_cast<u32>(slots.free_head);
    slots.free_head = slots.next_free[slot];
    slots.emitters[slot] = &emitter;
    return slot;
}

void give_back_slot(u32 slot)
{
    slots.emitters[slot] = nullptr;
    slots.next_free[slot] = slots.free_head;
    slots.free_head = static_cast<i32>(slot);
}

bool make_pools(sParticleEmitter& emitter, u32 capacity, u32 frames)
{
    if (!emitter.particles.resize(capacity) || !emitter.returned.resize(capacity) || !emitter.frames.resize(frames))
        return false;
    emitter.quads = vbuf_create(VERTEX_SCREEN, capacity * QUAD_CORNERS);
    return static_cast<bool>(emitter.quads);
}

}  // namespace

bool particle_slots_init()
{
    if (!slots.emitters.empty())
        return true;
    if (!slots.emitters.resize(MAX_EMITTERS) || !slots.next_free.resize(MAX_EMITTERS)) {
        particle_slots_tidyup();
        return false;
    }
    for (u32 slot = 0; slot < MAX_EMITTERS; ++slot)
        slots.next_free[slot] = slot + 1 < MAX_EMITTERS ? static_cast<i32>(slot + 1) : NO_SLOT;
    slots.free_head = 0;
    return true;
}

void particle_slots_tidyup()
{
    slots.emitters.clear();
    slots.next_free.clear();
    slots.free_head = NO_SLOT;
}

sParticleEmitter* emitter_in_slot(size_t slot)
{
    return slot < slots.emitters.size() ? slots.emitters[slot] : nullptr;
}

sParticleEmitter* particle_emitter_create(u32 capacity, u32 frames, u32 flags)
{
    if (slots.free_head == NO_SLOT)
        return fail(ERR_NO_RESULT);
    if (capacity > MAX_EMITTER_PARTICLES)
        return fail(ERR_BAD_ARGUMENT);
    HeapPtr<sParticleEmitter> emitter = mem_make<sParticleEmitter>();
    if (!emitter || !make_pools(*emitter, capacity, frames))
        return nullptr;
    emitter->flags = flags;
    emitter->slot = take_slot(*emitter);
    return emitter.release();
}

void particle_emitter_destroy(sParticleEmitter* emitter)
{
    if (!emitter)
        return;
    if (emitter_in_slot(emitter->slot) == emitter)
        give_back_slot(emitter->slot);
    shader_unbind_texture(emitter->binding);
    mem_delete(emitter);
}

void particle_emitter_set_texture(sParticleEmitter& emitter, ShaderHandle shader, ShaderHandle filter, float lod_bias,
                                  sTexture* texture)
{
    if (texture) {
        vtbl_addref(texture);
        vtbl_release(std::exchange(emitter.binding.texture, texture));
    }
    emitter.shader = emitter.night_vision_shader = shader;
    emitter.binding.filter = shader_get_filter(filter);
    emitter.binding.lod_bias = render_lod_bias_if_supported(lod_bias);
}

sParticle* particle_alloc(sParticleEmitter& emitter)
{
    if (emitter.returned_count == 0 && emitter.handed_out == emitter.particles.size())
        return nullptr;
    const u32 index = emitter.returned_count ? emitter.returned[--emitter.returned_count] : emitter.handed_out++;
    return &(emitter.particles[index] = FRESH_PARTICLE);
}

void particle_free(sParticleEmitter& emitter, sParticle& particle)
{
    if (!(particle.flags & PARTICLE_LIVE))
        return;
    particle.flags &= ~PARTICLE_LIVE;
    particle.frame = NO_FRAME;
    emitter.returned[emitter.returned_count++] = static_cast<u16>(&particle - emitter.particles.data());
}
