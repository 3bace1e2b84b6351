// How each texture set of a lit vertex is made: copied, transformed, or derived from the view or the sun.
#pragma once

#include <array>

#include "Platform/Types.h"

// Files hold these numbers.
enum class TexgenMode : u8 {
    None,
    Copy,
    UniformScale,     // params: the scale
    NonUniformScale,  // params: the scales of u and v
    Transform,        // params: m0..m5, giving (m0 u + m2 v + m4, m1 u + m3 v + m5)
    ReflectMap,
    ReflectMapFull,
    SphereMap,
    SphereMapFull,
    SpecularMap,
    DiffuseMap,
    EmbossBump,  // params: the bump factor. Needs the vertices' tangents
};

constexpr u32 TEXGEN_MODE_COUNT = static_cast<u32>(TexgenMode::EmbossBump) + 1;

using TexgenParams = std::array<float, 6>;

// Answers as many floats as its mode takes.
using TexgenCallback = const float* (*)();

struct sTexgen {
    TexgenMode mode = TexgenMode::Copy;
    u8 source_set = 0;
    TexgenParams params = {};
    TexgenCallback callback = nullptr;  // when set, it gives the params each time that the generator is set

    friend bool operator==(const sTexgen&, const sTexgen&) = default;
};

// Callbacks that change nothing: one for both scale modes, one for Transform.
const float* texgen_default_scale();
const float* texgen_default_matrix();

// `stage` is the output texture set.
void light_set_texgen(u32 stage, const sTexgen& texgen);
// Every stage copies set 0.
void light_reset_texgen();
