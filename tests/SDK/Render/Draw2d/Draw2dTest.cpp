// Lines, fills and pictures on the render target, cut to the clip rectangle.
#include <climits>

#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "SDK/Render/Draw2d/ScreenGrab.h"
#include "SDK/Render/Draw2d/ScreenQuad.h"
#include "SDK/Render/Draw2d/SegmentFont.h"
#include "tests/Support/ImageFiles.h"
#include "tests/Support/Sandbox.h"
#include "tests/Support/Shaders.h"

namespace {

constexpr u32 WHITE = 0xFFFFFF;

class Draw2d : public ShaderTest {
protected:
    Draw2d() { draw2d_set_clip({0, 0, 639, 479}); }

    // The top left corner of the picture, a row between each pair of bars; then clears it.
    static std::string sketch(i32 width, i32 height)
    {
        const sBitmap picture = grab();
        std::string text;
        for (i32 y = 0; y < height; ++y) {
            for (i32 x = 0; x < width; ++x)
                text += picture.at(x, y) & COLOUR_RGB_MASK ? '#' : '.';
            text += '|';
        }
        render_clear_rect({}, COLOUR_BLACK);
        return text;
    }

    static void draw_texture(const char* shader, sTexture& texture)
    {
        const sSurfaceDesc& size = texture.surface->desc;
        sScreenVertex quad[QUAD_VERTEX_COUNT];
        screen_quad_textured(quad, COLOUR_WHITE, {10, 20, float(size.width), float(size.height)}, {0, 0, 1, 1}, 0, 1);
        draw2d_reset_states();
        shader_apply(shader_find(shader), sTextureBinding{&texture, shader_find_filter("Linear"), 0});
        drawprim_draw(Primitive::Triangles, quad);
        render_restore_states();
    }
};

}  // namespace

TEST_F(Draw2d, LinesIncludeBothEndsWhicheverWayTheyRun)
{
    draw2d_line(5, 2, 0, 0, WHITE);
    EXPECT_EQ(sketch(7, 3), "##.....|..##...|....##.|");
    draw2d_line(0, 3, 1, 0, WHITE);
    EXPECT_EQ(sketch(2, 4), ".#|.#|#.|#.|");
    draw2d_set_clip({1, 0, 3, 2});
    draw2d_line(-10, -10, 10, 10, WHITE);
    draw2d_line(INT_MAX, 0, INT_MIN, 0, WHITE);
    draw2d_vline(9, -9, 4, WHITE);
    EXPECT_EQ(sketch(5, 4), ".###.|.#...|..#..|.....|");
}

// A polyline joins each point to the next and a list of segments draws each one, cut to the clip rectangle when drawn,
// whole when plotted.
TEST_F(Draw2d, PolylinesAndSegmentListsAreCutToTheClipUnlessPlotted)
{
    const std::vector<sPoint> zed = {{0, 0}, {4, 0}, {0, 4}, {4, 4}};
    const std::vector<sSegment> cross = {{0, 0, 4, 4}, {4, 0, 0, 4}};
    const struct {
        const char* what;
        void (*draw)(const std::vector<sPoint>&, const std::vector<sSegment>&);
        std::string_view seen;
    } cases[] = {
        {"a drawn polyline", [](const auto& points, const auto&) { draw2d_polyline(points, WHITE); },
         ".###.|...#.|..#..|.#...|.###.|"},
        {"a plotted polyline", [](const auto& points, const auto&) { px2d_polyline(points, WHITE); },
         "#####|...#.|..#..|.#...|#####|"},
        {"drawn segments", [](const auto&, const auto& segments) { draw2d_lines(segments, WHITE); },
         ".....|.#.#.|..#..|.#.#.|.....|"},
        {"plotted segments", [](const auto&, const auto& segments) { px2d_lines(segments, WHITE); },
         "#...#|.#.#.|..#..|.#.#.|#...#|"},
    };
    draw2d_set_clip({1, 0, 3, 4});
    for (const auto& one : cases) {
        one.draw(zed, cross);
        EXPECT_EQ(sketch(5, 5), one.seen) << one.what;
    }
}

