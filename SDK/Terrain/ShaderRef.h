// How a piece of ground, sky or water looks: a named shader, with the textures and the texture-coordinate
// calculations that a file gives for it.
#pragma once

#include <string>
#include <vector>

#include "SDK/Render/Display/Texture.h"
#include "SDK/Render/Geometry/StateRecords.h"
#include "SDK/Render/Lights/Material.h"
#include "SDK/Render/Lights/Texgen.h"
#include "SDK/Render/Shaders/Shaders.h"

struct sTokenFile;

struct sShaderTexture {
    std::string file_name;
    TextureAddress address_mode = TextureAddress::Tile;
    Ref<sTexture> texture;  // none for a slot that the shader does not use
};

struct sUvCalc {
    sTexgen texgen;
    u32 channel = 0;  // the texture set that it makes
};

struct sShaderRef {
    ShaderHandle shader = NO_SHADER;
    std::string name;
    std::vector<sShaderTexture> texslots;
    std::vector<sUvCalc> uvcalcs;  // no more than the shader has stages
    Ref<sLightMaterial> env;
    StateList stages;  // the blend program and the textures; neither `uvcalcs` nor `env`
};

// Reads the inside of a shader block, and builds the reference. Textures are looked for in `texture_folder`.
bool shader_ref_read(sShaderRef& ref, sTokenFile& file, std::string_view texture_folder);

// Makes `env` and `stages` for the shader and the texture slots.
void shader_ref_build(sShaderRef& ref);

// Queues `stages` for the next draw.
void shader_ref_apply(const sShaderRef& ref);

// The pixel of the first texture, in that texture's format; the texture repeats. 0 when there is none.
u32 shader_texel(const sShaderRef& ref, Vec2 uv);
