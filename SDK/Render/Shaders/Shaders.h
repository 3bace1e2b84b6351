// Shaders are named render-state descriptions: how to blend, in how many passes, with which texture in which stage.
// Look one up once, bind textures to its slots, and apply it before drawing each pass.
#pragma once

#include <span>
#include <string_view>

#include "SDK/GEN/Base/Word.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Texture.h"
#include "SDK/Render/Textures/TextureLoad.h"

// Good until the files are unloaded. The same files give the same handles again.
using ShaderHandle = u32;

constexpr ShaderHandle NO_SHADER = 0xFFFFFFFF;
constexpr TextureFilter NO_FILTER{0xFFFFFFFF};
constexpr Word NO_SHADER_VALUE = 0xFFFFFFFF;

constexpr u32 MAX_SHADER_PASSES = 4;
constexpr u32 MAX_SHADER_SLOTS = 8;

enum class ShaderKind : u32 {
    Shader = 1,  // the first of several shader variants that the device can draw
    Filter = 2,  // likewise among filters
    FilterCfg = 3,
    BlendCfg = 4,
    ShaderCfg = 5,
    BuiltinFilter = 6,
};

struct sTextureSlot {
    bool in_use;
    u32 pass;
    u32 stage;
    TextureType type;
    u32 load_flags;  // TEXLOAD_
};

struct sShader {
    u32 pass_count;
    u32 programs[MAX_SHADER_PASSES];  // blend program numbers
    u32 slot_count;
    sTextureSlot slots[MAX_SHADER_SLOTS];
};

// What a caller puts in one slot. Trivial, so that the instance of a form can hold it.
struct sTextureBinding {
    sTexture* texture;
    TextureFilter filter;
    float lod_bias;
};

constexpr sTextureBinding NO_TEXTURE_BINDING = {nullptr, NO_FILTER, 0.0f};

bool shader_init();
void shader_tidyup();

// Loading needs an open display and the texture list (ERR_NOT_STARTED without it): unload, load each file, finish. Of
// two definitions of a name the first is kept.
void shader_unload();
bool shader_load_file(std::string_view file_name);
void shader_load_finish();

// NO_SHADER when the name is unknown or of another kind. Letter case counts.
ShaderHandle shader_find(std::string_view name, ShaderKind kind = ShaderKind::Shader);
// The address of an sShader, a filter number or a blend program number. NO_SHADER_VALUE until loading has finished.
Word shader_get(ShaderHandle handle, ShaderKind kind);
// NO_FILTER for a handle that is no named filter.
TextureFilter shader_get_filter(ShaderHandle filter);
// Both steps in one: shader_find_filter("Linear").
TextureFilter shader_find_filter(std::string_view name);

// These answer 0 for a handle, pass or slot that does not exist.
const sShader* shader_get_record(ShaderHandle shader);
u32 shader_get_pass_count(ShaderHandle shader);
u32 shader_get_blend_program(ShaderHandle shader, u32 pass);
u32 shader_get_stage_count(ShaderHandle shader);  // its texture slots
bool shader_stage_in_use(ShaderHandle shader, u32 slot);
u32 shader_stage_get_stage(ShaderHandle shader, u32 slot);
TextureType shader_stage_get_type(ShaderHandle shader, u32 slot);

// Loads a texture in the way that the slot wants it.
Ref<sTexture> shader_load_texture(ShaderHandle shader, u32 slot, std::string_view name, i32 first_level = 0,
                                  i32 level_count = ALL_LEVELS);
// The same, into a binding that then holds a reference, or is empty on failure. What it held before is not released.
bool shader_bind_texture(ShaderHandle shader, u32 slot, sTextureBinding& binding, ShaderHandle filter,
                         std::string_view name, float lod_bias = 0.0f, i32 first_level = 0,
                         i32 level_count = ALL_LEVELS);
// Drops the binding's reference and empties it.
void shader_unbind_texture(sTextureBinding& binding);

// Queues the states of one pass for the next flush. One binding for each slot; a slot without one gets no texture.
void shader_apply(ShaderHandle shader, std::span<const sTextureBinding> bindings = {}, u32 pass = 0);

inline void shader_apply(ShaderHandle shader, const sTextureBinding& binding, u32 pass = 0)
{
    shader_apply(shader, std::span(&binding, 1), pass);
}

// Makes the shader's first pass what restoring the default states goes back to.
void shader_set_default_program(ShaderHandle shader);

float render_lod_bias_if_supported(float bias);
// The mode itself, or tiling when the device lacks it.
TextureAddress shader_address_mode_supported(TextureAddress mode);
