// GUI pictures: an image file cut into square textures of powers of two, at most 256 a side, drawn as screen quads.
#include "Source/Core/Settings.h"
#include "Source/Gui/Graphic.h"
#include "tests/Support/Display.h"
#include "tests/Support/Gui.h"
#include "tests/Support/ImageFiles.h"

namespace {

using GuiPictureTest = GuiTest;

void write_picture(std::string_view name, u32 width, u32 height)
{
    sTestImage image = {ImageCode::Rgb, width, height, {8, 8, 8}};
    for (u32 y = 0; y < height; ++y)
        image.chunks.emplace_back(3 * width, static_cast<u8>(200));
    ASSERT_TRUE(image.write(name));
}

TEST_F(GuiPictureTest, PicturesAreCutByTheirSize)
{
    struct sCase {
        u32 width, height, tiles;
        i32 first_side;  // of the first tile's texture
    };
    for (const sCase& test : {sCase{640, 480, FULL_SCREEN_TILE_COUNT, 256},
                              {100, 60, 1, 128},
                              {256, 256, 1, 256},
                              {300, 100, 27, 32},
                              {32, 300, 9, 32}}) {
        write_picture("cut.ace", test.width, test.height);
        sGuiPicture picture{};
        ASSERT_TRUE(gui_picture_load(picture, {}, "cut.ace", {10, 20})) << test.width;
        EXPECT_EQ(picture.count, test.tiles) << test.width;
        EXPECT_EQ(picture.tiles[0].texture->surface->desc.width, test.first_side) << test.width;
        EXPECT_FLOAT_EQ(picture.tiles[0].x, 10.0f);
        EXPECT_FLOAT_EQ(picture.tiles[0].y, 20.0f);
        gui_picture_free(picture);
    }
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(GuiPictureTest, APictureOfOneTileIsDrawnAtItsOwnSize)
{
    write_picture("small.ace", 100, 60);
    sGuiPicture picture{};
    ASSERT_TRUE(gui_picture_load(picture, {}, "small.ace", {0, 0}));
    gui_picture_move(picture, {50, 40});
    EXPECT_EQ((sRect{static_cast<i32>(picture.tiles[0].x), static_cast<i32>(picture.tiles[0].y),
                     static_cast<i32>(picture.tiles[0].width), static_cast<i32>(picture.tiles[0].height)}),
              (sRect{50, 40, 100, 60}));
    render_begin_scene();
    gui_picture_draw(picture);
    render_end_scene();
    const sBitmap drawn = grab();
    EXPECT_TRUE(colour_near(drawn.at(100, 70), 0xFFC8C8C8, 8));
    EXPECT_TRUE(colour_near(drawn.at(160, 70), COLOUR_BLACK));

    game_settings.gui_bitmap_blend = 0.5f;  // -tex_fiddle
    gui_picture_move(picture, {300, 40});
    render_begin_scene();
    gui_picture_draw(picture);
    render_end_scene();
    EXPECT_TRUE(colour_near(grab().at(350, 70), 0xFF646464, 8)) << "half of the picture over the black";
    gui_picture_free(picture);
}

TEST_F(GuiPictureTest, AFullScreenPictureStaysWhereItWasLoaded)
{
    write_picture("full.ace", 640, 480);
    sGuiPicture picture{};
    ASSERT_TRUE(gui_picture_load(picture, {}, "full.ace", {0, 0}));
    gui_picture_move(picture, {30, 30});
    EXPECT_FLOAT_EQ(picture.tiles[FULL_SCREEN_TILE_COUNT - 1].x, 608.0f);
    EXPECT_FLOAT_EQ(picture.tiles[FULL_SCREEN_TILE_COUNT - 1].y, 448.0f);
    gui_picture_free(picture);
}

TEST_F(GuiPictureTest, ABitmapThatCannotBeShownIsReportedOnce)
{
    write_picture("gui/eng/pics/thin.ace", 300, 20);  // over 256 one way and under 32 the other: no tile
    write_objects("bitmaps.dat", "KR_Bitmap ( KR_Graphic ( KR_Graphic_Name ( thin ) KR_Graphic_File ( thin ) "
                                 "KR_Graphic_Subpath ( pics ) ) )"
                                 "KR_Bitmap ( KR_Graphic ( KR_Graphic_Name ( gone ) KR_Graphic_File ( gone ) ) )");
    sWorldDb* db = worlddb_create();
    ASSERT_TRUE(worlddb_load(*db, "gui/eng/bitmaps.dat"));
    for (int frame = 0; frame < 3; ++frame) {
        region_draw_surface(find_region_handle("thin"), 0, 0);
        region_draw_surface(find_region_handle("gone"), 0, 0);
    }
    EXPECT_EQ(new_errors(), 2u);
    EXPECT_STREQ(bitmap_get(find_region_handle("thin"))->path, "gui\\eng\\pics\\thin.ace");
    EXPECT_STREQ(bitmap_get(find_region_handle("gone"))->path, "gone.ace");
    worlddb_free(db);
}

}  // namespace
