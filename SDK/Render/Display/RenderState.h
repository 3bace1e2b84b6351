// The render-state cache. Asking for a state is cheap: what has changed reaches the device just before the next draw.
// Every drawing pass starts from, and returns to, the defaults.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <type_traits>

#include "Platform/Gpu/Pipeline.h"
#include "SDK/GEN/Base/Colour.h"
#include "SDK/GEN/Base/Errors.h"

struct sTexture;

constexpr ErrorCode ERR_TOO_MANY_STAGES = 0x20006041;
constexpr ErrorCode ERR_UNSUPPORTED_ALPHA_ARG = 0x20006042;
constexpr ErrorCode ERR_UNSUPPORTED_ALPHA_OP = 0x20006043;
constexpr ErrorCode ERR_UNSUPPORTED_COLOUR_ARG = 0x20006044;
constexpr ErrorCode ERR_UNSUPPORTED_COLOUR_OP = 0x20006045;
constexpr ErrorCode ERR_WRONG_TEXTURE_FORMAT = 0x20006047;

enum class RenderState : u32 {
    DepthBuffer,  // 0 for none, else DEPTH_BUFFER_Z
    DepthMode,
    DepthOffset,  // in steps of the depth buffer, towards the eye: see rstate_depth_offset
    FogMode,      // FOG_OFF or FOG_VERTEX
    FogColour,
    FogStart,  // these three are floats, and only kept: fog comes from the vertices
    FogEnd,
    FogDensity,
    Shading,  // SHADING_ bits
    Antialias,
    Specular,
    TextureFactor,  // the colour of ARG_FACTOR
    BlendProgram,
    AlphaTest,  // when on, pixels below ALPHA_TEST_REFERENCE are not drawn
    Count,
};

enum class StageState : u32 { Texture, Address, BorderColour, Filter, LodBias, UvSet, Count };

constexpr u32 DEPTH_BUFFER_Z = 1;
constexpr u32 FOG_OFF = 0;
constexpr u32 FOG_VERTEX = 1;
constexpr u32 SHADING_DITHER = 0x4;
constexpr u32 SHADING_GOURAUD = 0x8;
constexpr u8 ALPHA_TEST_REFERENCE = 196;

// The value of any state: a number, a switch, a colour, an enumerator, a float or a texture.
struct StateValue {
    constexpr StateValue() = default;
    template <class T>
    requires std::integral<T> || std::is_enum_v<T>
    constexpr StateValue(T value) : bits(static_cast<u32>(value)) {}
    constexpr StateValue(float value) : bits(std::bit_cast<u32>(value)) {}
    constexpr StateValue(std::nullptr_t) {}
    StateValue(sTexture* texture) : bits(reinterpret_cast<uintptr_t>(texture)) {}

    constexpr u32 word() const { return static_cast<u32>(bits); }
    constexpr float real() const { return std::bit_cast<float>(word()); }
    sTexture* texture() const { return reinterpret_cast<sTexture*>(bits); }
    friend constexpr bool operator==(StateValue, StateValue) = default;

    uintptr_t bits = 0;
};

// Stages and states that do not exist are ignored. A stage holds no reference to its texture.
void rstate_set(RenderState state, StateValue value);
void rstate_set_stage(u32 stage, StageState state, StateValue value);
void rstate_set_blend_program(u32 program);

// The value that the next draw will use.
StateValue rstate_get(RenderState state);
StateValue rstate_get_stage(u32 stage, StageState state);

// `rstate_set` leaves the state alone until the defaults are next restored.
void rstate_lock(RenderState state);

void rstate_set_default(RenderState state, StateValue value);
void rstate_set_stage_default(u32 stage, StageState state, StateValue value);
StateValue rstate_get_default(RenderState state);

void rstate_flush();
void rstate_restore_defaults();
void rstate_reset_device();  // restores the defaults and flushes

// Forgets what was asked for and not flushed, and notes anew which states differ from their defaults.
void rstate_resync();

// These take effect at once and behind the cache's back, so they last through `rstate_restore_defaults`.
void render_set_depth_mode(DepthMode mode);
void render_set_fog_mode(u32 mode);
void render_set_fog_colour(Colour colour);
void render_set_specular(bool on);

// What to take off a screen vertex's z for RenderState::DepthOffset.
float rstate_depth_offset();

constexpr u32 BLEND_PROGRAM_MAX_STAGES = 8;

// How textures and vertex colours are combined, and how the result meets the render target.
struct sBlendProgram {
    u32 level = 0;  // the blend level that it needs of the device
    BlendFactor source = BlendFactor::None;
    BlendFactor destination = BlendFactor::None;
    u32 stage_count = 0;
    std::array<sStageProgram, BLEND_PROGRAM_MAX_STAGES> stages{};
};

// Registers a copy under a number from 1 up; null removes it. Program 0, like any unknown one, draws vertex colours.
void rstate_build_blend_program(u32 number, const sBlendProgram* program);

// Whether the device can draw with the flushed blend program and textures, in one pass.
bool rstate_validate_device();

inline void (*hook_defaults_restored)() = nullptr;  // resets the generation of texture coordinates
