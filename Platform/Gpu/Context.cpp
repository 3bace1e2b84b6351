// Puts batches, clears and the finished picture to OpenGL.
#include <cstring>

#include "Platform/Gpu/Backend.h"
#include "Platform/Window.h"

namespace {

// Where the vertices are read from, and with what stride.
struct sLayout {
    u32 stride = 0;
    std::array<size_t, TEXTURE_STAGES> uv_offsets{};

    friend bool operator==(const sLayout&, const sLayout&) = default;
};

// Where in the streams a batch lies.
struct sPlace {
    GLint base_vertex;
    size_t first_index;  // in bytes
};

struct sContext {
    bool started = false;
    GLuint vertex_array = 0;
    sStream vertices, indices;
    std::optional<sLayout> layout;  // as last described
    std::vector<sPlace> places;
    std::array<GLuint, TEXTURE_STAGES> samplers{};
    sSize shown_size{};   // of the window, at the last picture shown
    u64 shown_image = 0;  // whose serial
    bool show_again = false;
    bool picture_still = false;  // the last frame presented was the one before again
} context;

void set_enabled(GLenum capability, bool on)
{
    on ? glEnable(capability) : glDisable(capability);
}

void create_objects()
{
    glGenVertexArrays(1, &context.vertex_array);
    glBindVertexArray(context.vertex_array);
    stream_create(context.vertices, GL_ARRAY_BUFFER);
    stream_create(context.indices, GL_ELEMENT_ARRAY_BUFFER);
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

// Each batch's vertices start on a multiple of its stride, so that its indices need only a base.
bool upload_vertices(std::span<const sBatch> batches)
{
    size_t room = 0;
    for (const sBatch& batch : batches)
        room += batch.vertices.size() + batch.stride;
    size_t start = 0;
    std::byte* mapped = stream_map(context.vertices, room, start);
    if (!mapped)
        return false;
    size_t offset = start;
    for (size_t i = 0; i < batches.size(); ++i) {
        const sBatch& batch = batches[i];
        offset = (offset + batch.stride - 1) / batch.stride * batch.stride;
        std::memcpy(mapped + (offset - start), batch.vertices.data(), batch.vertices.size());
        context.places[i].base_vertex = static_cast<GLint>(offset / batch.stride);
        offset += batch.vertices.size();
    }
    return glUnmapBuffer(GL_ARRAY_BUFFER);
}

bool upload_indices(std::span<const sBatch> batches)
{
    size_t room = 0;
    for (const sBatch& batch : batches)
        room += batch.indices.size() * sizeof(u32);
    size_t offset = 0;
    std::byte* mapped = stream_map(context.indices, room, offset);
    if (!mapped)
        return false;
    for (size_t i = 0, written = 0; i < batches.size(); ++i) {
        const size_t bytes = batches[i].indices.size() * sizeof(u32);
        std::memcpy(mapped + written, batches[i].indices.data(), bytes);
        context.places[i].first_index = offset + written;
        written += bytes;
    }
    return glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
}

sLayout layout_of(const sBatch& batch)
{
    sLayout layout = {batch.stride};
    for (u32 stage = 0; stage < TEXTURE_STAGES; ++stage)
        layout.uv_offsets[stage] = uv_offset(batch.state.textures[stage], batch.stride);
    return layout;
}

void describe_vertices(const sLayout& layout)
{
    if (context.layout == layout)
        return;
    const auto describe = [&](GLuint attribute, GLint size, GLenum type, size_t offset) {
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, static_cast<GLsizei>(layout.stride),
                              reinterpret_cast<const void*>(offset));
    };
    describe(ATTRIBUTE_POSITION, 4, GL_FLOAT, offsetof(sGpuVertex, x));
    describe(ATTRIBUTE_DIFFUSE, GL_BGRA, GL_UNSIGNED_BYTE, offsetof(sGpuVertex, diffuse));
    describe(ATTRIBUTE_SPECULAR, GL_BGRA, GL_UNSIGNED_BYTE, offsetof(sGpuVertex, specular));
    for (u32 stage = 0; stage < TEXTURE_STAGES; ++stage)
        describe(ATTRIBUTE_FIRST_UV + stage, 2, GL_FLOAT, layout.uv_offsets[stage]);
    context.layout = layout;
}

void draw_batch(const sBatch& batch, const sPlace& place)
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
    describe_vertices(layout_of(batch));
    if (!state.writes_colour)
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDrawElementsBaseVertex(BY_CORNERS[batch.corners - 1], static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                             reinterpret_cast<const void*>(place.first_index), place.base_vertex);
    if (!state.writes_colour)
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);  // which clears and copies also heed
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

// Other code may share the context, so the vertex array and its buffers are bound again each time. The flush at the end
// lets the batches be drawn while the next are gathered, which a software renderer would otherwise leave until the
// picture is shown.
void batches_submit(std::span<const sBatch> batches)
{
    if (batches.empty())
        return;
    glBindVertexArray(context.vertex_array);
    context.layout.reset();
    context.places.resize(batches.size());
    if (!upload_vertices(batches) || !upload_indices(batches))
        return;
    for (size_t i = 0; i < batches.size(); ++i)
        draw_batch(batches[i], context.places[i]);
    glFlush();
}

void gpu_clear(sGpuImage& target, sGpuImage* depth_buffer, const sRect& area, std::optional<u32> colour,
               std::optional<float> depth)
{
    batch_flush();
    batch_images_changed();
    bind_target(target, depth_buffer, area);
    if (colour)
        clear_colour(*colour);
    if (depth && depth_buffer) {
        glDepthMask(GL_TRUE);
        glClearBufferfv(GL_DEPTH, 0, &*depth);
    }
}

// A driver may learn of the window's new size only by a swap, and would crop a picture that is to stand for a while.
// A frame that repeats the last is not shown again: the window holds it still, unless it has to be drawn anew.
void gpu_present(sGpuImage& image, bool wait_for_refresh)
{
    const bool repeats = batch_end_frame();
    const sSize size = window_drawable_size();
    context.picture_still =
        repeats && !context.show_again && size == context.shown_size && image.serial == context.shown_image;
    if (context.picture_still)
        return;
    if (size != context.shown_size)
        show_scaled(image, size, wait_for_refresh);
    show_scaled(image, size, wait_for_refresh);
    context.shown_size = size;
    context.shown_image = image.serial;
    context.show_again = false;
}

bool gpu_picture_still()
{
    return context.picture_still;
}

void gpu_show_again()
{
    context.show_again = true;
}

void gpu_send()
{
    batch_flush();
}

void gpu_finish()
{
    batch_flush();
    glFinish();
}
