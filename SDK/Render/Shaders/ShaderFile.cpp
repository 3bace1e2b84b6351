// Reads shader description files (docs/formats/shaders.md). A definition that the device cannot draw is passed over.
#include "SDK/Render/Shaders/Constants.h"
#include "SDK/Render/Shaders/Definitions.h"
#include "Shared/Token/Blocks.h"

namespace {

constexpr u32 FILE_VERSION = 1;
constexpr u32 FLAG_EXPORT = 0x1;
constexpr u32 DEFAULT_LOAD_FLAGS = 0xFFFFFFFF;

template <class Value>
bool read_constant(sTokenFile& file, Value& value)
{
    std::string name;
    const std::optional<u32> number = read_value(file, name) ? shader_constant(name) : std::nullopt;
    if (number)
        value = static_cast<Value>(*number);
    return number.has_value();
}

template <class... Values>
bool read_constants(sTokenFile& file, Values&... values)
{
    return (read_constant(file, values) && ...);
}

// Every definition opens with its flags, which some kinds write in hexadecimal.
bool read_heading(sTokenFile& file, sShaderEntry& entry)
{
    const bool decimal = entry.kind == ShaderKind::BlendCfg || entry.kind == ShaderKind::ShaderCfg;
    u32 flags = 0;
    entry.name = file.block_name();
    const bool read = decimal ? read_value(file, flags) : read_value(file, as_hex(flags));
    entry.for_export = (flags & FLAG_EXPORT) != 0;
    return read;
}

// These read the rest of one definition, and add it to the context when it is of use.

bool parse_filter_cfg(sShaderLoad& load, sTokenFile& file, sShaderEntry& entry)
{
    sFilterCfg& cfg = entry.data.emplace<sFilterCfg>();
    if (!read_constants(file, cfg.magnification, cfg.minification, cfg.mip) || !read_value(file, cfg.max_anisotropy))
        return false;
    if (shader_filter_cfg_supported(cfg))
        shader_entry_create(load, entry);
    return true;
}

bool read_stages(sTokenFile& file, sBlendProgram& program)
{
    std::vector<sStageProgram> stages;
    const bool read = read_list(file, TK_texture_stage_progs, TK_texture_stage_prog, stages, [&](sStageProgram& stage) {
        return read_constants(file, stage.colour.op, stage.colour.first, stage.colour.second, stage.alpha.op,
                              stage.alpha.first, stage.alpha.second);
    });
    program.stage_count = static_cast<u32>(stages.size());
    std::copy_n(stages.begin(), std::min(stages.size(), program.stages.size()), program.stages.begin());
    return read;
}

bool parse_blend_cfg(sShaderLoad& load, sTokenFile& file, sShaderEntry& entry)
{
    sBlendProgram& program = entry.data.emplace<sBlendProgram>();
    u32 unused;
    if (!read_constant(file, program.level) || !read_value(file, unused)
        || !read_constants(file, program.source, program.destination) || !read_stages(file, program))
        return false;
    if (shader_blend_cfg_supported(program))
        shader_entry_create(load, entry);
    return true;
}

bool read_passes(const sShaderLoad& load, sTokenFile& file, std::vector<ShaderHandle>& passes)
{
    u32 count;
    if (!read_count(file, count))
        return false;
    for (std::string name; passes.size() < count && read_value(file, name);)
        passes.push_back(shader_entry_find(load, name, ShaderKind::BlendCfg));
    return passes.size() == count;
}

bool read_slot(sTokenFile& file, sTextureSlot& slot)
{
    const bool read = read_values(file, slot.in_use, slot.pass, slot.stage) && read_constant(file, slot.type)
                      && read_value(file, as_hex(slot.load_flags));
    if (slot.load_flags == DEFAULT_LOAD_FLAGS)
        slot.load_flags = TEXLOAD_DEFAULT;
    return read;
}

bool parse_shader_cfg(sShaderLoad& load, sTokenFile& file, sShaderEntry& entry)
{
    sShaderCfg& cfg = entry.data.emplace<sShaderCfg>();
    u32 unused;
    if (!read_value(file, unused)
        || !read_block(file, TK_blend_mode_cfg_refs, [&] { return read_passes(load, file, cfg.passes); })
        || !read_list(file, TK_texture_slots, TK_texture_slot, cfg.slots,
                      [&](sTextureSlot& slot) { return read_slot(file, slot); }))
        return false;
    if (shader_cfg_supported(load, cfg))
        shader_entry_create(load, entry);
    return true;
}

sChoice choose(const sShaderLoad& load, std::span<const std::string> names, std::initializer_list<ShaderKind> kinds)
{
    for (const std::string& name : names) {
        for (const ShaderKind kind : kinds) {
            if (const ShaderHandle handle = shader_entry_find(load, name, kind); handle != NO_SHADER)
                return {handle};
        }
    }
    return {NO_SHADER};
}

bool parse_named_filter(sShaderLoad& load, sTokenFile& file, sShaderEntry& entry)
{
    std::vector<std::string> names;
    if (!read_list(file, TK_filtermode_cfg_refs, TK_filtermode_cfg_ref, names))
        return false;
    entry.data = choose(load, names, {ShaderKind::FilterCfg, ShaderKind::BuiltinFilter});
    shader_entry_create(load, entry);
    return true;
}

bool parse_named_shader(sShaderLoad& load, sTokenFile& file, sShaderEntry& entry)
{
    std::vector<std::string> names;
    if (!read_list(file, TK_shader_cfg_refs, TK_shader_cfg_ref, names))
        return false;
    entry.data = choose(load, names, {ShaderKind::ShaderCfg});
    shader_entry_create(load, entry);
    return true;
}

struct sSection {
    TokenId list, item;
    ShaderKind kind;
    bool (*parse)(sShaderLoad&, sTokenFile&, sShaderEntry&);
};

constexpr sSection SECTIONS[] = {
    {TK_filtermode_cfgs, TK_filter_mode_cfg, ShaderKind::FilterCfg, parse_filter_cfg},
    {TK_blend_mode_cfgs, TK_blend_mode_cfg, ShaderKind::BlendCfg, parse_blend_cfg},
    {TK_shader_cfgs, TK_shader_cfg, ShaderKind::ShaderCfg, parse_shader_cfg},
    {TK_named_filter_modes, TK_named_filter_mode, ShaderKind::Filter, parse_named_filter},
    {TK_named_shaders, TK_named_shader, ShaderKind::Shader, parse_named_shader},
};

bool parse_section(sShaderLoad& load, sTokenFile& file, const sSection& section)
{
    std::vector<sShaderEntry> entries;
    return read_list(file, section.list, section.item, entries, [&](sShaderEntry& entry) {
        entry.kind = section.kind;
        return read_heading(file, entry) && section.parse(load, file, entry);
    });
}

}  // namespace

bool shader_parse_file(sShaderLoad& load, sTokenFile& file)
{
    return read_block(file, TK_blend_config, [&] {
        u32 version;
        return read_item(file, TK_blend_config_header, version) && version == FILE_VERSION
               && std::ranges::all_of(SECTIONS,
                                      [&](const sSection& section) { return parse_section(load, file, section); });
    });
}
