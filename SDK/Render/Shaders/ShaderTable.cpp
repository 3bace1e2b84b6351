// Loading, and the permanent table that it ends in.
#include <deque>

#include "SDK/GEN/Base/Module.h"
#include "SDK/Render/Shaders/Definitions.h"
#include "SDK/Render/Textures/Scratch.h"
#include "Shared/Token/TokenFile.h"

namespace {

constexpr char FILE_TYPE = 'f';
constexpr char FILE_TYPE_VERSION = '0';

struct sExported {
    ShaderKind kind;
    Word value = NO_SHADER_VALUE;
};

struct sShaderTable {
    ShaderNames names;
    std::vector<sExported> values;  // by handle
    std::deque<sShader> shaders;    // the values point into it
    u32 program_count = 0;          // numbered from 1
};

// The loading context lives in the scratch pool, which goes with it.
struct ScratchContextDeleter {
    void operator()(sShaderLoad* load) const
    {
        load->~sShaderLoad();
        scratch_free();
    }
};

using LoadingContext = std::unique_ptr<sShaderLoad, ScratchContextDeleter>;

LoadingContext loading_context_create()
{
    void* place = scratch_reset() ? scratch_alloc(sizeof(sShaderLoad)) : nullptr;
    if (!place) {
        scratch_free();
        return nullptr;
    }
    return LoadingContext(::new (place) sShaderLoad{});
}

// At most one of them exists.
LoadingContext loading;
std::unique_ptr<sShaderTable> table;

Word shader_export(const sShaderLoad& load, ShaderHandle handle);

// The device has six fixed filters: this is the nearest.
TextureFilter shader_export_filter_cfg(const sFilterCfg& cfg)
{
    const bool point = cfg.magnification == TexelFilter::Point;
    switch (cfg.mip) {
    case LevelFilter::None: return point ? TextureFilter::Point : TextureFilter::Linear;
    case LevelFilter::Point: return point ? TextureFilter::MipPoint : TextureFilter::MipLinear;
    default: return point ? TextureFilter::LinearMipNearest : TextureFilter::LinearMipLinear;
    }
}

u32 shader_export_blend_cfg(const sBlendProgram& program)
{
    rstate_build_blend_program(++table->program_count, &program);
    return table->program_count;
}

const sShader* shader_export_shader_cfg(const sShaderLoad& load, const sShaderCfg& cfg)
{
    sShader& shader = table->shaders.emplace_back();
    for (const ShaderHandle pass : cfg.passes)
        shader.programs[shader.pass_count++] = from_word<u32>(shader_export(load, pass));
    for (const sTextureSlot& slot : cfg.slots)
        shader.slots[shader.slot_count++] = slot;
    return &shader;
}

Word exported_value(const sShaderLoad& load, const sShaderEntry& entry)
{
    switch (entry.kind) {
    case ShaderKind::Shader:
    case ShaderKind::Filter: return shader_export(load, std::get<sChoice>(entry.data).chosen);
    case ShaderKind::FilterCfg:
        return to_word<TextureFilter>(shader_export_filter_cfg(std::get<sFilterCfg>(entry.data)));
    case ShaderKind::BlendCfg: return shader_export_blend_cfg(std::get<sBlendProgram>(entry.data));
    case ShaderKind::ShaderCfg:
        return to_word<const sShader*>(shader_export_shader_cfg(load, std::get<sShaderCfg>(entry.data)));
    case ShaderKind::BuiltinFilter: return to_word<TextureFilter>(std::get<TextureFilter>(entry.data));
    }
    return NO_SHADER_VALUE;
}

// An entry that is reached twice is exported once.
Word shader_export(const sShaderLoad& load, ShaderHandle handle)
{
    if (handle == NO_SHADER)
        return NO_SHADER_VALUE;
    const sShaderEntry& entry = load.entries[handle];
    sExported& exported = table->values[handle];
    if (exported.value == NO_SHADER_VALUE)
        exported = {entry.kind, exported_value(load, entry)};
    if (exported.value != NO_SHADER_VALUE)
        table->names.emplace(entry.name, handle);
    return exported.value;
}

void export_all(const sShaderLoad& load)
{
    table->values.resize(load.entries.size());
    for (ShaderHandle handle = 0; handle < load.entries.size(); ++handle) {
        if (load.entries[handle].for_export)
            shader_export(load, handle);
    }
}

void shader_table_destroy()
{
    for (u32 number = 1; table && number <= table->program_count; ++number)
        rstate_build_blend_program(number, nullptr);
    table.reset();
}

void settle_render_states()
{
    rstate_resync();
    rstate_reset_device();
}

constexpr sModuleStep STEPS[] = {{nullptr, shader_unload}};
constinit CountedModule module(STEPS);

}  // namespace

bool shader_init()
{
    return module.init();
}

void shader_tidyup()
{
    module.tidyup();
}

void shader_unload()
{
    loading.reset();
    shader_table_destroy();
}

bool shader_load_file(std::string_view file_name)
{
    if (table)
        return false;
    const bool first = !loading;
    if (first) {
        // Each shader is tried with textures of its kinds: without them every one that has a texture would seem
        // beyond the device and be left out.
        if (!texture_class_started())
            return fail(ERR_NOT_STARTED);
        loading = loading_context_create();
        if (!loading)
            return false;
        shader_create_builtin_filters(*loading);
        rstate_set_default(RenderState::BlendProgram, 0);
        settle_render_states();
    }
    const TokenFilePtr file = stoken_open(file_name, SFT_READ, FILE_TYPE, FILE_TYPE_VERSION);
    const bool parsed = file && shader_parse_file(*loading, *file);
    settle_render_states();
    if (!parsed && first)
        loading.reset();
    return parsed;
}

void shader_load_finish()
{
    if (table)
        return;
    table = std::make_unique<sShaderTable>();
    if (loading)
        export_all(*loading);
    loading.reset();

    const Word program = shader_get(shader_find("BlendModeTex", ShaderKind::BlendCfg), ShaderKind::BlendCfg);
    if (program != NO_SHADER_VALUE)
        rstate_set_default(RenderState::BlendProgram, program);
    settle_render_states();
}

ShaderHandle shader_find(std::string_view name, ShaderKind kind)
{
    if (!table)
        return loading ? shader_entry_find(*loading, name, kind) : NO_SHADER;
    const auto found = table->names.find(name);
    return found != table->names.end() && table->values[found->second].kind == kind ? found->second : NO_SHADER;
}

Word shader_get(ShaderHandle handle, ShaderKind kind)
{
    const bool exists = table && handle < table->values.size() && table->values[handle].kind == kind;
    return exists ? table->values[handle].value : NO_SHADER_VALUE;
}
