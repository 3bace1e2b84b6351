// Light materials: how a surface answers vertex lighting. Shapes name those of the palette by their index.
#pragma once

#include <string_view>

#include "SDK/GEN/Memman/RefCounted.h"
#include "SDK/Render/Lights/LightColour.h"

// Files hold these numbers.
enum class LightMode : u32 {
    Full = 0,            // the vertex's colour, lit by every active light
    MaterialColour = 1,  // the material's colour in place of the vertex's
    PrimaryLight = 2,    // as Full, without glow or specular
    VertexColours = 3,   // unlit and unfogged
    White = 4,           // unlit and unfogged
    Upward = 5,          // as PrimaryLight, but the sun takes every normal as pointing up
    FromMaterial = 7,
};

constexpr u32 LIGHT_MODE_MASK = 7;

constexpr LightMode light_mode_from_bits(u32 bits)
{
    return static_cast<LightMode>(bits & LIGHT_MODE_MASK);
}

struct sMaterialParams {
    u32 routine_bits;  // the low three are the LightMode that FromMaterial stands for
    sLightColour diffuse, ambient, specular, emissive;
    float specular_power;

    bool has_specular() const
    {
        return specular_power > 0.0f && (specular.red > 0.0f || specular.green > 0.0f || specular.blue > 0.0f);
    }
};

// A change to `params` shows at the next `material_select`.
struct sLightMaterial : sRefCounted {
    explicit sLightMaterial(const sMaterialParams& initial) : params(initial) {}

    sMaterialParams params;
};

bool material_init();
void material_tidyup();

Ref<sLightMaterial> material_create(const sMaterialParams& params);

// Reads the palette and answers its size; 0 on failure, or when one is loaded already. A name without a directory is
// looked for among the shapes.
u32 material_load(std::string_view directory, std::string_view name);
// False when no palette was loaded.
bool material_unload_all();
// Null outside the palette.
sLightMaterial* material_get(u32 index);

// Plain matt white; it lives from the engine's outer start to its end.
bool material_default_init();
void material_default_tidyup();
sLightMaterial* material_default();
