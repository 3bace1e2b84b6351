// Cuts lines and triangles of the vertex batch to the view volume: by near and far, left and right, then top and
// bottom.
#include "SDK/GEN/Maths/Rand.h"
#include "SDK/Render/Geometry/PolygonClip.h"
#include "SDK/Render/Geometry/Projection.h"
#include "tests/SDK/Render/Display/Drawing.h"
#include "tests/SDK/Render/Geometry/Pipeline.h"

namespace {

class ClipTest : public PipelineTest {
protected:
    static void draw_triangles(const std::vector<sMeshVertex>& vertices, const std::vector<u16>& indices)
    {
        prim3d_draw_triangle_list({vertices}, indices, prim3d_view(), VIEW_CLIP_ALL);
    }
};

TEST_F(ClipTest, APointReportsTheFirstLimitThatItBreaks)
{
    const std::pair<Vec3, Outcode> cases[] = {
        {{0, 0, 1}, OUTCODE_INSIDE},  {{0, 0, 100}, OUTCODE_INSIDE}, {{-9, 0, 0.9f}, OUTCODE_NEAR},
        {{0, 200, 101}, OUTCODE_FAR}, {{-3, -3, 2}, OUTCODE_LEFT},   {{3, 3, 2}, OUTCODE_RIGHT},
        {{0, 3, 2}, OUTCODE_TOP},     {{0, -3, 2}, OUTCODE_BOTTOM},  {{1, 0.5f, 2}, OUTCODE_INSIDE},
    };
    Vec3 view;
    sScreenPoint screen = {};
    for (const auto& [point, outcode] : cases) {
        EXPECT_EQ(project_point_outcode(*camera, MAT34_IDENTITY, point, view, screen), outcode);
        EXPECT_EQ(view, point);
    }
    EXPECT_EQ((Vec3{screen.x, screen.y, screen.rhw}), (Vec3{48, 24, 0.5f}));
    EXPECT_FLOAT_EQ(screen.z, 0.5f * 100 / 99);
}

// Each pixel is compared with the texel that its own ray meets, so a hole or a swimming texture shows.
TEST_F(ClipTest, ATexturedFloorThroughTheNearPlaneAndTheCornersStaysTrue)
{
    constexpr i32 TEXELS = 8;
    constexpr float TILE = 4.0f;  // metres that the texture covers
    std::vector<u32> texels;
    for (i32 i = 0; i < TEXELS * TEXELS; ++i)
        texels.push_back(colour_pack(static_cast<u8>(i % TEXELS * 32), static_cast<u8>(i / TEXELS * 32), 255));
    const Ref<sTexture> texture = make_texture(TEXELS, texels);
    const auto floor = [&](float x, float z) { return vertex({x, 0, z}, {x / TILE, z / TILE}); };

    for (const float heading : {0.0f, 0.4f, -0.7f}) {
        camera->placement = {MAT3_IDENTITY, {0.3f, 1.1f, heading}};
        mat3_rotate_y(camera->placement.rotation, heading);
        mat3_rotate_z(camera->placement.rotation, heading / 2);
        prim3d_set_view_matrix();
        render_clear(CLEAR_TARGET | CLEAR_DEPTH);
        show_texture(texture);
        rstate_set_stage(0, StageState::Filter, TextureFilter::Point);
        draw_triangles({floor(-60, -20), floor(0, 150), floor(60, -20)}, {0, 1, 2});

        const sBitmap picture = grab();
        int compared = 0;
        for (i32 i = 0; i < SIZE * SIZE; ++i) {
            const i32 x = i % SIZE, y = i / SIZE;
            const Vec3 ray = Vec3{(x - HALF) / HALF, (HALF - y) / HALF, 1} * camera->placement.rotation;
            const float depth = -camera->placement.position.y / ray.y;
            if (depth < 1.05f || depth > 10)
                continue;
            ASSERT_EQ(colour_blue(picture.at(x, y)), 255) << "a hole at " << x << ", " << y;
            const Vec3 hit = (camera->placement.position + ray * depth) * (TEXELS / TILE);
            const auto near_a_seam = [](float t) { return std::abs(t - std::round(t)) < 0.05f; };
            if (near_a_seam(hit.x) || near_a_seam(hit.z))
                continue;
            const auto wrapped = [](float t) { return static_cast<i32>(std::floor(t)) & (TEXELS - 1); };
            ASSERT_TRUE(colour_near(picture.at(x, y), texels[wrapped(hit.z) * TEXELS + wrapped(hit.x)])) << x << y;
            ++compared;
        }
        EXPECT_GT(compared, 1000);
    }
}

TEST_F(ClipTest, AClippedWallCoversExactlyTheViewport)
{
    for (const sRect& viewport : {sRect{0, 0, SIZE, SIZE}, sRect{5, 9, 20, 30}}) {
        render_clear_rect({}, COLOUR_BLACK);
        camera_set_viewport(*camera, viewport);
        draw_triangles({vertex({-90, -50, 10}), vertex({0, 90, 10}), vertex({90, -50, 10})}, {0, 1, 2});
        EXPECT_EQ(count_pixels(grab(), COLOUR_WHITE), static_cast<size_t>(viewport.width * viewport.height));
    }
}

TEST_F(ClipTest, ATriangleIsCutIntoAsManyAsItsOutlineNeeds)
{
    const struct {
        float depths[3];
        size_t triangles;
    } cases[] = {{{5, 5, 5}, 1},      {{0.5f, 5, 5}, 2},     {{0.5f, 0.5f, 5}, 1},
                 {{0.5f, 5, 200}, 3}, {{0.5f, 200, 200}, 2}, {{200, 200, 200}, 0}};
    for (const auto& test : cases) {
        const DrawLog log;
        const float* const z = test.depths;
        draw_triangles({vertex({0, 0, z[0]}), vertex({0, 0.1f, z[1]}), vertex({0.1f, 0, z[2]})}, {0, 1, 2});
        EXPECT_EQ(log.vertices().size(), test.triangles * 3);
    }
}

TEST_F(ClipTest, AnyNumberOfWildTrianglesEndUpInsideTheView)
{
    RandomGenerator random = {5};
    std::vector<sMeshVertex> vertices;
    std::vector<u16> indices;
    for (u16 i = 0; i < 45000; ++i) {
        vertices.push_back(vertex(Vec3{random.unit() - 0.5f, random.unit() - 0.5f, random.unit() - 0.4f} * 300));
        indices.push_back(i);
    }
    const DrawLog log;
    draw_triangles(vertices, indices);
    const std::vector<sScreenVertex> drawn = log.vertices();
    EXPECT_GT(drawn.size(), 65536u);
    for (const sScreenVertex& v : drawn)
        ASSERT_TRUE(v.x > -0.5f && v.x <= SIZE && v.y > -0.5f && v.y <= SIZE && v.z >= -1e-6f && v.z <= 1.000001f)
            << v.x << " " << v.y << " " << v.z;
}

TEST_F(ClipTest, ALineKeepsThePartInViewWithItsColours)
{
    const std::vector<sMeshVertex> ends = {vertex({0, 0, -98}, {0, 0}, 0xFFC80000), vertex({0, 0, 298}, {1, 2}, BLUE),
                                           vertex({0, 0, 10}), vertex({50, 0, 10}), vertex({60, 0, 10})};
    const DrawLog log;
    prim3d_draw_line_list({ends}, std::vector<u16>{0, 1, 3, 4, 2, 3}, prim3d_view(), VIEW_CLIP_ALL);
    const std::vector<sScreenVertex> drawn = log.vertices();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].z, 0.0f);
    EXPECT_EQ(drawn[0].uv, (Vec2{0.25f, 0.5f}));
    EXPECT_EQ(drawn[0].diffuse, 0xFF96003F);
    EXPECT_EQ(drawn[1].z, 1.0f);
    EXPECT_EQ(drawn[1].diffuse, 0xFF64007F);
    EXPECT_EQ(drawn[3].x, camera->right);
}