TEST_F(Draw2d, FillsPolygonsAndCircles)
{
    draw2d_polygon({{{-4, 0}, {4, 0}, {4, 2}, {-4, 2}}}, WHITE);
    draw2d_polygon({{{-9, 3}, {-1, 3}, {-5, 6}}}, WHITE);
    EXPECT_EQ(sketch(6, 4), "#####.|#####.|#####.|......|");
    draw2d_polygon({{{0, 0}, {3, 3}, {0, 3}}}, WHITE);
    EXPECT_EQ(sketch(4, 4), "#...|##..|###.|####|");
    px2d_circle(2, 2, 2, WHITE);
    EXPECT_EQ(sketch(5, 5), ".###.|#...#|#...#|#...#|.###.|");
    px2d_circle_fill(2, 2, 2, WHITE);
    EXPECT_EQ(sketch(5, 5), ".###.|#####|#####|#####|.###.|");

    // More corners than twelve, longer edges than the target is high, and a clip rectangle larger than it.
    std::vector<sPoint> ring;
    for (int i = 0; i < 40; ++i)
        ring.push_back(
            {round_to_int(9000 * std::sin(i * TWO_PI / 40)), round_to_int(9000 * std::cos(i * TWO_PI / 40))});
    draw2d_set_clip({-5000, -5000, 5000, 5000});
    draw2d_polygon(ring, WHITE);
    EXPECT_EQ(count_pixels(grab(), COLOUR_WHITE), 640u * 480);
}

TEST_F(Draw2d, CutsPicturesInProportion)
{
    mip_image(8, 8).write("t.ace");
    const Ref<sSurface> image = texture_load_by_name("t.ace", TEXLOAD_DISPLAY_FORMAT);
    draw2d_set_clip({10, 10, 19, 19});
    draw2d_blit(7, 17, *image);
    EXPECT_EQ(grab().at(10, 19), 0xFF003020);
    EXPECT_EQ(grab().at(9, 19), COLOUR_BLACK);
    EXPECT_EQ(grab().at(10, 20), COLOUR_BLACK);

    draw2d_blit_rect({6, 8, 16, 16}, *image);
    EXPECT_EQ(grab().at(10, 10), 0xFF002010);
    EXPECT_EQ(grab().at(19, 19), 0xFF006050);
}

TEST_F(Draw2d, SegmentTextIsPlottedOrDrawnAsLines)
{
    draw2d_debug_font_init(5, 5, 1);
    draw2d_printf(0, 0, COLOUR_WHITE, "%c%d", 'H', 7);
    EXPECT_EQ(sketch(11, 5), "#...#.#####|#...#.....#|#####.....#|#...#.....#|#...#.....#|");
    draw2d_printf(0, 0, COLOUR_WHITE, "%100s", "l");
    EXPECT_EQ(count_pixels(grab(), COLOUR_WHITE), 7u);
    EXPECT_EQ(grab().at(99 * 6 + 1, 1), COLOUR_WHITE);

    draw2d_reset_states();
    draw2d_debug_printf(0, 10, 0xFFFF0000, "-");
    EXPECT_EQ(grab().at(1, 12), 0xFFFF0000);
}

