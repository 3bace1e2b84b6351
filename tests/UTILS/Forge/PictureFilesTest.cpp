// Picture files that other programs read: a PNG written and read back.
#include <gtest/gtest.h>

#include "UTILS/Forge/Image/PictureFiles.h"

TEST(PictureFiles, APngReadsBackAsItWasWrittenAndOthersAreRefused)
{
    const Image image = image_generate(3, 2, [](int x, int y) {
        return rgba_from_colour(
            colour_pack(static_cast<u8>(80 * x), static_cast<u8>(200 * y), 7, static_cast<u8>(40 + x)));
    });
    const std::string bytes = png_encode(image);
    const std::optional<Image> read = png_decode(bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->width(), 3);
    ASSERT_EQ(read->height(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(rgba_to_colour(read->at(x, y)), rgba_to_colour(image.at(x, y))) << x << "," << y;
    }
    for (const size_t cut : {size_t{8}, size_t{30}, bytes.size() - 13})
        EXPECT_FALSE(png_decode(bytes.substr(0, cut))) << cut;
    EXPECT_FALSE(png_decode(bmp_encode(image)));
}
