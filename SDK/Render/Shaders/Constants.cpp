// The names by which shader description files give blend factors, stage operations, filters and the like.
#include "SDK/Render/Shaders/Constants.h"

#include <algorithm>

#include "SDK/Render/Display/Display.h"

namespace {

struct sConstant {
    template <class Value>
    constexpr sConstant(std::string_view text, Value number) : name(text), value(static_cast<u32>(number))
    {
    }

    std::string_view name;
    u32 value;
};

// Plain numbers are those that files may hold but no device takes, and the blend levels.
constexpr sConstant CONSTANTS[] = {
    {"SBLEND_ZERO", BlendFactor::Zero},
    {"SBLEND_ONE", BlendFactor::One},
    {"SBLEND_SRCCOLOUR", BlendFactor::SourceColour},
    {"SBLEND_INVSRCCOLOUR", BlendFactor::InverseSourceColour},
    {"SBLEND_SRCALPHA", BlendFactor::SourceAlpha},
    {"SBLEND_INVSRCALPHA", BlendFactor::InverseSourceAlpha},
    {"SBLEND_DESTALPHA", BlendFactor::DestinationAlpha},
    {"SBLEND_INVDESTALPHA", BlendFactor::InverseDestinationAlpha},
    {"SBLEND_DESTCOLOUR", BlendFactor::DestinationColour},
    {"SBLEND_INVDESTCOLOUR", BlendFactor::InverseDestinationColour},
    {"SBLEND_SRCALPHASAT", BlendFactor::SourceAlphaSaturated},
    {"SBLEND_NEGONE", BlendFactor::MinusOne},
    {"SBLEND_HALF", BlendFactor::Half},
    {"SBLEND_QUARTER", BlendFactor::Quarter},
    {"SBLEND_NONE", BlendFactor::None},
    {"SBLEND_STIPLED", BlendFactor::Stippled},

    {"STBLEND_OFF", 0},
    {"STBLEND_DECAL", 1},
    {"STBLEND_MODULATE", 2},
    {"STBLEND_DECALALPHA", 3},
    {"STBLEND_MODULATEALPHA", 4},
    {"STBLEND_DECALMASK", 5},
    {"STBLEND_MODULATEMASK", 6},
    {"STBLEND_COPY", 7},
    {"STBLEND_ADD", 8},

    {"STOP_DISABLE", StageOp::Disable},
    {"STOP_SELECTARG1", StageOp::SelectFirst},
    {"STOP_SELECTARG2", StageOp::SelectSecond},
    {"STOP_MODULATE", StageOp::Modulate},
    {"STOP_MODULATE2X", StageOp::Modulate2x},
    {"STOP_MODULATE4X", StageOp::Modulate4x},
    {"STOP_ADD", StageOp::Add},
    {"STOP_ADDSIGNED", StageOp::AddSigned},
    {"STOP_ADDSIGNED2X", StageOp::AddSigned2x},
    {"STOP_SUBTRACT", StageOp::Subtract},
    {"STOP_ADDSMOOTH", StageOp::AddSmooth},
    {"STOP_BLENDDIFFUSEALPHA", StageOp::BlendDiffuseAlpha},
    {"STOP_BLENDTEXTUREALPHA", StageOp::BlendTextureAlpha},
    {"STOP_BLENDFACTORALPHA", StageOp::BlendFactorAlpha},
    {"STOP_BLENDTEXTUREALPHAPM", StageOp::BlendTextureAlphaPremultiplied},
    {"STOP_BLENDCURRENTALPHA", StageOp::BlendCurrentAlpha},
    {"STOP_PREMODULATE", StageOp::Premodulate},
    {"STOP_MODULATEALPHA_ADDCOLOUR", StageOp::ModulateAlphaAddColour},
    {"STOP_MODULATECOLOUR_ADDALPHA", StageOp::ModulateColourAddAlpha},
    {"STOP_MODULATEINVALPHA_ADDCOLOUR", StageOp::ModulateInverseAlphaAddColour},
    {"STOP_MODULATEINVCOLOUR_ADDALPHA", StageOp::ModulateInverseColourAddAlpha},
    {"STOP_BUMPENVMAP", StageOp::BumpMap},
    {"STOP_BUMPENVMAPLUMINANCE", StageOp::BumpMapLuminance},
    {"STOP_DOTPRODUCT3", StageOp::DotProduct},

    {"STA_DIFFUSE", ARG_DIFFUSE},
    {"STA_CURRENT", ARG_CURRENT},
    {"STA_TEXTURE", ARG_TEXTURE},
    {"STA_TFACTOR", ARG_FACTOR},
    {"STA_DIFFUSE_CMP", ARG_DIFFUSE | ARG_COMPLEMENT},
    {"STA_CURRENT_CMP", ARG_CURRENT | ARG_COMPLEMENT},
    {"STA_TEXTURE_CMP", ARG_TEXTURE | ARG_COMPLEMENT},
    {"STA_TFACTOR_CMP", ARG_FACTOR | ARG_COMPLEMENT},
    {"STA_DIFFUSE_AREP", ARG_DIFFUSE | ARG_ALPHA_REPLICATE},
    {"STA_CURRENT_AREP", ARG_CURRENT | ARG_ALPHA_REPLICATE},
    {"STA_TEXTURE_AREP", ARG_TEXTURE | ARG_ALPHA_REPLICATE},
    {"STA_TFACTOR_AREP", ARG_FACTOR | ARG_ALPHA_REPLICATE},

    {"STADDR_TILE", TextureAddress::Tile},
    {"STADDR_MIRROR", TextureAddress::Mirror},
    {"STADDR_CLAMP", TextureAddress::Clamp},
    {"STADDR_BORDER", TextureAddress::Border},
    {"STADDR_WRAPU", TextureAddress::WrapU},
    {"STADDR_WRAPV", TextureAddress::WrapV},
    {"STADDR_WRAPUV", TextureAddress::WrapUV},

    {"STFMAG_POINT", TexelFilter::Point},
    {"STFMAG_LINEAR", TexelFilter::Linear},
    {"STFMAG_ANISOTROPIC", TexelFilter::Anisotropic},
    {"STFMAG_FLATCUBIC", 4},
    {"STFMAG_GAUSSIANCUBIC", 5},
    {"STFMAG_MAX_MODE", 5},

    {"STFMIN_POINT", TexelFilter::Point},
    {"STFMIN_LINEAR", TexelFilter::Linear},
    {"STFMIN_ANISOTROPIC", TexelFilter::Anisotropic},
    {"STFMIN_MAX_MODE", TexelFilter::Anisotropic},

    {"STFMIP_NONE", LevelFilter::None},
    {"STFMIP_POINT", LevelFilter::Point},
    {"STFMIP_LINEAR", LevelFilter::Linear},
    {"STFMIP_POLY", 4},
    {"STFMIP_MAX_MODE", 4},

    {"STEXTYPE_INVALID", TextureType::Invalid},
    {"STEXTYPE_RGB", TextureType::Rgb},
    {"STEXTYPE_ARGB", TextureType::Argb},
    {"STEXTYPE_CKRGB", TextureType::ColourKeyed},
    {"STEXTYPE_BUMPMAP", TextureType::BumpMap},
    {"STEXTYPE_LUMINANCE", TextureType::Luminance},

    {"TEXBLENDING_LEVEL_0", 0},
    {"TEXBLENDING_LEVEL_1", 1},
    {"TEXBLENDING_LEVEL_2", 2},
    {"TEXBLENDING_LEVEL_3", 3},
    {"TEXBLENDING_LEVEL_4", 4},
    {"TEXBLENDING_LEVEL_5", 5},
    {"TEXBLENDING_LEVEL_6", 6},
    {"TEXBLENDING_LEVEL_7", 7},
    {"TEXBLENDING_LEVEL_8", 8},
    {"TEXBLENDING_LEVEL_9", 9},
    {"TEXBLENDING_LEVEL_10", 10},
};

}  // namespace

std::optional<u32> shader_constant(std::string_view name)
{
    const sConstant* found = std::ranges::find(CONSTANTS, name, &sConstant::name);
    return found == std::end(CONSTANTS) ? std::nullopt : std::optional(found->value);
}