TEST(PolygonClip, CutsToARectangleAndKeepsTheOrder)
{
    const auto corner = [](float x, float z, u8 red) {
        return sClipVertex{{x, 0, z}, AXIS_Y, colour_pack(red, 0, 0), SPECULAR_NONE, {x, z}};
    };
    const sClipPolygon triangle = {{corner(-4, 0, 200), corner(4, 0, 100), corner(0, 4, 0)}, {0, 1, 2}};
    const auto outline = [](const sClipPolygon& polygon) {
        std::vector<Vec2> points;
        for (const u16 index : polygon.indices)
            points.push_back(polygon.vertices[index].uv);
        return points;
    };

    sClipPolygon polygon = triangle;
    clip_poly_x_range(polygon, -4, 4);
    EXPECT_EQ(polygon.indices, triangle.indices);
    clip_poly_x_range(polygon, -2, 2);
    EXPECT_EQ(outline(polygon), (std::vector<Vec2>{{-2, 2}, {-2, 0}, {2, 0}, {2, 2}, {0, 4}}));
    EXPECT_EQ(colour_red(polygon.vertices[polygon.indices[2]].diffuse), 125);
    clip_poly_z_range(polygon, 1, 3);
    EXPECT_EQ(outline(polygon), (std::vector<Vec2>{{-1, 3}, {-2, 2}, {-2, 1}, {2, 1}, {2, 2}, {1, 3}}));

    polygon = triangle;
    clip_poly_z_range(polygon, 5, 6);
    EXPECT_TRUE(polygon.indices.empty());
    EXPECT_EQ(polygon.vertices.size(), 3u);
}

}  // namespace
