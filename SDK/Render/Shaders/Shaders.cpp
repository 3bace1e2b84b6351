// Named shaders at draw time.
#include "SDK/Render/Shaders/Shaders.h"

#include "SDK/Render/Display/RenderState.h"

namespace {

const sShader& record_or_empty(ShaderHandle shader)
{
    static constexpr sShader EMPTY = {};
    const sShader* record = shader_get_record(shader);
    return record ? *record : EMPTY;
}

sTextureSlot slot_or_empty(ShaderHandle shader, u32 slot)
{
    const sShader& record = record_or_empty(shader);
    return slot < record.slot_count ? record.slots[slot] : sTextureSlot{};
}

void bind_stage(u32 stage, const sTextureBinding& binding)
{
    rstate_set_stage(stage, StageState::Texture, binding.texture);
    if (binding.filter != NO_FILTER)
        rstate_set_stage(stage, StageState::Filter, binding.filter);
    rstate_set_stage(stage, StageState::LodBias, binding.lod_bias);
}

}  // namespace

TextureFilter shader_get_filter(ShaderHandle filter)
{
    return from_word<TextureFilter>(shader_get(filter, ShaderKind::Filter));
}

TextureFilter shader_find_filter(std::string_view name)
{
    return shader_get_filter(shader_find(name, ShaderKind::Filter));
}

const sShader* shader_get_record(ShaderHandle shader)
{
    const Word value = shader_get(shader, ShaderKind::Shader);
    return value == NO_SHADER_VALUE ? nullptr : from_word<const sShader*>(value);
}

u32 shader_get_pass_count(ShaderHandle shader)
{
    return record_or_empty(shader).pass_count;
}

u32 shader_get_blend_program(ShaderHandle shader, u32 pass)
{
    const sShader& record = record_or_empty(shader);
    return pass < record.pass_count ? record.programs[pass] : 0;
}

u32 shader_get_stage_count(ShaderHandle shader)
{
    return record_or_empty(shader).slot_count;
}

bool shader_stage_in_use(ShaderHandle shader, u32 slot)
{
    return slot_or_empty(shader, slot).in_use;
}

u32 shader_stage_get_stage(ShaderHandle shader, u32 slot)
{
    return slot_or_empty(shader, slot).stage;
}

TextureType shader_stage_get_type(ShaderHandle shader, u32 slot)
{
    return slot_or_empty(shader, slot).type;
}

Ref<sTexture> shader_load_texture(ShaderHandle shader, u32 slot, std::string_view name, i32 first_level,
                                  i32 level_count)
{
    const sTextureSlot wanted = slot_or_empty(shader, slot);
    return texture_load_simple(name, wanted.type, wanted.load_flags, wanted.stage, first_level, level_count);
}

bool shader_bind_texture(ShaderHandle shader, u32 slot, sTextureBinding& binding, ShaderHandle filter,
                         std::string_view name, float lod_bias, i32 first_level, i32 level_count)
{
    binding = NO_TEXTURE_BINDING;
    if (!shader_stage_in_use(shader, slot))
        return false;
    Ref<sTexture> texture = shader_load_texture(shader, slot, name, first_level, level_count);
    if (!texture || shader_get_filter(filter) == NO_FILTER)
        return false;
    binding = {texture.detach(), shader_get_filter(filter), render_lod_bias_if_supported(lod_bias)};
    return true;
}

void shader_unbind_texture(sTextureBinding& binding)
{
    vtbl_release(std::exchange(binding, NO_TEXTURE_BINDING).texture);
}

void shader_apply(ShaderHandle shader, std::span<const sTextureBinding> bindings, u32 pass)
{
    const sShader& record = record_or_empty(shader);
    if (pass >= record.pass_count)
        return;
    rstate_set_blend_program(record.programs[pass]);
    if (record.slot_count == 0)
        rstate_set_stage(0, StageState::Texture, nullptr);

    // Slots of different passes may share a stage, so all are unbound before any is bound.
    const std::span slots(record.slots, record.slot_count);
    for (const sTextureSlot& slot : slots)
        rstate_set_stage(slot.stage, StageState::Texture, nullptr);
    for (size_t index = 0; index < std::min(slots.size(), bindings.size()); ++index) {
        if (slots[index].in_use && slots[index].pass == pass)
            bind_stage(slots[index].stage, bindings[index]);
    }
}

void shader_set_default_program(ShaderHandle shader)
{
    if (shader_get_pass_count(shader) > 0)
        rstate_set_default(RenderState::BlendProgram, shader_get_blend_program(shader, 0));
}

float render_lod_bias_if_supported(float bias)
{
    return display_get_info().lod_bias ? bias : 0.0f;
}

TextureAddress shader_address_mode_supported(TextureAddress mode)
{
    const bool optional =
        mode == TextureAddress::Mirror || mode == TextureAddress::Clamp || mode == TextureAddress::Border;
    return optional && !display_get_info().address_modes.has(mode) ? TextureAddress::Tile : mode;
}
