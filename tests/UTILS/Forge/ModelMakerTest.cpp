// The model maker: solids, pictures, mirrored and spinning nodes, coarser levels and mistakes.
#include "UTILS/Forge/Models/Model.h"
#include "tests/Support/Maths.h"
#include "tests/Support/Sandbox.h"

namespace {

sModel model_from(const std::string& text)
{
    write_user_file("test.model", text);
    const std::vector<sStatement> recipe = recipe_read("test.model", "").statements;
    const std::vector<sModel> models = models_of(recipe);
    recipe.back().refuse_unread_values();
    return models.at(0);
}

size_t triangle_count(const sModelLevel& level)
{
    size_t corners = 0;
    for (const sBatch& batch : level.batches)
        corners += batch.corners.size();
    return corners / 3;
}

// Away from the origin, a hole or a face that is the wrong way round changes the volume.
TEST(ModelMaker, SolidsAreClosedAndFaceOutward)
{
    const std::pair<std::string, float> cases[] = {
        {"box size=1,2,3", 6},
        {"box from=1,1,1 to=-1,-1,-1 taper=0", 8.0f / 3},
        {"box size=2 bevel=0.01 scale=-1,1,1", 8},
        {"cylinder radius=1,0 length=3 along=x sides=99", PI},
        {"tube [0,0,0], [0,0,1], [0,0,3] radius=1 sides=99", 3 * PI},
        {"lathe [1, 2], [1, 0] sides=99", 2 * PI},
        {"mirror along=y { dome radius=1,2,3 sides=60 }", 8 * PI},
        {"extrude [0,0], [3,0], [3,3], [2,3], [2,1], [1,1], [1,3], [0,3] along=y length=2", 14},
        {"plate [0,0,0], [0,0,2], [2,0,0] thickness=0.5", 1},
        {"loft sides=4 curve=3 { section 0 size=2,1; section 1 size=2,1; section 4 size=2,1 }", 8},
        {"loft half along=x { section 2 points=[0,1], [1,0], [0,-1]; section -1 size=0 }", 2},
        {"box size=1 inside", -1},
    };
    for (const auto& [solid, expected] : cases) {
        const sModel model = model_from("model m at=5,6,7 turn=10,20,30 { " + solid + " }");
        const std::vector<sModelVertex>& corners = model.levels[0].batches.at(0).corners;
        double volume = 0;
        for (size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 a = corners[i].position,
                       area = vec3_cross(corners[i + 1].position - a, corners[i + 2].position - a);
            volume += vec3_dot(a, area) / 6;
            ASSERT_GT(vec3_dot(corners[i].normal, area), 0) << solid;
        }
        EXPECT_NEAR(volume, expected, 0.01 * std::abs(expected)) << solid;
    }
}

TEST(ModelMaker, PicturesStandUprightAndTilesAreMeasuredInMetres)
{
    const sModel model = model_from("model m texture=a.ace {\n panel size=2 facing=back rect=0.5,0,1,0.25\n"
                                    "panel size=4 at=0,2,0 facing=back texture=b.ace tile=2\n }");
    for (const auto& [position, normal, uv, shade] : model.levels[0].batches.at(0).corners)
        EXPECT_EQ(uv, (Vec2{position.x < 0 ? 0.5f : 1.0f, position.y > 0 ? 0.0f : 0.25f}));
    for (const auto& [position, normal, uv, shade] : model.levels[0].batches.at(1).corners)
        EXPECT_EQ(uv, (Vec2{position.x / 2, -position.y / 2}));
}

TEST(ModelMaker, MirroredNodesKeepSoundFramesAndSpinningOnesStayInsideTheSphere)
{
    const sModel model = model_from(R"(model m {
        mirror { node R,L pivot=2,0,0 part=3,4 spins { box from=1,-0.01,-0.01 to=2,0.01,0.01 } }
    })");
    ASSERT_EQ(model.nodes.size(), 3u);
    EXPECT_EQ(model.nodes[2].name, "L");
    EXPECT_THAT(model.nodes[2].rest.rotation, IsNear(MAT3_IDENTITY));
    EXPECT_THAT(model.nodes[2].rest.position, IsNear(Vec3{-2, 0, 0}));
    EXPECT_EQ(model.levels[0].batches.at(1).key.part, 4u);
    EXPECT_NEAR(model.extent.min.x, -2, 1e-4);
    EXPECT_NEAR(model.bounds.radius, 3, 1e-3);
}

TEST(ModelMaker, CoarserLevelsLoseSidesAndSmallPieces)
{
    const sModel model = model_from(R"(model m levels=400,4000 {
        cylinder radius=1 length=3 sides=10 open; box size=0.2; panel size=0.2 detail=1; panel size=9 two_sided detail=0
    })");
    EXPECT_EQ(triangle_count(model.levels[0]), 20u + 12 + 4);
    EXPECT_EQ(triangle_count(model.levels[1]), 12u + 2);
}

TEST(ModelMaker, MistakesAreRefused)
{
    for (const std::string body :
         {"box size=1 material=gold", "box size=1 hieght=2", "mirror { node A { box size=1 } }",
          "box size=1; animation a { key B time=1 turn=9 }", "box size=1 part=32", "loft { section 0 size=1 }", ""})
        EXPECT_THROW(model_from("model m { " + body + " }"), RecipeError) << body;
}

}  // namespace
