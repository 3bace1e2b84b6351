// A mesh: vertices, and the records that light and draw them.
#include "SDK/Render/Display/FrameStats.h"
#include "SDK/Render/Geometry/PatchBatch.h"
#include "tests/SDK/Render/Display/Drawing.h"
#include "tests/SDK/Render/Geometry/Pipeline.h"

namespace {

constexpr sProjectRec NEEDED_VERTICES = {{0, 6}, PrimitiveClass::Triangles, true};
constexpr sProjectRec ALL_VERTICES = {{0, 6}, PrimitiveClass::Triangles, false};

// A card that is red in front and blue behind.
class MeshTest : public PipelineTest {
protected:
    MeshTest()
    {
        const sMeshVertex corners[] = {
            vertex({0, 0, 0}, {}, RED),  vertex({0, 4, 0}, {}, RED),  vertex({4, 0, 0}, {}, RED),
            vertex({0, 0, 0}, {}, BLUE), vertex({4, 0, 0}, {}, BLUE), vertex({0, 4, 0}, {}, BLUE),
        };
        EXPECT_TRUE(card.vertices.assign(corners));
        card.face_groups = {{0, {0, 1, 2, 3, 4, 5}, {{{}, -AXIS_Z}, {{}, AXIS_Z}}}};
        card.records = {sCullFacesRec{}, sSelectNodeRec{0}, NEEDED_VERTICES, sClipStatusRec{}, sFaceGroupRec{0}};
    }

    std::vector<sScreenVertex> draw(const Mat34& place = FACING, const Mat34& second_node = MAT34_IDENTITY)
    {
        const DrawLog log;
        const sPrim3dNode nodes[] = {prim3d_node(place), prim3d_node(second_node)};
        prim3d_draw(card, nodes, VIEW_CLIP_ALL);
        return log.vertices();
    }

    static constexpr Mat34 FACING = {MAT3_IDENTITY, {0, 0, 8}};
    static constexpr Mat34 TURNED = {{-AXIS_X, AXIS_Y, -AXIS_Z}, {0, 0, 8}};

