// The loading context: every definition of the files read so far that the device can draw.
#include "SDK/Render/Shaders/Definitions.h"

#include "SDK/GEN/Base/ScopeGuard.h"

namespace {

// In the order of TextureFilter.
constexpr std::string_view BUILTIN_FILTERS[] = {
    "STFM_POINT", "STFM_LINEAR", "STFM_MIPPOINT", "STFM_MIPLINEAR", "STFM_LINEARMIPNEAREST", "STFM_LINEARMIPLINEAR",
};

// No program has a number of its own until loading finishes.
constexpr u32 TRIAL_PROGRAM = 1;

// Tries the program with whichever textures the caller has bound.
bool device_accepts(const sBlendProgram& program)
{
    rstate_build_blend_program(TRIAL_PROGRAM, &program);
    rstate_set_blend_program(TRIAL_PROGRAM);
    rstate_flush();
    const bool valid = rstate_validate_device();
    rstate_reset_device();
    rstate_build_blend_program(TRIAL_PROGRAM, nullptr);
    return valid;
}

sTexture* placeholder_for(sShaderLoad& load, const sTextureSlot& slot)
{
    const u32 type = static_cast<u32>(slot.type);
    if (slot.stage >= TEXTURE_STAGES || type < 1 || type > SLOT_TEXTURE_TYPES)
        return nullptr;
    Ref<sTexture>& texture = load.placeholders[(type - 1) * TEXTURE_STAGES + slot.stage];
    const i32 side = display_get_info().min_texture_size;
    if (!texture)
        texture = texture_create_blank(slot.type, slot.load_flags, slot.stage, {0, 0, side, side});
    return texture.get();
}

bool pass_supported(sShaderLoad& load, const sShaderCfg& cfg, u32 pass)
{
    const ScopeGuard unbind(rstate_reset_device);
    u32 bound = 0;
    for (const sTextureSlot& slot : cfg.slots) {
        if (!slot.in_use || slot.pass != pass)
            continue;
        sTexture* texture = placeholder_for(load, slot);
        if (!texture || ++bound > display_get_info().simultaneous_textures)
            return false;
        rstate_set_stage(slot.stage, StageState::Texture, texture);
    }
    return device_accepts(std::get<sBlendProgram>(load.entries[cfg.passes[pass]].data));
}

}  // namespace

void shader_create_builtin_filters(sShaderLoad& load)
{
    for (u32 index = 0; index < std::size(BUILTIN_FILTERS); ++index) {
        const TextureFilter filter{index};
        if (display_get_info().filters.has(filter))
            shader_entry_create(load, {std::string(BUILTIN_FILTERS[index]), ShaderKind::BuiltinFilter, true, filter});
    }
}

void shader_entry_create(sShaderLoad& load, sShaderEntry entry)
{
    if (load.names.emplace(entry.name, static_cast<ShaderHandle>(load.entries.size())).second)
        load.entries.push_back(std::move(entry));
}

ShaderHandle shader_entry_find(const sShaderLoad& load, std::string_view name, ShaderKind kind)
{
    const auto found = load.names.find(name);
    return found != load.names.end() && load.entries[found->second].kind == kind ? found->second : NO_SHADER;
}

bool shader_filter_cfg_supported(const sFilterCfg& cfg)
{
    const sDisplayInfo& device = display_get_info();
    return device.mag_filters.has(cfg.magnification) && device.min_filters.has(cfg.minification)
           && device.mip_filters.has(cfg.mip) && cfg.max_anisotropy <= device.max_anisotropy;
}

bool shader_blend_cfg_supported(const sBlendProgram& program)
{
    const sDisplayInfo& device = display_get_info();
    const auto has_ops = [&](const sStageProgram& stage) {
        return device.stage_ops.has(stage.colour.op) && device.stage_ops.has(stage.alpha.op);
    };
    return program.level <= device.blend_level
           && program.stage_count <= std::min(device.texture_stages, BLEND_PROGRAM_MAX_STAGES)
           && device.source_blends.has(program.source) && device.destination_blends.has(program.destination)
           && std::all_of(program.stages.begin(), program.stages.begin() + program.stage_count, has_ops)
           && device_accepts(program);
}

bool shader_cfg_supported(sShaderLoad& load, const sShaderCfg& cfg)
{
    const auto lacks_type = [](const sTextureSlot& slot) {
        return slot.in_use && !display_get_info().texture_types.has(slot.type);
    };
    if (cfg.passes.size() > MAX_SHADER_PASSES || cfg.slots.size() > MAX_SHADER_SLOTS
        || std::ranges::count(cfg.passes, NO_SHADER) > 0 || std::ranges::any_of(cfg.slots, lacks_type))
        return false;
    for (u32 pass = 0; pass < cfg.passes.size(); ++pass) {
        if (!pass_supported(load, cfg, pass))
            return false;
    }
    return true;
}
