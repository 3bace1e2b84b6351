// The texture maker: shapes, noise and filters without seams, cut-outs, and pictures that other programs read.
#include <gtest/gtest.h>

#include "UTILS/Forge/Image/Mips.h"
#include "UTILS/Forge/Image/PictureFiles.h"
#include "UTILS/Forge/Textures/TextureMaker.h"
#include "tests/Support/Sandbox.h"

namespace {

Image draw(const std::string& recipe)
{
    write_user_file("t.texture", "texture t.ace " + recipe);
    return draw_texture(recipe_read("t.texture", "").statements.at(0));
}

float area_of(const Image& image)
{
    float area = 0;
    for (const Rgba pixel : image.pixels())
        area += pixel.a;
    return area;
}

}  // namespace

TEST(TextureMaker, ShapesCoverTheirArea)
{
    const std::pair<std::string, float> cases[] = {
        {"{ rect #ffffff at=1.5,2.25 size=10,5 }", 50},
        {"{ circle #ffffff at=16,16 radius=10 }", 314},
        {"{ circle #ffffff at=16,16 radius=10 outline=2 }", 126},
        {"{ circle #ffffff radius=10 }", 78.5f},
        {"tiling { circle #ffffff radius=10 }", 314},
        {"{ arc #ffffff at=16,16 radius=10 from=0 to=90 }", 78.5f},
        {"{ group at=16,16 turn=30 scale=-2,1 { line #ffffff -5,0 5,0 width=2 } }", 40},
        {"units=8,8 { polygon #ffffff 0,0 4,0 0,4 }", 128},
        {"{ rect size=8 { fill #ffffff; rect #ffffff size=4,99 blend=erase } }", 32},
        {"{ layer opacity=0.5 { rect #ffffff at=9,9 size=8; rect #ffffff at=9,9 size=8; blur 3 } }", 32},
    };
    for (const auto& [drawing, area] : cases)
        EXPECT_NEAR(area_of(draw("size=32 " + drawing)), area, 1) << drawing;
    EXPECT_THROW(draw("size=8 { spiral #ffffff }"), RecipeError);
}

TEST(TextureMaker, NoiseAndFiltersLeaveNoSeam)
{
    for (const std::string paint : {"noise", "ridges", "cracks"}) {
        const Image image = draw("size=64 tiling { " + paint + " #000000 #ffffff cells=3; warp 3; blur 2; emboss 2 }");
        const auto roughness = [&](int x) {
            float sum = 0;
            for (int y = 0; y < 64; ++y)
                sum += std::abs(image.at(x, y).r - image.at(x - 1, y, Edge::Wrap).r);
            return sum;
        };
        EXPECT_LT(roughness(0), 1.5f * std::max(roughness(1), roughness(63))) << paint;
    }
}

TEST(TextureMaker, CutOutsKeepTheirColourAndBulkWhenSmall)
{
    const Image tree = draw("size=64 { scatter 300 { circle #00ff00 radius=1 } }");
    Image small = image_halved(image_halved(image_halved(tree)));
    EXPECT_LT(image_coverage(small), image_coverage(tree) / 2);
    image_match_coverage(small, image_coverage(tree));
    EXPECT_NEAR(image_coverage(small), image_coverage(tree), 0.02f);

    Image bled = tree;
    image_bleed(bled);
    for (const Rgba pixel : bled.pixels())
        ASSERT_EQ(rgba_to_colour(pixel) & COLOUR_RGB_MASK, 0x00FF00u);
}

TEST(TextureMaker, OtherProgramsReadItsPictures)
{
    const Image image = draw("size=3,2 { fill #102030; rect #ff0080 size=1 }");
    write_user_file("t.bmp", bmp_encode(image));
    write_user_file("t.png", png_encode(image));
    for (const std::string name : {"t.bmp", "t.png"})
        EXPECT_EQ(run_command("convert " + name + " -depth 8 rgb:- | od -An -tx1 -j0 -N6").output,
                  " ff 00 80 10 20 30\n");
}