TEST_F(Draw2d, EveryTextureCodeReachesTheScreen)
{
    constexpr Colour BEHIND = 0xFF0000FF, RED = 0xFFFF0000, GREEN = 0xFF00FF00;
    using enum ImageCode;
    const struct {
        ImageCode code;
        TextureType type;
        u32 flags;
        Colour second;
    } cases[] = {
        {Indexed8, TextureType::Rgb, TEXLOAD_TEXTURE, GREEN},
        {MaskedIndexed8, TextureType::Argb, TEXLOAD_TEXTURE, BEHIND},
        {MaskedIndexed8, TextureType::Argb, TEXLOAD_DEFAULT, BEHIND},
        {Rgb, TextureType::Rgb, TEXLOAD_DEFAULT, GREEN},
        {MaskedRgb, TextureType::Argb, TEXLOAD_DEFAULT, BEHIND},
        {MaskedRgb, TextureType::ColourKeyed, TEXLOAD_DEFAULT, BEHIND},
        {Rgba, TextureType::Argb, TEXLOAD_DEFAULT, 0xFF0044BB},
    };
    for (const auto& c : cases) {
        two_pixel_image(c.code).write("t.ace");
        render_clear_rect({}, BEHIND);
        draw_texture("BlendATexDiff", *texture_load_simple("t.ace", c.type, c.flags));
        EXPECT_TRUE(colour_near(grab().at(10, 20), RED)) << &c - cases;
        EXPECT_TRUE(colour_near(grab().at(11, 20), c.second)) << &c - cases;
    }
    dxt_chain_image().write("t.ace");
    render_clear_rect({}, BEHIND);
    draw_texture("Tex", *texture_load_simple("t.ace", TextureType::Rgb));
    EXPECT_EQ(count_pixels(grab(), RED), 16u);

    // Red blocks whose second pixel has an alpha of 0x44, in four bits and as the second of two ends.
    const Bytes stated = {0x4F, 0, 0, 0, 0, 0, 0, 0, 0, 0xF8, 0, 0, 0, 0, 0, 0};
    const Bytes interpolated = {0xFF, 0x44, 1 << 3, 0, 0, 0, 0, 0, 0, 0xF8, 0, 0, 0, 0, 0, 0};
    for (const ImageCode code : {Dxt2, Dxt3, Dxt4, Dxt5}) {
        sTestImage{code, 4, 4, {}, {raw_level(code <= Dxt3 ? stated : interpolated)}, IMAGE_RAW_LEVELS}.write("t.ace");
        render_clear_rect({}, BEHIND);
        draw_texture("BlendATexDiff", *texture_load_simple("t.ace", TextureType::Argb));
        EXPECT_TRUE(colour_near(grab().at(10, 20), RED)) << static_cast<u32>(code);
        EXPECT_TRUE(colour_near(grab().at(11, 20), 0xFF4400BB)) << static_cast<u32>(code);
    }
}

TEST_F(Draw2d, AQuadShowsEachTexelExactlyAlsoAfterAModeChange)
{
    texture_set_allow_32bit(true);
    mip_image(8, 8).write("t.ace");
    const Ref<sTexture> texture = texture_load_simple("t.ace", TextureType::Rgb, TEXLOAD_TEXTURE);
    for (const i32 width : {640, 800}) {
        ASSERT_TRUE(display_set_mode({MODE_WINDOWED, width, 600, 32}));
        draw_texture("Tex", *texture);
        const sBitmap picture = grab();
        for (u8 i = 0; i < 64; ++i)
            ASSERT_EQ(picture.at(10 + i % 8, 20 + i / 8), colour_pack(0, i % 8 * 16, i / 8 * 16));
    }
}

TEST_F(Draw2d, AClippedQuadKeepsItsTextureInPlace)
{
    render_set_view(camera_create().get());
    sScreenVertex quad[QUAD_VERTEX_COUNT];
    screen_quad_clipped(quad, COLOUR_WHITE, {-49.5f, 430.4f, 100, 100}, {0, 0, 1, 1}, 0, 1);
    EXPECT_FLOAT_EQ(quad[0].x, 0);
    EXPECT_FLOAT_EQ(quad[0].uv.x, 0.5f);
    EXPECT_FLOAT_EQ(quad[2].y, 479.9f);
    EXPECT_NEAR(quad[2].uv.y, 0.5f, 1e-4);
}

TEST_F(Draw2d, ImageMagickReadsAGrab)
{
    render_clear_rect({}, 0xFFC5C53F);
    for (i32 x = 0; x < 64; ++x)
        px2d_pixel(x, 1, colour_pack(static_cast<u8>(4 * x), 0xC0, static_cast<u8>(x / 3)));
    ASSERT_TRUE(screen_grab_pcx("grabs", "a.pcx", nullptr, sRect{0, 0, 255, 3}));
    ASSERT_EQ(run_command("convert grabs/a.pcx -depth 8 rgb:a.raw").exit_code, 0);
    const std::string read = read_user_file("a.raw");
    ASSERT_EQ(read.size(), 254u * 3 * 3);
    const sBitmap picture = grab();
    for (i32 i = 0; i < 254 * 3; ++i)
        ASSERT_EQ(colour_pack(read[3 * i], read[3 * i + 1], read[3 * i + 2]), picture.at(i % 254, i / 254));

    const Ref<sSurface> narrow = display_create({0, 2, 2, &pixfmt_get(PixelId::R3G3B2)});
    EXPECT_FALSE(screen_grab_pcx({}, "b.pcx", narrow.get()));
}
