// Puts batches, clears and the finished picture to OpenGL.
#include "Platform/Gpu/Backend.h"
#include "Platform/Window.h"

namespace {

struct sContext {
    bool started = false;
    GLuint vertex_array = 0;
    GLuint vertex_buffer = 0, index_buffer = 0;
    std::array<GLuint, TEXTURE_STAGES> samplers{};
} context;

void set_enabled(GLenum capability, bool on)
{
    on ? glEnable(capability) : glDisable(capability);
}

void create_objects()
{
    glGenVertexArrays(1, &context.vertex_array);
    glBindVertexArray(context.vertex_array);
    glGenBuffers(1, &context.vertex_buffer);
    glGenBuffers(1, &context.index_buffer);
    glGenSamplers(TEXTURE_STAGES, context.samplers.data());
    for (GLuint attribute = 0; attribute < ATTRIBUTE_FIRST_UV + TEXTURE_STAGES; ++attribute)
        glEnableVertexAttribArray(attribute);
}

// With y running down, the triangles that are clockwise on the screen are OpenGL's front faces.
void set_fixed_states()
{
    glEnable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
}

GLenum blend_factor(BlendFactor factor)
{
    switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::SourceColour: return GL_SRC_COLOR;
    case BlendFactor::InverseSourceColour: return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
    case BlendFactor::InverseSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DestinationAlpha: return GL_DST_ALPHA;
    case BlendFactor::InverseDestinationAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::DestinationColour: return GL_DST_COLOR;
    case BlendFactor::InverseDestinationColour: return GL_ONE_MINUS_DST_COLOR;
    case BlendFactor::SourceAlphaSaturated: return GL_SRC_ALPHA_SATURATE;
    default: return GL_ONE;
    }
}

GLint wrap_mode(TextureAddress address)
{
    switch (address) {
    case TextureAddress::Mirror: return GL_MIRRORED_REPEAT;
    case TextureAddress::Clamp: return GL_CLAMP_TO_EDGE;
    case TextureAddress::Border: return GL_CLAMP_TO_BORDER;
    default: return GL_REPEAT;
    }
}

struct sFilters {
    GLint magnify, minify;
};

sFilters filters_of(TextureFilter filter, bool has_levels)
{
    constexpr sFilters FILTERS[] = {{GL_NEAREST, GL_NEAREST},
                                    {GL_LINEAR, GL_LINEAR},
                                    {GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST},
                                    {GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST},
                                    {GL_NEAREST, GL_NEAREST_MIPMAP_LINEAR},
                                    {GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR}};
    const sFilters filters = FILTERS[static_cast<size_t>(filter) % std::size(FILTERS)];
    return {filters.magnify, has_levels ? filters.minify : filters.magnify};
}

void set_sampler(GLuint sampler, const sGpuTexture& texture)
{
    const sFilters filters = filters_of(texture.filter, texture.image->levels > 1);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filters.magnify);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filters.minify);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap_mode(texture.address));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap_mode(texture.address));
    glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS, texture.lod_bias);
    if (texture.address == TextureAddress::Border)
        glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, colour_to_floats(texture.border_colour).data());
}

void bind_texture(u32 stage, const sGpuTexture& texture)
{
    sGpuImage& image = *texture.image;
    glActiveTexture(GL_TEXTURE0 + stage);
    glBindTexture(GL_TEXTURE_2D, image.texture);
    if (const i32 base = std::clamp(texture.finest_level, 0, image.levels - 1); base != image.base_level) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, base);
        image.base_level = base;
    }
    glBindSampler(stage, context.samplers[stage]);
    set_sampler(context.samplers[stage], texture);
}

void bind_target(sGpuImage& target, const sGpuImage* depth_buffer, const sRect& scissor)
{
    image_bind_as_target(target, depth_buffer);
    glViewport(0, 0, target.width, target.height);
    glScissor(scissor.x, scissor.y, std::max(scissor.width, 0), std::max(scissor.height, 0));
}

void set_depth_mode(DepthMode mode)
{
    set_enabled(GL_DEPTH_TEST, mode != DepthMode::Off);
    glDepthFunc(mode == DepthMode::WriteOnly ? GL_ALWAYS : GL_LEQUAL);
    glDepthMask(mode != DepthMode::TestOnly);
}

void set_blending(BlendFactor source, BlendFactor destination)
{
    set_enabled(GL_BLEND, source != BlendFactor::One || destination != BlendFactor::Zero);
    glBlendFunc(blend_factor(source), blend_factor(destination));
}

void set_fill_mode(FillMode mode)
{
    glPolygonMode(GL_FRONT_AND_BACK, mode == FillMode::Wireframe ? GL_LINE
                                     : mode == FillMode::Points  ? GL_POINT
                                                                 : GL_FILL);
}

