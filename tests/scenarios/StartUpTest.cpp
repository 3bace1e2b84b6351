// What the player sees first.
#include "Source/View/GameDisplay.h"
#include "tests/Support/Display.h"
#include "tests/Support/Game.h"

TEST_F(GameTest, ShowsTheStartUpPictureOverTheWholeScreenWithItsCaption)
{
    ASSERT_TRUE(start("-vm:w,1280,960,32"));
    const sBitmap picture = grab();
    EXPECT_TRUE(colour_near(picture.at(2, 2), 0xFF131A3A, 10)) << "night sky";
    EXPECT_TRUE(colour_near(picture.at(876, 620), 0xFFFFF6CC, 20)) << "sun";
    EXPECT_TRUE(colour_near(picture.at(1278, 958), 0xFF0C0E1C, 10)) << "ground";
    EXPECT_GT(count_pixels(picture, 0xFFFFE2C0), 300u) << "caption";

    const sDeviceRequest other = {DEVICE_NUL, {MODE_WINDOWED, 320, 240}};
    ASSERT_TRUE(display_apply_mode(&other));
    EXPECT_EQ(display_bounds().width, 320);
    EXPECT_NE(shader_font, NO_SHADER);
}
