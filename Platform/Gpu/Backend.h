// What the sources of the graphics device share among themselves.
#pragma once

#include <vector>

#include <epoxy/gl.h>

#include "Platform/Gpu/Gpu.h"

struct sGpuImage {
    i32 width, height, levels;
    u64 serial;  // unlike an address or a name in OpenGL, never used again
    GLuint texture = 0;
    GLuint framebuffer = 0;  // made when the image is first drawn to
    u64 attached_depth = 0;  // the serial of the framebuffer's depth buffer
    i32 base_level = 0;
};

// Without a depth buffer the last one stays attached, because changing attachments stalls a software renderer.
void image_bind_as_target(sGpuImage& image, const sGpuImage* depth_buffer);

enum Attribute : GLuint { ATTRIBUTE_POSITION, ATTRIBUTE_DIFFUSE, ATTRIBUTE_SPECULAR, ATTRIBUTE_FIRST_UV };

struct sProgram {
    sGpuShading shading;
    GLuint name;
    GLint pixel_size, factor_colour, fog_colour;  // uniforms
};

// Compiled on first use. The reference holds until the next call.
const sProgram& program_for(const sGpuShading& shading);

// A list of points, lines or triangles that share their state.
struct sBatch {
    sGpuState state;
    u32 corners = 0;  // of each primitive
    u32 stride = 0;
    std::vector<std::byte> vertices;
    std::vector<u32> indices;
};

// Two buffers of one kind, which draws read from in turn.
struct sStream {
    GLenum kind = 0;
    std::array<GLuint, 2> names{};
    std::array<GLsync, 2> drawn{};  // passed when the draws from each buffer are done
    size_t capacity = 0;            // of each, in bytes
    size_t used = 0;                // of the current one
    u32 current = 0;
};

void stream_create(sStream& stream, GLenum kind);

// Binds the buffer that has room for `bytes` more and maps them, with `start` the offset of the first. Null when the
// driver cannot map.
std::byte* stream_map(sStream& stream, size_t bytes, size_t& start);

// Draws the batches in their order, from one upload of all their vertices and indices.
void batches_submit(std::span<const sBatch> batches);

// Sends what has been held back. Comes before anything that touches an image.
void batch_flush();
// Something other than the draws held back changed an image, or is drawn at once: the frame cannot repeat the last.
void batch_images_changed();
// At the end of a frame: sends what has been held back, unless it is the frame sent last again, with the same images
// as that left them. Answers whether it was, so that the picture stands as it is.
bool batch_end_frame();

constexpr std::array<float, 4> colour_to_floats(u32 colour)
{
    const auto channel = [colour](int shift) { return static_cast<float>(colour >> shift & 0xFF) / 255.0f; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

// Where in a vertex a texture's coordinates lie. A set that the vertices lack stands for their last.
constexpr size_t uv_offset(const sGpuTexture& texture, u32 stride)
{
    constexpr size_t SET_SIZE = 2 * sizeof(float);
    return std::min(offsetof(sGpuVertex, u) + texture.uv_set * SET_SIZE, stride - SET_SIZE);
}
