// What is drawn over the world: the message line, the panel's shapes and pictures.
#include "SDK/Render/Display/Camera.h"
#include "Source/App/FlightMode.h"
#include "Source/View/Colours.h"
#include "Source/View/GameDisplay.h"
#include "Source/View/MessageLine.h"
#include "Source/View/PanelDrawing.h"
#include "Source/View/Pictures.h"
#include "Source/World/World.h"
#include "tests/Support/Display.h"
#include "tests/Support/Game.h"

namespace {

constexpr Colour GREEN = 0xFF00FF00;

using OverlayTest = GameTest;

size_t lit_pixels()
{
    const sBitmap picture = grab();
    return picture.pixels.size() - count_pixels(picture, COLOUR_BLACK);
}

sScreenVertex green_at(float x, float y)
{
    return {x, y, 0.0f, 1.0f, GREEN, SPECULAR_NONE, {}};
}

}  // namespace

TEST_F(OverlayTest, AMessageShowsForItsTimeEvenOverAPausedFrame)
{
    ASSERT_TRUE(start_flight("", "-noterrain") && run_frames());
    game_set_paused(true);
    EXPECT_EQ(debug_text_set_line("Second line", 1, 1.0f), 0u);
    EXPECT_EQ(debug_text_set_line(std::string(100, 'i'), 0, 0.09f), 63u);
    const size_t without = lit_pixels();
    run_frames(3);
    EXPECT_GT(lit_pixels(), without + 300);
    run_frames();
    EXPECT_EQ(lit_pixels(), without);
}

TEST_F(OverlayTest, PanelShapesFollowThePanelAndAreLeftOutWholeAtTheEdge)
{
    ASSERT_TRUE(start_flight("KR_World ( KR_ObjName ( Eye ) )", "-noterrain") && display_use_default_view());
    render_clear(CLEAR_TARGET | CLEAR_DEPTH);
    render_begin_scene();
    draw2d_poly(std::array{green_at(10, 10), green_at(700, 10)}, shader_diffuse);
    EXPECT_EQ(lit_pixels(), 0u);
    draw2d_circle(100, 100, 40, GREEN);
    EXPECT_NEAR(lit_pixels(), 226, 15);
    render_end_scene();

    // Ten metres ahead, with its y running down.
    cockpit_text_placement = {world_find_object("Eye"), {{AXIS_X, -AXIS_Y, AXIS_Z}, {0, 0, 10}}};
    std::array corner = {green_at(1, 2)};
    ASSERT_TRUE(panel_project(corner));
    EXPECT_NEAR(corner[0].x, 320 + render_camera()->focal * 0.1f, 0.01f);
    EXPECT_NEAR(corner[0].y, 240 + render_camera()->focal * 0.2f, 0.01f);
    cockpit_text_placement = {};  // as the cockpit's pen leaves it, or the next test's 2D drawing lands on the page
}

TEST_F(OverlayTest, AnImageSetEndsAfterItsLastFrame)
{
    ASSERT_TRUE(start("-dev:nul"));
    const TextureDirScope folder("gui\\");
    const u32 frames[] = {0, 1, 2};
    sImageSetEntry entries[] = {{"corner.ace", frames}, {"version.ace", frames}};
    const sImageSetDescription description = {entries, 0.5f, 2};
    const std::optional<sImageSet> set = image_set_load(description, shader_blend_atex_diff);
    ASSERT_TRUE(set);
    EXPECT_TRUE(image_set_draw_at_time(*set, 2.9f, {}));
    EXPECT_FALSE(image_set_draw_at_time(*set, 3.1f, {}));
    entries[1].texture_name = "absent.ace";
    EXPECT_FALSE(image_set_load(description, shader_blend_atex_diff));
}

TEST(Colours, BlendAndSurviveTheWayThroughHue)
{
    EXPECT_EQ(colour_lerp(COLOUR_BLACK, COLOUR_WHITE, 0.5f), 0xFF808080);
    EXPECT_EQ(colour_lerp(COLOUR_BLACK, GREEN, 7.0f), GREEN);
    EXPECT_NEAR(colour_rgb_to_hsv(colour_unpack(GREEN)).hue, TWO_PI / 3, 1e-5f);
    for (const Colour colour : {0xFFC08020, 0xFF80C020, 0xFF20C080, 0xFF2080C0, 0xFF8020C0, 0xFFC02080, 0xFF505050})
        EXPECT_TRUE(
            colour_near(colour_pack(colour_hsv_to_rgb(colour_rgb_to_hsv(colour_unpack(colour))), 255), colour, 1));
}
