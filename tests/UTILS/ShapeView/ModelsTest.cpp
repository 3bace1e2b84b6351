// Models from their recipes to the screen.

#include "Platform/Files.h"
#include "UTILS/Forge/Job.h"
#include "tests/Support/Maths.h"
#include "tests/Support/Shapes.h"

namespace {

using Models = ShapeTest;

TEST_F(Models, ARecipeIsDrawnAsItIsWritten)
{
    write_user_file("test.model", R"(model test {
        box size=2 colour=#ff0000 { paint facing=back colour=#00ff00 }
        panel size=1 at=0,0,-2 facing=back colour=#0000ff opacity=0.5
        node ARM part=5 { sphere radius=0.5 at=3,0,0 colour=#ffff00 glow=1 }
        lines [-4, 3, 0], [-4, -3, 0] unlit
        animation spin { key ARM time=2 turn=0,0,360 }
    })");
    sJob job = {.content_root = ".", .game_root = ".", .source = "test.model"};
    job_run(job);
    const Ref<sShape> shape = shape_load("test.s");
    ASSERT_TRUE(shape);

    const auto instance = shape_inst_create(*shape, at({0, 0, 15}));
    instance->set_animation_time(0.5f);
    draw_frame({instance.get()});
    EXPECT_EQ(seen_at({0.8f, 0.8f, 14}), 0xFF00FF00);
    EXPECT_TRUE(colour_near(seen_at({0, 0, 13}), 0xFF008080));
    EXPECT_EQ(seen_at({0, 3, 15}), 0xFFFFFF00);
    EXPECT_GT(count_pixels(grab(), COLOUR_WHITE), 200u);

    instance->part_mask &= ~(1u << 5);
    draw_frame({instance.get()});
    EXPECT_EQ(seen_at({0, 3, 15}), COLOUR_BLACK);
}

TEST_F(Models, EveryShippedShapeLoadsInEachAreaThatSeesIt)
{
    size_t loaded = 0;
    for (const std::string area : {"shapes/Bel", "shapes/Taj", "shapes/Sib"}) {
        for (const std::string& folder : {area, std::string("shapes")}) {
            for (const std::string& name : files_list(folder, ".s")) {
                EXPECT_TRUE(shape_load_from(folder, name, area + "/Texture")) << name << " in " << area;
                ++loaded;
            }
        }
    }
    EXPECT_GT(loaded, 0u);
}

}  // namespace
