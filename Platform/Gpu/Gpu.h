// The graphics device: images, and primitives that are already in screen space. Pixels and colours are 0xAARRGGBB and
// rows run from the top. Everything happens in the order of the calls, though draws are held back and sent in batches.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "Platform/Gpu/Pipeline.h"
#include "Platform/Rect.h"

// False when there is no OpenGL 3.3. Nothing else here may be called before it has succeeded.
bool gpu_start();
i32 gpu_max_image_size();

struct sGpuImage;

enum class ImageKind { Opaque, WithAlpha, Depth };

constexpr u32 GPU_DEPTH_BITS = 24;

// The width or height of a level.
constexpr i32 level_size(i32 size, i32 level)
{
    return std::max(size >> level, 1);
}

sGpuImage* gpu_image_create(ImageKind kind, i32 width, i32 height, i32 levels = 1);
void gpu_image_destroy(sGpuImage* image);
void gpu_image_write(sGpuImage& image, i32 level, const u32* pixels);
void gpu_image_read(sGpuImage& image, u32* pixels);  // level 0; waits for all drawing
// The whole of one image into another of its size, pixel for pixel, after what has been drawn so far: cheaper than
// drawing it as a copy, where the renderer fills pixels in software.
void gpu_image_copy(sGpuImage& target, sGpuImage& source);
// The depth at a pixel of a target, from 0 at the near plane to 1 at the far one; waits for all drawing.
float gpu_read_depth(sGpuImage& target, sGpuImage& depth_buffer, i32 x, i32 y);

// Which of a texture's texels leave their pixel undrawn.
enum class Cutout : u8 { None, BelowHalfAlpha, ZeroAlpha };

// All that tells one shader program from another. A formula that is disabled passes on the result before it.
struct sGpuShading {
    std::array<sStageProgram, TEXTURE_STAGES> stages{};
    std::array<bool, TEXTURE_STAGES> textured{};
    std::array<Cutout, TEXTURE_STAGES> cutouts{};
    bool flat = false;  // a primitive takes the colours of its first vertex
    bool specular = false;
    bool fog = false;
    u8 least_alpha = 0;  // pixels below it are not drawn

    friend bool operator==(const sGpuShading&, const sGpuShading&) = default;
};

struct sGpuTexture {
    sGpuImage* image = nullptr;
    TextureAddress address = TextureAddress::Clamp;
    TextureFilter filter = TextureFilter::Point;
    u32 border_colour = 0;
    float lod_bias = 0.0f;
    i32 finest_level = 0;
    u32 uv_set = 0;

    friend bool operator==(const sGpuTexture&, const sGpuTexture&) = default;
};

struct sGpuState {
    sGpuImage* target = nullptr;
    sGpuImage* depth_buffer = nullptr;
    sRect scissor{};
    sGpuShading shading{};
    std::array<sGpuTexture, TEXTURE_STAGES> textures{};
    u32 factor_colour = 0;
    u32 fog_colour = 0;
    BlendFactor source_blend = BlendFactor::One;
    BlendFactor destination_blend = BlendFactor::Zero;
    DepthMode depth_mode = DepthMode::Off;
    FillMode fill_mode = FillMode::Solid;
    bool writes_colour = true;  // false draws depth alone

    friend bool operator==(const sGpuState&, const sGpuState&) = default;
};

// Pixel centres lie on whole numbers. Further sets of texture coordinates follow the first.
struct sGpuVertex {
    float x, y, z, rhw;
    u32 diffuse;
    u32 specular;  // alpha is the fog factor
    float u, v;
};

struct sGpuVertices {
    const std::byte* data;
    u32 count;
    u32 stride;
};

// Without indices the vertices are taken in order. Triangles that run anticlockwise are left out, and so are primitives
// with an index beyond the vertices. A line includes both of its end pixels.
void gpu_draw(const sGpuState& state, Primitive primitive, const sGpuVertices& vertices,
              std::span<const u16> indices = {});

void gpu_clear(sGpuImage& target, sGpuImage* depth_buffer, const sRect& area, std::optional<u32> colour,
               std::optional<float> depth);

// Cheap enough for single pixels.
void gpu_fill(sGpuImage& target, const sRect& area, u32 colour);

struct sGpuCopySource {
    sGpuImage* image;
    i32 level;
    sRect area;  // a negative width or height runs backwards from x or y, and so mirrors
    Cutout cutout;
};

// Stretches without filtering.
void gpu_copy(sGpuImage& target, const sRect& area, const sGpuCopySource& source);

// Shows the image in the window, as large as fits: at the next refresh, or else at once. A frame that draws exactly
// what the last one drew, from the same images, is neither drawn nor shown: the picture stands.
void gpu_present(sGpuImage& image, bool wait_for_refresh = true);
// Whether the last present left the picture as it stood.
bool gpu_picture_still();
// The window lost its picture, or something outside the device drew on it: the next present shows the picture whether
// it changed or not.
void gpu_show_again();

// Returns when everything has been drawn.
void gpu_finish();
// Sends what has been drawn so far and returns at once. A renderer that fills pixels on threads of its own then works
// on it while the rest of the frame is gathered, rather than only from the end of the frame's gathering.
void gpu_send();
