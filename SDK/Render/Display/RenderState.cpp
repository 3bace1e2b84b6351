// The render-state cache.
#include "SDK/Render/Display/RenderState.h"

#include <cmath>

#include "SDK/Render/Display/BlendPrograms.h"
#include "SDK/Render/Display/Device.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/FrameStats.h"
#include "SDK/Render/Display/Texture.h"

namespace {

// Each state has a slot, and a bit in each mask: the device's states first, then those of each stage.
constexpr u32 DEVICE_SLOTS = static_cast<u32>(RenderState::Count);
constexpr u32 STAGE_SLOTS = static_cast<u32>(StageState::Count);
constexpr u32 SLOT_COUNT = DEVICE_SLOTS + TEXTURE_STAGES * STAGE_SLOTS;
constexpr u32 NO_SLOT = SLOT_COUNT;

using Values = std::array<StateValue, SLOT_COUNT>;
using Mask = u64;

struct sCache {
    Values current, pending, defaults;
    Mask dirty = 0;    // pending is to become current
    Mask differs = 0;  // current is not the default
    Mask locked = 0;
} cache;

constexpr u32 slot_of(RenderState state)
{
    return state < RenderState::Count ? static_cast<u32>(state) : NO_SLOT;
}

constexpr u32 slot_of(u32 stage, StageState state)
{
    const bool exists = stage < TEXTURE_STAGES && state < StageState::Count;
    return exists ? DEVICE_SLOTS + stage * STAGE_SLOTS + static_cast<u32>(state) : NO_SLOT;
}

constexpr Mask bit_of(u32 slot)
{
    return Mask{1} << slot;
}

constexpr bool holds_texture(u32 slot)
{
    return slot >= DEVICE_SLOTS && (slot - DEVICE_SLOTS) % STAGE_SLOTS == static_cast<u32>(StageState::Texture);
}

Values initial_values()
{
    Values values{};
    values[slot_of(RenderState::DepthBuffer)] = DEPTH_BUFFER_Z;
    values[slot_of(RenderState::DepthMode)] = DepthMode::TestAndWrite;
    values[slot_of(RenderState::FogEnd)] = 1.0f;
    values[slot_of(RenderState::FogDensity)] = 1.0f;
    values[slot_of(RenderState::Shading)] = SHADING_DITHER | SHADING_GOURAUD;
    for (u32 stage = 0; stage < TEXTURE_STAGES; ++stage) {
        values[slot_of(stage, StageState::Address)] = TextureAddress::Tile;
        values[slot_of(stage, StageState::BorderColour)] = COLOUR_BLACK;
        values[slot_of(stage, StageState::Filter)] = TextureFilter::MipLinear;
    }
    return values;
}

template <class Value = u32, class... Key>
Value current(Key... key)
{
    return static_cast<Value>(cache.current[slot_of(key...)].word());
}

sTexture* bound_texture(u32 stage)
{
    return cache.current[slot_of(stage, StageState::Texture)].texture();
}

void note_difference(u32 slot)
{
    cache.differs &= ~bit_of(slot);
    if (cache.current[slot] != cache.defaults[slot])
        cache.differs |= bit_of(slot);
}

void ask(u32 slot, StateValue value)
{
    if (slot == NO_SLOT || cache.locked & bit_of(slot))
        return;
    cache.pending[slot] = value;
    cache.dirty = value == cache.current[slot] ? cache.dirty & ~bit_of(slot) : cache.dirty | bit_of(slot);
}

StateValue asked(u32 slot)
{
    if (slot == NO_SLOT)
        return {};
    return cache.dirty & bit_of(slot) ? cache.pending[slot] : cache.current[slot];
}

void set_default(u32 slot, StateValue value)
{
    if (slot == NO_SLOT)
        return;
    cache.defaults[slot] = value;
    note_difference(slot);
}

void note_texture_change(sTexture* texture)
{
    ++frame_stats.texture_changes;
    if (!texture || texture->frame_stamp == render_frame_number())
        return;
    if (!texture->in_use)
        texture_touch(*texture);
    frame_stats.texture_bytes += static_cast<u32>(surface_bytes(*texture->surface));
    texture->frame_stamp = render_frame_number();
}

void make_current(u32 slot, StateValue value)
{
    const StateValue old = std::exchange(cache.current[slot], value);
    if (holds_texture(slot) && value != old)
        note_texture_change(value.texture());
    else if (slot == slot_of(RenderState::BlendProgram))
        frame_stats.blend_switches +=
            program_blends(blend_program(old.word())) != program_blends(blend_program(value.word()));
}

sGpuTexture describe_texture(u32 stage, sTexture& texture)
{
    return {.image = &surface_image(*texture.surface),
            .address = current<TextureAddress>(stage, StageState::Address),
            .filter = current<TextureFilter>(stage, StageState::Filter),
            .border_colour = current(stage, StageState::BorderColour),
            .lod_bias = cache.current[slot_of(stage, StageState::LodBias)].real(),
            .finest_level = std::max(texture.finest_level, texture.surface->finest_level),
            .uv_set = current(stage, StageState::UvSet)};
}

bool stage_reads_texture(const sBlendProgram& program, u32 stage)
{
    const sStageProgram before = stage > 0 ? program.stages[stage - 1] : sStageProgram{};
    return formula_reads_texture(program.stages[stage].colour) || formula_reads_texture(program.stages[stage].alpha)
           || before.colour.op == StageOp::Premodulate || before.alpha.op == StageOp::Premodulate;
}

sStageFormula without_texture(const sStageFormula& formula)
{
    return formula_reads_texture(formula) ? sStageFormula{} : formula;
}

// A formula that wants a texture where none is bound is left out. So is a texture that no formula wants, which would
// only keep like draws apart.
void describe_stage(sGpuState& state, const sBlendProgram& program, u32 stage)
{
    const sStageProgram& formulas = program.stages[stage];
    sTexture* texture = bound_texture(stage);
    if (!texture || !stage_reads_texture(program, stage)) {
        state.shading.stages[stage] = {without_texture(formulas.colour), without_texture(formulas.alpha)};
        return;
    }
    state.shading.stages[stage] = formulas;
    state.shading.textured[stage] = true;
    state.shading.cutouts[stage] = surface_cutout(*texture->surface);
    state.textures[stage] = describe_texture(stage, *texture);
}

void describe_blend_program(sGpuState& state)
{
    const sBlendProgram& program = blend_program(current(RenderState::BlendProgram));
    for (u32 stage = 0; stage < std::min(program.stage_count, TEXTURE_STAGES); ++stage)
        describe_stage(state, program, stage);
    if (program_blends(program)) {
        state.source_blend = program.source;
        state.destination_blend = program.destination;
    }
}

}  // namespace

