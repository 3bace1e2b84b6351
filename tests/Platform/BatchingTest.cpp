// How draws are gathered and sent: a mesh whose hidden faces were left out draws a few of its many vertices, which are
// sent once each while every triangle still gets its own corners; and what is sent midway keeps its order.
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Gpu/Gpu.h"
#include "Platform/Window.h"

namespace {

constexpr i32 WIDTH = 64, HEIGHT = 48;
constexpr u32 BLACK = 0xFF000000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;
constexpr u16 SPACING = 30;  // vertices that no triangle names, about each one that is named

struct sCorner {
    float x, y;
    u32 colour;
};

class Batching : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window_open("test", {0, 0, WIDTH, HEIGHT}, false) && gpu_start());
        target = gpu_image_create(ImageKind::WithAlpha, WIDTH, HEIGHT);
    }

    void TearDown() override
    {
        gpu_image_destroy(target);
        window_close();
    }

    // The corners stand far apart in a long list, the rest of which lies off the picture in red.
    void draw(const std::vector<sCorner>& corners, std::vector<u16> indices)
    {
        std::vector<sGpuVertex> vertices(corners.size() * SPACING,
                                         {-100.0f, -100.0f, 0.0f, 1.0f, 0xFFFF0000, 0xFF000000, 0.0f, 0.0f});
        for (size_t i = 0; i < corners.size(); ++i) {
            sGpuVertex& vertex = vertices[place(static_cast<u16>(i))];
            vertex.x = corners[i].x;
            vertex.y = corners[i].y;
            vertex.diffuse = corners[i].colour;
        }
        for (u16& index : indices)
            index = index < corners.size() ? place(index) : static_cast<u16>(vertices.size() + index);
        gpu_fill(*target, {0, 0, WIDTH, HEIGHT}, BLACK);
        const sGpuState state{.target = target, .scissor = {0, 0, WIDTH, HEIGHT}};
        gpu_draw(state, Primitive::Triangles,
                 {reinterpret_cast<const std::byte*>(vertices.data()), static_cast<u32>(vertices.size()),
                  sizeof vertices[0]},
                 indices);
        pixels.assign(size_t{WIDTH} * HEIGHT, 0);
        gpu_image_read(*target, pixels.data());
    }

    static u16 place(u16 corner) { return static_cast<u16>(corner * SPACING + SPACING / 2); }

    u32 pixel(i32 x, i32 y) const { return pixels[size_t(y) * WIDTH + size_t(x)]; }

    sGpuImage* target = nullptr;
    std::vector<u32> pixels;
};

}  // namespace

TEST_F(Batching, ScatteredCornersDrawTheirOwnTrianglesWithTheSharedOnesOnce)
{
    // A square of two triangles that share a diagonal, and a third apart from it; the corners are named out of order.
    const std::vector<sCorner> corners = {{4, 4, GREEN},  {30, 4, GREEN}, {30, 30, GREEN}, {4, 30, GREEN},
                                          {40, 10, BLUE}, {60, 10, BLUE}, {60, 40, BLUE}};
    struct sCase {
        const char* what;
        std::vector<u16> indices;
        bool square, apart;
    };
    const sCase cases[] = {
        {"all three", {2, 0, 1, 4, 5, 6, 0, 2, 3}, true, true},
        {"a corner beyond the vertices leaves out only its triangle", {0, 1, 2, 4, 5, 1000, 0, 2, 3}, true, false},
        {"the triangle apart alone", {4, 5, 6}, false, true},
    };
    for (const sCase& c : cases) {
        draw(corners, c.indices);
        EXPECT_EQ(pixel(8, 20), c.square ? GREEN : BLACK) << c.what;  // below the diagonal
        EXPECT_EQ(pixel(26, 8), c.square ? GREEN : BLACK) << c.what;  // above it
        EXPECT_EQ(pixel(57, 20), c.apart ? BLUE : BLACK) << c.what;   // inside the third
        EXPECT_EQ(pixel(45, 30), BLACK) << c.what;                    // beside its long edge
        EXPECT_EQ(pixel(34, 20), BLACK) << c.what;                    // between them
    }
}

// What is sent while a frame is gathered keeps its place among the fills and draws before and after it.
TEST_F(Batching, DrawsSentMidwayKeepTheirOrder)
{
    const sGpuState state{.target = target, .scissor = {0, 0, WIDTH, HEIGHT}};
    const auto square = [&](float left, float right, u32 colour) {
        const sGpuVertex corners[] = {{left, 0, 0, 1, colour, BLACK, 0, 0},
                                      {right, 0, 0, 1, colour, BLACK, 0, 0},
                                      {right, HEIGHT, 0, 1, colour, BLACK, 0, 0},
                                      {left, HEIGHT, 0, 1, colour, BLACK, 0, 0}};
        gpu_draw(state, Primitive::TriangleFan,
                 {reinterpret_cast<const std::byte*>(corners), std::size(corners), sizeof corners[0]}, {});
    };
    gpu_fill(*target, {0, 0, WIDTH, HEIGHT}, BLACK);
    square(0, 40, GREEN);
    gpu_send();
    gpu_fill(*target, {20, 0, 10, HEIGHT}, BLUE);  // a fill held open over the draw sent before it
    gpu_send();
    square(25, 50, GREEN);
    pixels.assign(size_t{WIDTH} * HEIGHT, 0);
    gpu_image_read(*target, pixels.data());
    EXPECT_EQ(pixel(10, 20), GREEN);
    EXPECT_EQ(pixel(22, 20), BLUE);
    EXPECT_EQ(pixel(27, 20), GREEN);
    EXPECT_EQ(pixel(45, 20), GREEN);
    EXPECT_EQ(pixel(55, 20), BLACK);
}
