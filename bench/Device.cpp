// A frame of 20,000 textured, fogged triangles in 300 draws: through the engine, and straight to OpenGL.
#include <vector>

#include <epoxy/gl.h>

#include "Platform/Gpu/Gpu.h"
#include "SDK/Engine/Engine.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Display/Texture.h"
#include "bench/Limits.h"

namespace {

constexpr i32 WIDTH = 640, HEIGHT = 480;
constexpr i32 PATCHES_ACROSS = 20, DRAWS = 300;
constexpr i32 PATCH_SIZE = WIDTH / PATCHES_ACROSS;
constexpr i32 CELLS = 6;  // along each side of a patch
constexpr size_t TRIANGLES_PER_DRAW = 67;
constexpr i32 TEXTURE_SIZE = 128, TEXTURE_COUNT = 8;  // no two draws in a row share a texture

struct sPatch {
    std::vector<sScreenVertex> vertices;
    std::vector<u16> indices;
};

sPatch make_patch(i32 number)
{
    sPatch patch;
    const Vec2 origin = {static_cast<float>(number % PATCHES_ACROSS), static_cast<float>(number / PATCHES_ACROSS)};
    for (i32 i = 0; i < (CELLS + 1) * (CELLS + 1); ++i) {
        const i32 column = i % (CELLS + 1), row = i / (CELLS + 1);
        const Vec2 uv = Vec2{static_cast<float>(column), static_cast<float>(row)} * (1.0f / CELLS);
        const Vec2 place = (origin + uv) * PATCH_SIZE;
        patch.vertices.push_back(
            {place.x, place.y, 0.5f, 0.01f + place.y / HEIGHT, 0xFFC0D0A0, 0xA0000000, uv * 0.25f});
        if (column == CELLS || row == CELLS)
            continue;
        for (const i32 offset : {0, 1, CELLS + 2, 0, CELLS + 2, CELLS + 1})
            patch.indices.push_back(static_cast<u16>(i + offset));
    }
    patch.indices.resize(3 * TRIANGLES_PER_DRAW);
    return patch;
}

std::vector<sPatch> make_patches()
{
    std::vector<sPatch> patches;
    for (i32 number = 0; number < DRAWS; ++number)
        patches.push_back(make_patch(number));
    return patches;
}

// The engine as the game starts it: its texture list among the rest.
struct sEngine {
    sEngine() : started(app_engine_init()) {}
    ~sEngine() { app_engine_tidyup(); }
    bool started;
};

void frame_through_engine(benchmark::State& state)
{
    const sEngine engine;
    if (!engine.started || !display_select_device({DEVICE_HAL, {MODE_WINDOWED, WIDTH, HEIGHT}}))
        return state.SkipWithError("no OpenGL");
    std::vector<Ref<sTexture>> textures;
    for (i32 i = 0; i < TEXTURE_COUNT; ++i)
        if (!textures.emplace_back(texture_create(*display_create({SURFACE_TEXTURE, TEXTURE_SIZE, TEXTURE_SIZE}))))
            return state.SkipWithError("a texture was not made");
    const sBlendProgram program = {.stage_count = 1, .stages = {{{{StageOp::Modulate}, {StageOp::Modulate}}}}};
    rstate_build_blend_program(1, &program);
    render_set_fog_mode(FOG_VERTEX);
    const std::vector<sPatch> patches = make_patches();

    for (auto _ : state) {
        render_clear(CLEAR_TARGET | CLEAR_DEPTH);
        render_begin_scene();
        rstate_set_blend_program(1);
        for (i32 i = 0; i < DRAWS; ++i) {
            rstate_set_stage(0, StageState::Texture, textures[i % TEXTURE_COUNT].get());
            drawprim_draw_indexed(Primitive::Triangles, patches[i].vertices, patches[i].indices);
        }
        render_end_scene();
        gpu_finish();
    }
    display_close();
}

constexpr const char* VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 vertex_diffuse;
layout(location = 2) in vec4 vertex_specular;
layout(location = 3) in vec2 vertex_uv;
out vec4 diffuse;
out float clarity;
out vec2 uv;
void main()
{
    gl_Position = vec4(position.xyz / vec3(320.0, 240.0, 0.5) - 1.0, 1.0) / position.w;
    diffuse = vertex_diffuse;
    clarity = vertex_specular.a;
    uv = vertex_uv;
})";

constexpr const char* FRAGMENT_SHADER = R"(#version 330 core
uniform sampler2D image;
uniform vec3 fog;
in vec4 diffuse;
in float clarity;
in vec2 uv;
out vec4 colour;
void main()
{
    colour = texture(image, uv) * diffuse;
    colour.rgb = mix(fog, colour.rgb, clarity);
})";

void use_plain_program()
{
    const GLuint program = glCreateProgram();
    for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, kind == GL_VERTEX_SHADER ? &VERTEX_SHADER : &FRAGMENT_SHADER, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

GLuint make_plain_texture(GLint format, GLenum channels, i32 width, i32 height)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    const std::vector<u32> pixels(static_cast<size_t>(width) * height);
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, channels, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

void use_plain_target()
{
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, make_plain_texture(GL_RGB8, GL_BGRA, WIDTH, HEIGHT), 0);
    glFramebufferTexture(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                         make_plain_texture(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, WIDTH, HEIGHT), 0);
    glViewport(0, 0, WIDTH, HEIGHT);
    glScissor(0, 0, WIDTH, HEIGHT);
    glEnable(GL_DEPTH_TEST);
}

void use_plain_buffers()
{
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    const auto describe = [](GLuint attribute, GLint size, GLenum type, size_t offset) {
        glVertexAttribPointer(attribute, size, type, GL_TRUE, sizeof(sScreenVertex), reinterpret_cast<void*>(offset));
    };
    describe(0, 4, GL_FLOAT, offsetof(sScreenVertex, x));
    describe(1, GL_BGRA, GL_UNSIGNED_BYTE, offsetof(sScreenVertex, diffuse));
    describe(2, GL_BGRA, GL_UNSIGNED_BYTE, offsetof(sScreenVertex, specular));
    describe(3, 2, GL_FLOAT, offsetof(sScreenVertex, uv));
}

template <class T>
void upload(GLenum buffer, const std::vector<T>& items)
{
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

// Shares the device's context, which sets all that it needs anew for each batch.
void frame_straight_to_opengl(benchmark::State& state)
{
    if (!gpu_start())
        return state.SkipWithError("no OpenGL");
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, 0);
    use_plain_program();
    use_plain_target();
    use_plain_buffers();
    std::vector<GLuint> textures;
    for (i32 i = 0; i < TEXTURE_COUNT; ++i)
        textures.push_back(make_plain_texture(GL_RGB8, GL_BGRA, TEXTURE_SIZE, TEXTURE_SIZE));
    const std::vector<sPatch> patches = make_patches();

    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (i32 i = 0; i < DRAWS; ++i) {
            glBindTexture(GL_TEXTURE_2D, textures[i % TEXTURE_COUNT]);
            upload(GL_ARRAY_BUFFER, patches[i].vertices);
            upload(GL_ELEMENT_ARRAY_BUFFER, patches[i].indices);
            glDrawElements(GL_TRIANGLES, 3 * TRIANGLES_PER_DRAW, GL_UNSIGNED_SHORT, nullptr);
        }
        glFinish();
    }
}

BENCHMARK(frame_through_engine)->UseRealTime();
BENCHMARK(frame_straight_to_opengl)->UseRealTime();

const Limit dispatch_limit("20,000 triangles through the dispatch", "frame_through_engine", 1.25,
                           "frame_straight_to_opengl");

}  // namespace