void rstate_set(RenderState state, StateValue value)
{
    ask(slot_of(state), value);
}

void rstate_set_stage(u32 stage, StageState state, StateValue value)
{
    ask(slot_of(stage, state), value);
}

void rstate_set_blend_program(u32 program)
{
    rstate_set(RenderState::BlendProgram, program);
}

StateValue rstate_get(RenderState state)
{
    return asked(slot_of(state));
}

StateValue rstate_get_stage(u32 stage, StageState state)
{
    return asked(slot_of(stage, state));
}

void rstate_lock(RenderState state)
{
    cache.locked |= bit_of(slot_of(state));
}

void rstate_set_default(RenderState state, StateValue value)
{
    set_default(slot_of(state), value);
}

void rstate_set_stage_default(u32 stage, StageState state, StateValue value)
{
    set_default(slot_of(stage, state), value);
}

StateValue rstate_get_default(RenderState state)
{
    return state < RenderState::Count ? cache.defaults[slot_of(state)] : StateValue{};
}

void rstate_flush()
{
    for (; cache.dirty; cache.dirty &= cache.dirty - 1) {
        const auto slot = static_cast<u32>(std::countr_zero(cache.dirty));
        make_current(slot, cache.pending[slot]);
        note_difference(slot);
    }
}

void rstate_restore_defaults()
{
    cache.locked = 0;
    cache.dirty = cache.differs;
    cache.pending = cache.defaults;
    if (hook_defaults_restored)
        hook_defaults_restored();
}

void rstate_reset_device()
{
    rstate_restore_defaults();
    rstate_flush();
}

void rstate_resync()
{
    cache.dirty = 0;
    for (u32 slot = 0; slot < SLOT_COUNT; ++slot)
        note_difference(slot);
}

void render_set_depth_mode(DepthMode mode)
{
    make_current(slot_of(RenderState::DepthMode), mode);
}

void render_set_fog_mode(u32 mode)
{
    make_current(slot_of(RenderState::FogMode), mode);
}

void render_set_fog_colour(Colour colour)
{
    make_current(slot_of(RenderState::FogColour), colour);
}

void render_set_specular(bool on)
{
    make_current(slot_of(RenderState::Specular), on);
}

float rstate_depth_offset()
{
    const sSurface* depth_buffer = render_depth_buffer();
    const auto steps = static_cast<i32>(rstate_get(RenderState::DepthOffset).word());
    if (steps == 0 || !depth_buffer)
        return 0.0f;
    const u32 bits = std::min(depth_buffer->desc.format->bits, GPU_DEPTH_BITS);
    return std::ldexp(static_cast<float>(steps), -static_cast<int>(bits));
}

bool rstate_validate_device()
{
    const sBlendProgram& program = blend_program(current(RenderState::BlendProgram));
    if (!program_validate(program))
        return false;
    for (u32 stage = 0; stage < program.stage_count; ++stage) {
        const sTexture* texture = bound_texture(stage);
        if (texture
            && op_is_bump(program.stages[stage].colour.op) != (texture->surface->desc.format->kind == PixelKind::Bump))
            return fail(ERR_WRONG_TEXTURE_FORMAT);
    }
    return true;
}

void rstate_init_device(bool reopen)
{
    cache.current = initial_values();
    cache.locked = 0;
    if (!reopen)
        cache.defaults = cache.current;
    rstate_resync();
    if (reopen)
        rstate_reset_device();
}

void rstate_unbind_textures()
{
    for (u32 stage = 0; stage < TEXTURE_STAGES; ++stage)
        cache.current[slot_of(stage, StageState::Texture)] = nullptr;
    rstate_resync();
}

void rstate_forget_texture(const sTexture& texture)
{
    for (u32 stage = 0; stage < TEXTURE_STAGES; ++stage) {
        const u32 slot = slot_of(stage, StageState::Texture);
        for (Values* values : {&cache.current, &cache.pending, &cache.defaults}) {
            if ((*values)[slot].texture() == &texture)
                (*values)[slot] = nullptr;
        }
        note_difference(slot);
    }
}

void rstate_describe(sGpuState& state)
{
    describe_blend_program(state);
    state.shading.flat = !(current(RenderState::Shading) & SHADING_GOURAUD);
    state.shading.specular = current<bool>(RenderState::Specular);
    state.shading.fog = current(RenderState::FogMode) != FOG_OFF;
    state.shading.least_alpha = current<bool>(RenderState::AlphaTest) ? ALPHA_TEST_REFERENCE : 0;
    state.fog_colour = current(RenderState::FogColour);
    state.factor_colour = current(RenderState::TextureFactor);
    if (current<bool>(RenderState::DepthBuffer))
        state.depth_mode = current<DepthMode>(RenderState::DepthMode);
}
