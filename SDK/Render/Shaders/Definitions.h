// The loading context: every definition of the files read so far that the device can draw. Private to this folder.
#pragma once

#include <array>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Shaders/Shaders.h"

struct sTokenFile;

struct sFilterCfg {
    TexelFilter magnification, minification;
    LevelFilter mip;
    u32 max_anisotropy;
};

struct sShaderCfg {
    std::vector<ShaderHandle> passes;  // blend cfgs
    std::vector<sTextureSlot> slots;
};

// Of a named shader or filter: the first of the listed definitions that exists, or NO_SHADER.
struct sChoice {
    ShaderHandle chosen;
};

struct sShaderEntry {
    std::string name;
    ShaderKind kind;
    bool for_export;  // else it is kept only when an exported entry refers to it
    std::variant<sChoice, sFilterCfg, sBlendProgram, sShaderCfg, TextureFilter> data;
};

using ShaderNames = std::map<std::string, ShaderHandle, std::less<>>;

constexpr size_t SLOT_TEXTURE_TYPES = static_cast<size_t>(TextureType::Luminance);

struct sShaderLoad {
    std::vector<sShaderEntry> entries;  // by handle
    ShaderNames names;
    // Blank textures to try shaders with, by type and stage.
    std::array<Ref<sTexture>, SLOT_TEXTURE_TYPES * TEXTURE_STAGES> placeholders;
};

// Adds the filters that need no definition.
void shader_create_builtin_filters(sShaderLoad& load);
// Does nothing when the name is taken.
void shader_entry_create(sShaderLoad& load, sShaderEntry entry);
ShaderHandle shader_entry_find(const sShaderLoad& load, std::string_view name, ShaderKind kind);

// The last two try the definition on the device, and leave the render states at their defaults.
bool shader_filter_cfg_supported(const sFilterCfg& cfg);
bool shader_blend_cfg_supported(const sBlendProgram& program);
bool shader_cfg_supported(sShaderLoad& load, const sShaderCfg& cfg);

// What was read before a failure stays in the context.
bool shader_parse_file(sShaderLoad& load, sTokenFile& file);