    sMesh card;
};

TEST_F(MeshTest, OnlyFacesTurnedToTheEyeAreLitAndDrawn)
{
    stats_reset_frame();
    const std::vector<sScreenVertex> front = draw();
    ASSERT_EQ(front.size(), 3u);
    EXPECT_EQ(front[1].diffuse, RED);
    EXPECT_EQ(pixel_of(front[1]), (Vec2{32, 16}));
    EXPECT_EQ(frame_stats.lit_vertices, 3u);

    EXPECT_EQ(draw(TURNED).at(0).diffuse, BLUE);
    EXPECT_TRUE(draw({{AXIS_Z, AXIS_Y, -AXIS_X}, {0, 0, 8}}).empty());  // edge on
    EXPECT_TRUE(draw({MAT3_IDENTITY, {50, 0, 8}}).empty());

    card.records = {ALL_VERTICES, sTrianglesRec{{0, 1, 2, 3, 4, 5}}};
    EXPECT_EQ(draw().size(), 3u);
    EXPECT_EQ(draw(TURNED).at(0).diffuse, BLUE);
}

TEST_F(MeshTest, AShrunkenMeshIsStillSeenFromWhereTheEyeIs)
{
    for (sFacePlane& plane : card.face_groups[0].planes)
        plane.point.z = -2;
    EXPECT_EQ(draw({{AXIS_X * 0.1f, AXIS_Y * 0.1f, AXIS_Z * 0.1f}, {0, 0, 8}}).at(0).diffuse, RED);
}

TEST_F(MeshTest, AFurtherPassIsDrawnWithItsOwnStatesAndDepthOffset)
{
    card.records.insert(card.records.end(), {sRenderStateRec{RenderState::DepthOffset, 4096}, sRedrawRec{}});
    const std::vector<sScreenVertex> passes = draw();
    ASSERT_EQ(passes.size(), 6u);
    ASSERT_GT(rstate_depth_offset(), 0.0f);
    EXPECT_FLOAT_EQ(passes[3].z, passes[0].z - rstate_depth_offset());
}

TEST_F(MeshTest, RecordsHoldTheirTexturesAndSetThem)
{
    const Ref<sTexture> texture = make_texture(1, {GREEN});
    use_program({STAGE_TEXTURE});
    card.records.insert(card.records.begin(), sTextureRec{0, texture});
    EXPECT_EQ(texture->ref_count, 2u);
    const sPrim3dNode node = prim3d_node(FACING);
    prim3d_draw(card, {&node, 1}, 0);
    EXPECT_EQ(grab().at(35, 29), GREEN);
}

TEST_F(MeshTest, ASkinnedMeshBendsByItsWeightsAndIsNotChanged)
{
    ASSERT_TRUE(card.skin.resize(6));
    const float weights[] = {1.0f, 0.5f, 0.0f};
    for (size_t i = 0; i < 3; ++i)
        card.skin[i] = {card.vertices[i].position, -AXIS_Z, weights[i]};
    const Mat34 bone = {MAT3_IDENTITY, {2, 0, 0}};

    card.records = {sBlendRec{0, 1, {0, 3}}, ALL_VERTICES, sTrianglesRec{{0, 1, 2}}};
    const std::vector<sScreenVertex> bent = draw(FACING, bone);
    ASSERT_EQ(bent.size(), 3u);
    EXPECT_EQ((Vec3{bent[0].x, bent[1].x, bent[2].x}), (Vec3{32, 36, 56}));
    EXPECT_EQ(card.vertices[2].position.x, 4.0f);

    card.records[0] = sBlendRec{1, NO_NODE, {0, 3}};
    EXPECT_EQ(draw(FACING, bone).at(1).x, 40.0f);
}

TEST_F(MeshTest, PointsOutsideTheViewAreLeftOut)
{
    card.records = {sProjectRec{{0, 6}, PrimitiveClass::Points, false}, sPointsRec{{0, 6}}};
    const std::vector<sScreenVertex> points = draw({MAT3_IDENTITY, {0, 6, 8}});
    ASSERT_EQ(points.size(), 4u);
    for (const sScreenVertex& point : points)
        EXPECT_EQ(point.y, 8.0f);
}

TEST_F(MeshTest, ACaptureGetsTheFacesThatLookAlongTheViewAndNothingIsDrawn)
{
    struct : Prim3dCapture {
        void triangle(const Vec3&, const Vec3& b, const Vec3&) override { second_corners.push_back(b); }
        std::vector<Vec3> second_corners;
    } capture;
    card.records.push_back(sRenderStateRec{RenderState::AlphaTest, true});
    card.records.push_back(sTrianglesRec{{0, 1, 2, 3, 4, 5}});
    card.records[2] = ALL_VERTICES;

    EXPECT_TRUE(draw({MAT3_IDENTITY, {500, 0, -8}}).empty());
    EXPECT_EQ(capture.second_corners, (std::vector<Vec3>{{500, 4, -8}, {500, 4, -8}}));
    EXPECT_EQ(rstate_get(RenderState::AlphaTest).word(), 0u);
}

using PatchBatchTest = PipelineTest;

TEST_F(PatchBatchTest, GathersPatchesWithFogAndFadeAndFlushesBeforeItOverflows)
{
    const Ref<sLight> fog = light_create(LightKind::Fog, 0, {.fog = {FogMode::Linear, 10, 50, 1}});
    const sPatchVertex close[] = {{{0, 0, 20}, RED}, {{0, 1, 20}, RED}, {{1, 0, 20}, RED}};
    const sPatchVertex across_the_edge[] = {{{0, 0, 60}, BLUE}, {{0, 1, 60}, BLUE}, {{90, 0, 60}, BLUE}};
    const u16 one[] = {0, 1, 2};
    std::vector<u16> many;
    for (int i = 0; i < 8192; ++i)
        many.insert(many.end(), {0, 1, 2});

    const DrawLog log;
    sPatchBatch batch = {.wide = true, .fog = fog.get()};
    patch_project_vertices({close, one, 0}, batch);
    patch_project_vertices({across_the_edge, one, VIEW_CLIP_SIDES, 10.0f}, batch);
    EXPECT_TRUE(log.draws.empty());
    patch_project_vertices({across_the_edge, many, VIEW_CLIP_SIDES}, batch);
    ASSERT_EQ(log.draws.size(), 1u);
    ASSERT_EQ(log.draws[0].size(), 9u);
    EXPECT_EQ(log.draws[0][0].diffuse, RED);
    EXPECT_EQ(log.draws[0][0].specular, 0xBF000000);
    EXPECT_EQ(log.draws[0][3].diffuse, 0x800000FF);

    terrain_batch_flush(batch);
    EXPECT_EQ(log.vertices().size(), 9 + many.size() * 2);
}

}  // namespace
