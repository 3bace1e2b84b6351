// What the device reports: only what it really draws. The null device says the same, so that the same files load.
#include "SDK/Render/Display/Device.h"
#include "SDK/Render/Display/Vertex.h"

namespace {

constexpr u32 HIGHEST_BLEND_LEVEL = 10;  // three textures at once, every blend factor and every operation

constexpr PixelId TEXTURE_FORMATS[] = {PixelId::R5G6B5,   PixelId::A1R5G5B5, PixelId::A4R4G4B4, PixelId::X8R8G8B8,
                                       PixelId::A8R8G8B8, PixelId::Palette8, PixelId::Bump};

template <class Value>
constexpr sCapabilitySet from_to(Value first, Value last)
{
    return {(2u << static_cast<u32>(last)) - (1u << static_cast<u32>(first))};
}

constexpr sCapabilitySet BLEND_FACTORS = {from_to(BlendFactor::Zero, BlendFactor::SourceAlphaSaturated).bits
                                          | from_to(BlendFactor::None, BlendFactor::None).bits};

constexpr sCapabilitySet ADDRESS_MODES = {
    from_to(TextureAddress::Tile, TextureAddress::Border).bits | 1u << static_cast<u32>(TextureAddress::WrapU)
    | 1u << static_cast<u32>(TextureAddress::WrapV) | 1u << static_cast<u32>(TextureAddress::WrapUV)};

}  // namespace

sDisplayInfo describe_device(DeviceClass device_class)
{
    return {
        .device_class = device_class,
        .renders_3d = true,
        .specular = true,
        .lod_bias = true,
        .pixel_centre_offset = PIXEL_CORNER_OFFSET,
        .blend_level = HIGHEST_BLEND_LEVEL,
        .source_blends = BLEND_FACTORS,
        .destination_blends = BLEND_FACTORS,
        .stage_ops = from_to(StageOp::Disable, StageOp::DotProduct),
        .texture_types = from_to(TextureType::Rgb, TextureType::BumpMap),
        .address_modes = ADDRESS_MODES,
        .filters = from_to(TextureFilter::Point, TextureFilter::LinearMipLinear),
        .mag_filters = from_to(TexelFilter::Point, TexelFilter::Linear),
        .min_filters = from_to(TexelFilter::Point, TexelFilter::Linear),
        .mip_filters = from_to(LevelFilter::None, LevelFilter::Linear),
        .max_anisotropy = 1,
        .texture_stages = TEXTURE_STAGES,
        .simultaneous_textures = TEXTURE_STAGES,
        .uv_sets = MAX_UV_SETS,
        .min_texture_size = 1,
        .max_texture_size =
            device_class == DeviceClass::Hardware ? std::min(gpu_max_image_size(), SURFACE_MAX_SIZE) : SURFACE_MAX_SIZE,
        .texture_formats = TEXTURE_FORMATS,
    };
}
