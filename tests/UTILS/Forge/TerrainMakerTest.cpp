// The terrain maker: what recipes ask of the ground, refused sites and roads, and colours.
#include <gmock/gmock.h>

#include "UTILS/Forge/Image/Indexed.h"
#include "UTILS/Forge/Job.h"
#include "tests/Support/Sandbox.h"

namespace {

// A plain, with a river along z = 0.
sStatement ask_about(const std::string& features, const std::string& questions)
{
    write_user_file("content/terrain/Plain/area.terrain", "area plain seed=1 water=20 floor=10 step=2\n"
                                                          "river [-9000, 0],[9000, 0] width=120 valley=500\n"
                                                              + features);
    write_user_file("content/ask.tokens", "ask " + questions);
    sJob job = {.content_root = "content", .source = "ask.tokens"};
    const sStatement answers = job_read_recipe(job, job.source).at(0);
    EXPECT_THAT(job.sources, testing::Contains("content/terrain/Plain/area.terrain"));
    return answers;
}

}  // namespace

TEST(TerrainMaker, RecipesAskAboutTheGround)
{
    const sStatement answers = ask_about(
        "site [Camp, 1000, 2000, 40, 100]; wood -3000,3000,400; let bridge = Bridge, 0, 0, 26, 200, 0; site bridge\n"
        "road [0, -900],bridge,[0, 900] width=8 valley=100",
        "ground_height(Plain, 1070, 2070),ground_slope(Plain, 1000, 2000),ground_wet(Plain, 500, 50),"
        "ground_wet(Plain, 500, 100),ground_forest(Plain, -3000, 3000),ground_forest(Plain, 1000, 2000)");
    EXPECT_THAT(answers.argument<std::vector<float>>(0), testing::ElementsAre(40, 0, 1, 0, 1, 0));
}

TEST(TerrainMaker, RefusesSitesOffTheStepsAndRoadsThroughWater)
{
    for (const char* feature : {"site [Camp, 0, 2000, 41, 100]", "road [0, -900],[0, 900] width=8 valley=100"})
        EXPECT_THROW(ask_about(feature, "ground_wet(Plain, 0, 0)"), RecipeError) << feature;
}

TEST(IndexedImage, KeepsARareColourAndAveragesItsLevels)
{
    constexpr int SIDE = 64;
    constexpr Rgba RED = {1, 0, 0, 1};
    IndexedImageBuilder builder(SIDE);
    for (int row = 0; row < SIDE; ++row) {
        builder.add_rows(image_generate(SIDE, 1, [&](int x, int) {
            return x == 5 && row == 2 ? RED : Rgba{0, (x + 0.5f) / SIDE, (row + 0.5f) / SIDE, 1};
        }));
    }
    const sIndexedImage image = builder.finish();
    EXPECT_EQ(image.palette[image.levels[0][2 * SIDE + 5]], rgba_to_colour(RED));
    ASSERT_EQ(image.levels.back().size(), 1u);
    const Rgba mean = rgba_from_colour(image.palette[image.levels.back()[0]]);
    EXPECT_NEAR(mean.g, 0.5f, 0.05f);
    EXPECT_NEAR(mean.b, 0.5f, 0.05f);
}
