// The display: choosing a device, opening a mode on it, and what that device can do.
#include <gmock/gmock.h>

#include "Platform/Window.h"
#include "tests/SDK/Render/Display/Drawing.h"

using testing::ElementsAre;

namespace {

using Modes = SmallDisplayTest;

TEST_F(Modes, TexturesSurviveEveryKindOfChange)
{
    const Ref<sTexture> loaded = make_texture(2, {RED, GREEN});
    const Ref<sTexture> drawn = texture_create(*display_create({SURFACE_TEXTURE | SURFACE_RENDER_TARGET, 1, 1}));
    surface_fill(*drawn->surface, BLUE);
    const auto picture = [&] {
        show_texture(loaded);
        draw_quad({0, 0, 2, 1});
        show_texture(drawn);
        draw_quad({2, 0, 1, 1});
        return pixels_of({0, 0, 3, 1});
    };
    EXPECT_THAT(picture(), ElementsAre(RED, GREEN, BLUE));

    ASSERT_TRUE(display_set_mode({MODE_FULL_SCREEN, 80, 60, 16}));
    EXPECT_EQ(display_pixel_format()->id, PixelId::R5G6B5);
    EXPECT_EQ(window_picture_size(), (sSize{80, 60}));
    EXPECT_THAT(picture(), ElementsAre(RED, GREEN, BLUE));

    display_close();
    ASSERT_TRUE(display_select_device({DEVICE_REF, {MODE_WINDOWED, 40, 30, 24}}));
    EXPECT_THAT(picture(), ElementsAre(RED, GREEN, BLUE));
}

TEST_F(Modes, TexturesAreMadeOnlyWhileTheirListLastsAndMayOutliveIt)
{
    const Ref<sTexture> kept = make_texture(1, {RED});
    ASSERT_TRUE(kept);
    texture_list_tidyup();
    EXPECT_FALSE(make_texture(1, {RED}));
    EXPECT_EQ(engine_last_error, ERR_NOT_STARTED);

    ASSERT_TRUE(texture_class_init());
    Ref<sTexture> touched = make_texture(1, {GREEN});
    texture_touch(*touched);
    texture_preload_all();
    EXPECT_TRUE(touched->in_use);
    touched = nullptr;
    texture_preload_all();  // finds neither the texture that went nor the one from before
}

TEST_F(Modes, AFailedModeKeepsTheDeviceAndAFailedChoiceDoesNot)
{
    EXPECT_FALSE(display_set_mode({MODE_WINDOWED, 640, 480, 8}));
    EXPECT_EQ(engine_last_error, ERR_UNSUPPORTED_MODE);
    EXPECT_EQ(display_get_mode(), nullptr);
    EXPECT_EQ(render_target(), nullptr);
    draw_quad(SCREEN);
    render_present();
    EXPECT_TRUE(display_set_mode({MODE_WINDOWED, SIZE, SIZE}));

    EXPECT_FALSE(display_select_device({DEVICE_HAL2}));
    EXPECT_EQ(display_get_info().device_class, DeviceClass::None);
    EXPECT_FALSE(display_set_mode({}));
}

TEST_F(Modes, TheOpenModeHasItsDefaultsFilledIn)
{
    const struct {
        u32 asked, open;
    } cases[] = {
        {0, MODE_FULL_SCREEN | MODE_DOUBLE_BUFFER | MODE_VIDEO_MEMORY},
        {MODE_WINDOWED | MODE_ANTIALIAS, MODE_WINDOWED | MODE_DOUBLE_BUFFER | MODE_VIDEO_MEMORY},
        {MODE_WINDOWED | MODE_TRIPLE_BUFFER | MODE_SYSTEM_MEMORY,
         MODE_WINDOWED | MODE_TRIPLE_BUFFER | MODE_SYSTEM_MEMORY},
        {MODE_FULL_SCREEN | MODE_SINGLE_BUFFER, MODE_FULL_SCREEN | MODE_SINGLE_BUFFER | MODE_VIDEO_MEMORY},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(display_set_mode({c.asked, SIZE, SIZE}));
        EXPECT_EQ(display_get_mode()->flags, c.open) << std::hex << c.asked;
    }
}

TEST_F(HeapTest, TheNullDeviceNeedsNoOpenGl)
{
    setenv("SDL_VIDEODRIVER", "dummy", true);
    ASSERT_TRUE(display_select_device({DEVICE_NUL}));
    EXPECT_EQ(display_get_info().device_class, DeviceClass::Null);
    EXPECT_EQ(display_get_mode()->flags, MODE_FULL_SCREEN | MODE_DOUBLE_BUFFER | MODE_SYSTEM_MEMORY);
    show_texture(make_texture(1, {RED}));
    render_clear(CLEAR_TARGET | CLEAR_DEPTH);
    draw_quad({0, 0, 8, 8});
    render_present();
    EXPECT_EQ(count_pixels(grab(), COLOUR_BLACK), 640u * 480);
    display_close();
}

}  // namespace
