// A frame that repeats the last one is neither drawn nor shown, so that a still picture costs nothing; every other
// frame is, and the picture always holds what the frame drew.
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Events.h"
#include "Platform/Gpu/Gpu.h"
#include "Platform/Window.h"

namespace {

constexpr i32 WIDTH = 64, HEIGHT = 48;
constexpr u32 GREY = 0xFF404040, RED = 0xFFFF0000, BLUE = 0xFF0000FF;

class Present : public testing::Test {
public:  // to the frames, which are functions of their own
    void SetUp() override
    {
        ASSERT_TRUE(window_open("test", {0, 0, WIDTH, HEIGHT}, false) && gpu_start());
        target = gpu_image_create(ImageKind::WithAlpha, WIDTH, HEIGHT);
        texture = gpu_image_create(ImageKind::WithAlpha, 1, 1);
        write_texture(RED);
        present([](Present&) {});  // a first picture, that the frames below do not repeat
    }

    void TearDown() override
    {
        gpu_image_destroy(texture);
        gpu_image_destroy(target);
        window_close();
    }

    void write_texture(u32 colour) { gpu_image_write(*texture, 0, &colour); }

    // Answers whether the picture stood.
    bool present(void (*frame)(Present&))
    {
        frame(*this);
        gpu_present(*target);
        return gpu_picture_still();
    }

    u32 pixel(i32 x, i32 y)
    {
        std::vector<u32> pixels(size_t{WIDTH} * HEIGHT);
        gpu_image_read(*target, pixels.data());
        return pixels[size_t(y) * WIDTH + size_t(x)];
    }

    void fill_all(u32 colour) { gpu_fill(*target, {0, 0, WIDTH, HEIGHT}, colour); }

    // Adds the colour to what the picture holds.
    void add_over_all(u32 colour)
    {
        constexpr float L = -0.5f, R = WIDTH - 0.5f, T = -0.5f, B = HEIGHT - 0.5f;
        const sGpuVertex quad[] = {{L, T, 0, 1, colour, 0, 0, 0},
                                   {R, T, 0, 1, colour, 0, 0, 0},
                                   {R, B, 0, 1, colour, 0, 0, 0},
                                   {L, B, 0, 1, colour, 0, 0, 0}};
        sGpuState state{.target = target, .scissor = {0, 0, WIDTH, HEIGHT}};
        state.source_blend = state.destination_blend = BlendFactor::One;
        gpu_draw(state, Primitive::TriangleFan, {reinterpret_cast<const std::byte*>(quad), 4, sizeof quad[0]});
    }

    void copy_texture(const sRect& area) { gpu_copy(*target, area, {texture, 0, {0, 0, 1, 1}, Cutout::None}); }

    sGpuImage* target = nullptr;
    sGpuImage* texture = nullptr;
};

}  // namespace

TEST_F(Present, AFrameThatRepeatsTheLastLeavesThePictureStandingAsItWas)
{
    const auto frame = [](Present& test) {
        test.fill_all(GREY);
        test.copy_texture({10, 10, 4, 4});
    };
    EXPECT_FALSE(present(frame));
    EXPECT_TRUE(present(frame));
    EXPECT_TRUE(present(frame));
    EXPECT_EQ(pixel(0, 0), GREY);
    EXPECT_EQ(pixel(11, 11), RED);

    EXPECT_FALSE(present([](Present& test) {
        test.fill_all(GREY);
        test.copy_texture({11, 10, 4, 4});  // moved by a pixel
    }));
    EXPECT_EQ(pixel(10, 11), GREY);
    EXPECT_EQ(pixel(14, 11), RED);
}

TEST_F(Present, AFrameIsDrawnAgainWhenItsPictureDependsOnMoreThanItsDraws)
{
    const auto frame = [](Present& test) {
        test.fill_all(GREY);
        test.copy_texture({10, 10, 4, 4});
    };
    ASSERT_FALSE(present(frame));
    write_texture(BLUE);  // the same draws, from a picture that changed
    EXPECT_FALSE(present(frame));
    EXPECT_EQ(pixel(11, 11), BLUE);

    ASSERT_FALSE(present(frame));  // the one before was not all held back, and cannot be compared
    ASSERT_TRUE(present(frame));
    gpu_show_again();  // the window lost it
    EXPECT_FALSE(present(frame));

    // Without a fill first, each frame adds to what the last left.
    const auto adding = [](Present& test) { test.add_over_all(0xFF101010); };
    fill_all(0xFF000000);
    EXPECT_FALSE(present(adding));
    EXPECT_FALSE(present(adding));
    EXPECT_FALSE(present(adding));
    EXPECT_EQ(pixel(5, 5) & 0xFFFFFF, 0x303030u);
}

// The editor keeps the world's picture under its windows this way each frame: it must hold what a copy drawn at the
// same point holds, pixel for pixel, with the fill that was still waiting to be drawn and without what came after;
// from a picture with alpha and from one without.
TEST_F(Present, AnImageCopiedPixelForPixelHoldsWhatADrawnCopyHolds)
{
    std::vector<u32> pattern(size_t{WIDTH} * HEIGHT);
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<u32>(i * 0x9E3779B1u);  // every channel, alpha too, in many shades
    for (const ImageKind kind : {ImageKind::WithAlpha, ImageKind::Opaque}) {
        sGpuImage* picture = gpu_image_create(kind, WIDTH, HEIGHT);
        sGpuImage* kept = gpu_image_create(kind, WIDTH, HEIGHT);
        sGpuImage* drawn = gpu_image_create(kind, WIDTH, HEIGHT);
        gpu_image_write(*picture, 0, pattern.data());
        gpu_fill(*picture, {3, 4, 5, 6}, BLUE);
        gpu_copy(*drawn, {0, 0, WIDTH, HEIGHT}, {picture, 0, {0, 0, WIDTH, HEIGHT}, Cutout::None});
        gpu_image_copy(*kept, *picture);
        gpu_fill(*picture, {0, 0, WIDTH, HEIGHT}, GREY);  // drawn over the picture after it was kept

        std::vector<u32> kept_pixels(pattern.size()), drawn_pixels(pattern.size()), now(pattern.size());
        gpu_image_read(*kept, kept_pixels.data());
        gpu_image_read(*drawn, drawn_pixels.data());
        gpu_image_read(*picture, now.data());
        for (sGpuImage* image : {picture, kept, drawn})
            gpu_image_destroy(image);
        EXPECT_EQ(kept_pixels, drawn_pixels);
        EXPECT_EQ(kept_pixels[size_t{5} * WIDTH + 4], BLUE);
        EXPECT_EQ(kept_pixels[1] & 0xFFFFFF, pattern[1] & 0xFFFFFF);
        EXPECT_EQ(kept_pixels.back() & 0xFFFFFF, pattern.back() & 0xFFFFFF);
        EXPECT_EQ(now[0], GREY);
    }
}