// Most batches have no highlight, and are spared the work of adding black.
bool has_highlight(const sBatch& batch)
{
    constexpr u32 RGB_MASK = 0xFFFFFF;
    for (size_t offset = 0; offset < batch.vertices.size(); offset += batch.stride) {
        if (reinterpret_cast<const sGpuVertex*>(&batch.vertices[offset])->specular & RGB_MASK)
            return true;
    }
    return false;
}

void use_program(const sBatch& batch)
{
    const sGpuState& state = batch.state;
    sGpuShading shading = state.shading;
    shading.specular = shading.specular && has_highlight(batch);
    const sProgram& program = program_for(shading);
    glUseProgram(program.name);
    glUniform2f(program.pixel_size, 2.0f / static_cast<float>(state.target->width),
                2.0f / static_cast<float>(state.target->height));
    glUniform4fv(program.factor_colour, 1, colour_to_floats(state.factor_colour).data());
    glUniform4fv(program.fog_colour, 1, colour_to_floats(state.fog_colour).data());
}

void upload_geometry(const sBatch& batch)
{
    glBindBuffer(GL_ARRAY_BUFFER, context.vertex_buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(batch.vertices), batch.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, context.index_buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices.size() * sizeof(u32)),
                 batch.indices.data(), GL_STREAM_DRAW);
}

void describe_vertices(const sBatch& batch)
{
    const auto describe = [&](GLuint attribute, GLint size, GLenum type, size_t offset) {
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, static_cast<GLsizei>(batch.stride),
                              reinterpret_cast<const void*>(offset));
    };
    describe(ATTRIBUTE_POSITION, 4, GL_FLOAT, offsetof(sGpuVertex, x));
    describe(ATTRIBUTE_DIFFUSE, GL_BGRA, GL_UNSIGNED_BYTE, offsetof(sGpuVertex, diffuse));
    describe(ATTRIBUTE_SPECULAR, GL_BGRA, GL_UNSIGNED_BYTE, offsetof(sGpuVertex, specular));
    for (u32 stage = 0; stage < TEXTURE_STAGES; ++stage)
        describe(ATTRIBUTE_FIRST_UV + stage, 2, GL_FLOAT, uv_offset(batch.state.textures[stage], batch.stride));
}

void clear_colour(u32 colour)
{
    glClearBufferfv(GL_COLOR, 0, colour_to_floats(colour).data());
}

void show_scaled(sGpuImage& image, sSize window, bool wait_for_refresh)
{
    const sArea area = fit_picture({image.width, image.height}, window);
    image_bind_as_target(image, nullptr);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glScissor(0, 0, window.width, window.height);
    if (area.width != window.width || area.height != window.height)
        clear_colour(0xFF000000);
    const int bottom = window.height - area.y - area.height;
    glBlitFramebuffer(0, 0, image.width, image.height, area.x, bottom + area.height, area.x + area.width, bottom,
                      GL_COLOR_BUFFER_BIT, area.width == image.width ? GL_NEAREST : GL_LINEAR);
    window_swap(wait_for_refresh);
}

}  // namespace

bool gpu_start()
{
    if (!window_use_gl())
        return false;
    if (!context.started) {
        create_objects();
        set_fixed_states();
        context.started = true;
    }
    return true;
}

void batch_submit(const sBatch& batch)
{
    constexpr GLenum BY_CORNERS[] = {GL_POINTS, GL_LINES, GL_TRIANGLES};
    const sGpuState& state = batch.state;
    bind_target(*state.target, state.depth_buffer, state.scissor);
    set_depth_mode(state.depth_buffer ? state.depth_mode : DepthMode::Off);
    set_blending(state.source_blend, state.destination_blend);
    set_fill_mode(state.fill_mode);
    for (u32 stage = 0; stage < TEXTURE_STAGES; ++stage) {
        if (state.textures[stage].image)
            bind_texture(stage, state.textures[stage]);
    }
    use_program(batch);
    upload_geometry(batch);
    describe_vertices(batch);
    glDrawElements(BY_CORNERS[batch.corners - 1], static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
}

void gpu_clear(sGpuImage& target, sGpuImage* depth_buffer, const sRect& area, std::optional<u32> colour,
               std::optional<float> depth)
{
    batch_flush();
    bind_target(target, depth_buffer, area);
    if (colour)
        clear_colour(*colour);
    if (depth && depth_buffer) {
        glDepthMask(GL_TRUE);
        glClearBufferfv(GL_DEPTH, 0, &*depth);
    }
}

// A driver may learn of the window's new size only by a swap, and would crop a picture that is to stand for a while.
void gpu_present(sGpuImage& image, bool wait_for_refresh)
{
    static sSize last_size;
    batch_flush();
    const sSize size = window_drawable_size();
    if (size != last_size)
        show_scaled(image, size, wait_for_refresh);
    last_size = size;
    show_scaled(image, size, wait_for_refresh);
}

void gpu_finish()
{
    batch_flush();
    glFinish();
}
