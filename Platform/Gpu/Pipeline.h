// The words in which drawing is described. Their numbers are those that shader, shape and terrain files hold.
#pragma once

#include "Platform/Types.h"

constexpr u32 TEXTURE_STAGES = 3;

enum class Primitive : u32 { Points = 1, Lines, LineStrip, Triangles, TriangleStrip, TriangleFan };

enum class FillMode : u32 { Points = 1, Wireframe, Solid };

enum class BlendFactor : u32 {
    Zero = 1,
    One,
    SourceColour,
    InverseSourceColour,
    SourceAlpha,
    InverseSourceAlpha,
    DestinationAlpha,
    InverseDestinationAlpha,
    DestinationColour,
    InverseDestinationColour,
    SourceAlphaSaturated,
    MinusOne,
    Half,
    Quarter,
    None = 16,  // as both factors: no blending
    Stippled,
};

enum class StageOp : u32 {
    Disable = 1,
    SelectFirst,
    SelectSecond,
    Modulate,
    Modulate2x,
    Modulate4x,
    Add,
    AddSigned,
    AddSigned2x,
    Subtract,
    AddSmooth,
    BlendDiffuseAlpha,
    BlendTextureAlpha,
    BlendFactorAlpha,
    BlendTextureAlphaPremultiplied,
    BlendCurrentAlpha,
    Premodulate,
    ModulateAlphaAddColour,
    ModulateColourAddAlpha,
    ModulateInverseAlphaAddColour,
    ModulateInverseColourAddAlpha,
    BumpMap,
    BumpMapLuminance,
    DotProduct,
};

// What a stage's operation works on: one source, with any of the modifiers.
using StageArg = u32;
constexpr StageArg ARG_DIFFUSE = 0;
constexpr StageArg ARG_CURRENT = 1;  // the result of the stage before; the diffuse colour in the first stage
constexpr StageArg ARG_TEXTURE = 2;
constexpr StageArg ARG_FACTOR = 3;
constexpr StageArg ARG_COMPLEMENT = 0x10;
constexpr StageArg ARG_ALPHA_REPLICATE = 0x20;
constexpr StageArg ARG_MODIFIERS = ARG_COMPLEMENT | ARG_ALPHA_REPLICATE;

struct sStageFormula {
    StageOp op = StageOp::Disable;
    StageArg first = ARG_TEXTURE;
    StageArg second = ARG_CURRENT;

    friend bool operator==(const sStageFormula&, const sStageFormula&) = default;
};

constexpr bool op_is_bump(StageOp op)
{
    return op == StageOp::BumpMap || op == StageOp::BumpMapLuminance;
}

constexpr bool formula_reads_texture(const sStageFormula& formula)
{
    const bool first = (formula.first & ~ARG_MODIFIERS) == ARG_TEXTURE;
    const bool second = (formula.second & ~ARG_MODIFIERS) == ARG_TEXTURE;
    switch (formula.op) {
    case StageOp::Disable: return false;
    case StageOp::SelectFirst:
    case StageOp::Premodulate: return first;
    case StageOp::SelectSecond: return second;
    case StageOp::BlendTextureAlpha:
    case StageOp::BlendTextureAlphaPremultiplied: return true;
    default: return first || second || op_is_bump(formula.op);
    }
}

struct sStageProgram {
    sStageFormula colour, alpha;

    friend bool operator==(const sStageProgram&, const sStageProgram&) = default;
};

// The last three tile, and interpolate the named coordinates the short way round, as on a cylinder.
enum class TextureAddress : u32 { Tile = 1, Mirror, Clamp, Border, WrapU = 9, WrapV = 17, WrapUV = 25 };

// Within a level, then between levels.
enum class TextureFilter : u32 {
    Point,
    Linear,
    MipPoint,          // point, nearest level
    MipLinear,         // linear, nearest level
    LinearMipNearest,  // point, two levels blended
    LinearMipLinear,   // linear, two levels blended
};

enum class DepthMode : u32 { Off, TestAndWrite, WriteOnly, TestOnly };
