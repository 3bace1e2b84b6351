// The one way by which primitives reach the device.
#include <cstring>

#include <gmock/gmock.h>

#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/FrameStats.h"
#include "SDK/Render/Display/VertexBuffer.h"
#include "tests/SDK/Render/Display/Drawing.h"

using testing::ElementsAre;

namespace {

using Dispatch = SmallDisplayTest;

constexpr sRect SQUARE = {4, 4, 8, 8};

sScreenVertex point(float x, float y)
{
    return {x, y, 0.0f, 1.0f, COLOUR_WHITE, SPECULAR_NONE, {}};
}

// And clears the screen for the next count.
size_t white_pixels()
{
    const size_t count = count_pixels(grab(), COLOUR_WHITE);
    render_clear(CLEAR_TARGET | CLEAR_DEPTH);
    return count;
}

TEST_F(Dispatch, DrawsEveryKindOfPrimitive)
{
    const struct {
        Primitive primitive;
        std::vector<u16> indices;
        size_t pixels;
    } cases[] = {
        {Primitive::Points, {0, 2, 3}, 3},
        {Primitive::Lines, {0, 1, 2, 3}, 18},
        {Primitive::Lines, {0, 2, 1, 1}, 10},
        {Primitive::LineStrip, {0, 1, 2, 3, 0}, 32},
        {Primitive::Triangles, {0, 1, 2, 0, 2, 3}, 64},
        {Primitive::TriangleStrip, {0, 1, 3, 2}, 64},
        {Primitive::TriangleFan, {0, 1, 2, 3}, 64},
        {Primitive::TriangleFan, {3, 2, 1, 0}, 0},
        {Primitive::Triangles, {0, 1, 2, 0, 2, 4}, 36},
        {Primitive::Triangles, {7, 8, 9}, 0},
    };
    const sScreenVertex corners[] = {point(4, 4), point(12, 4), point(12, 12), point(4, 12)};
    for (const auto& [primitive, indices, pixels] : cases) {
        drawprim_draw_indexed(primitive, corners, indices);
        EXPECT_EQ(white_pixels(), pixels) << testing::PrintToString(indices);
    }

    // Pixel centres on the top and left edges belong to the shape.
    drawprim_draw(Primitive::TriangleFan, corners);
    EXPECT_THAT(pixels_of(SQUARE), testing::Each(COLOUR_WHITE));
}

TEST_F(Dispatch, WireframeAndFlatShading)
{
    render_set_fill_mode(FillMode::Wireframe);
    draw_quad(SQUARE);
    render_set_fill_mode(FillMode::Solid);
    EXPECT_EQ(grab().at(9, 6), COLOUR_BLACK);
    EXPECT_GT(white_pixels(), 24u);

    auto vertices = quad_vertices(SQUARE, {RED});
    vertices[1].diffuse = GREEN;
    vertices[2].diffuse = BLUE;
    rstate_set(RenderState::Shading, 0);
    drawprim_draw(Primitive::TriangleFan, vertices);
    EXPECT_EQ(grab().at(9, 6), GREEN);
    EXPECT_EQ(grab().at(6, 9), BLUE);
}

TEST_F(Dispatch, DepthModes)
{
    const struct {
        DepthMode mode;
        float z;
        Colour expected;
    } cases[] = {{DepthMode::TestAndWrite, 0.2f, RED},
                 {DepthMode::TestAndWrite, 0.9f, GREEN},
                 {DepthMode::TestOnly, 0.2f, GREEN},
                 {DepthMode::Off, 0.2f, GREEN},
                 {DepthMode::WriteOnly, 0.2f, RED}};
    for (const auto& [mode, z, expected] : cases) {
        render_clear(CLEAR_TARGET | CLEAR_DEPTH);
        rstate_set(RenderState::DepthMode, mode);
        draw_quad(SQUARE, {.diffuse = RED, .z = z});
        rstate_restore_defaults();
        draw_quad(SQUARE, {.diffuse = GREEN});
        EXPECT_EQ(grab().at(6, 6), expected);
    }
}

TEST_F(Dispatch, ClearsAndDrawsInsideTheViewportDuringAScene)
{
    const Ref<sCamera> camera = camera_create();
    render_set_view(camera.get());
    camera_set_viewport(*camera, SQUARE);
    render_clear(CLEAR_TARGET | CLEAR_DEPTH, {}, BLUE, 2.0f);  // just over 0.5

    render_begin_scene();
    draw_quad(SCREEN, {.diffuse = RED, .z = 0.51f});
    EXPECT_EQ(count_pixels(grab(), BLUE), 64u);
    draw_quad(SCREEN, {.diffuse = GREEN, .z = 0.5f});
    render_end_scene();
    EXPECT_EQ(count_pixels(grab(), GREEN), 64u);

    draw_quad(SCREEN);
    EXPECT_EQ(count_pixels(grab(), COLOUR_WHITE), size_t{SIZE} * SIZE);
}

TEST_F(Dispatch, ABufferMayBeRewrittenBetweenDraws)
{
    const Ref<sVertexBuffer> buffer = vbuf_create(VERTEX_SCREEN, 6);
    const u16 indices[] = {0, 1, 2, 0, 2, 3};
    for (const i32 x : {0, 10}) {
        const auto vertices = quad_vertices({x, 0, 4, 4});
        std::memcpy(vbuf_lock(*buffer) + 2 * sizeof(sScreenVertex), vertices.data(), sizeof vertices);
        drawprim_draw_buffer_indexed(Primitive::Triangles, *buffer, 2, 4, indices);
        EXPECT_FALSE(buffer->locked);
    }
    EXPECT_EQ(white_pixels(), 32u);
    drawprim_draw_buffer(Primitive::TriangleFan, *buffer, 2, 1000);
    EXPECT_EQ(white_pixels(), 16u);
}

// Opaque draws that test depth are gathered by their state, out of order, but never past a blended draw.
TEST_F(Dispatch, OpaqueDrawsComeOutByDepthAndBlendedOnesKeepTheirPlace)
{
    const Ref<sTexture> red = make_texture(1, {RED});
    const auto textured = [&](const sRect& area, float z) {
        show_texture(red);
        draw_quad(area, {.z = z});
    };
    const auto plain = [](const sRect& area, sQuad quad, BlendFactor source = BlendFactor::None,
                          BlendFactor destination = BlendFactor::None) {
        use_program({}, source, destination);
        draw_quad(area, quad);
    };
    textured({0, 0, 16, 16}, 0.5f);
    plain({8, 0, 16, 16}, {.diffuse = GREEN, .z = 0.3f});
    textured({8, 8, 16, 16}, 0.2f);
    plain({0, 20, 12, 12}, {.diffuse = 0x800000FF, .z = 0.05f}, BlendFactor::SourceAlpha,
          BlendFactor::InverseSourceAlpha);
    textured({6, 24, 8, 8}, 0.1f);

    const sBitmap picture = grab();
    EXPECT_EQ(picture.at(4, 4), RED);
    EXPECT_EQ(picture.at(12, 4), GREEN);
    EXPECT_EQ(picture.at(12, 12), RED);
    EXPECT_EQ(picture.at(20, 4), GREEN);
    EXPECT_TRUE(colour_near(picture.at(8, 26), 0xFF000080));
    EXPECT_EQ(picture.at(12, 26), RED);
}

// More vertices than the device's buffers first hold, in one flush and over several.
TEST_F(Dispatch, DrawsMoreThanItsBuffersHold)
{
    constexpr size_t QUADS = 40000;  // about 5 MB of vertices
    for (const i32 round : {1, 2, 3}) {
        const i32 x = 10 * round - 8;
        std::vector<sScreenVertex> vertices;
        std::vector<u16> indices;
        for (size_t quad = 0; quad < QUADS; ++quad) {
            const auto corners = quad_vertices({x, static_cast<i32>(quad % 4) * 8, 8, 8}, {.diffuse = RED});
            vertices.insert(vertices.end(), corners.begin(), corners.end());
        }
        for (size_t first = 0; first < vertices.size(); first += 4) {
            const u16 quad[] = {0, 1, 2, 0, 2, 3};
            drawprim_draw_indexed(Primitive::Triangles, std::span(vertices).subspan(first, 4), quad);
        }
        EXPECT_EQ(count_pixels(grab(), RED), static_cast<size_t>(round * 8 * SIZE));
    }
}

TEST_F(Dispatch, CapturedPrimitivesReachOnlyTheBlock)
{
    static std::vector<float> captured;
    drawprim_set_capture([](const sDrawCall& call) { captured = {call.element(0).x, call.element(1).x}; });
    drawprim_draw_indexed(Primitive::Lines, std::array{point(3, 1), point(7, 1)}, std::array<u16, 2>{1, 0});
    drawprim_set_capture(nullptr);
    EXPECT_THAT(captured, ElementsAre(7, 3));
    EXPECT_EQ(white_pixels(), 0u);
}

TEST_F(Dispatch, CountsASceneForTheEndOfFrameHook)
{
    static sFrameStats seen;
    hook_end_of_frame = [] { seen = frame_stats; };
    const Ref<sTexture> first = make_texture(2, {0, 0, 0, 0}), second = make_texture(1, {0});
    stats_reset_frame();  // what earlier tests drew outside a scene
    render_begin_scene();
    use_program({STAGE_TEXTURE}, BlendFactor::One, BlendFactor::One);
    for (sTexture* texture : {first.get(), first.get(), second.get(), first.get()}) {
        rstate_set_stage(0, StageState::Texture, texture);
        draw_quad(SQUARE);
    }
    drawprim_draw(Primitive::Triangles, quad_vertices(SQUARE));
    render_end_scene();
    hook_end_of_frame = nullptr;

    EXPECT_EQ(seen.triangles, 9u);
    EXPECT_EQ(seen.texture_changes, 3u);
    EXPECT_EQ(seen.texture_bytes, 20u);
    EXPECT_EQ(seen.blend_switches, 1u);
    EXPECT_EQ(frame_stats.of(Primitive::TriangleFan).calls, 0u);
}

}  // namespace
