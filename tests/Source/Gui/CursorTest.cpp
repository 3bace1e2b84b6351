// `Cursor`, the GUI's pointer: a region whose picture is drawn at the pointer, less its hotspot; and `Campclock`, a
// text that shows the campaign's clock and rebuilds itself when the clock passes a whole second.
#include "Source/Campaign/Campaign.h"
#include "Source/Gui/Cursor.h"
#include "Source/Gui/Graphic.h"
#include "tests/Source/Gui/Widgets.h"

namespace {

using Pointers = WidgetTest;

TEST_F(Pointers, TheCursorIsDrawnAtThePointerLessItsHotspot)
{
    write_objects("bitmaps.dat", "KR_Bitmap ( KR_Graphic ( KR_Graphic_Name ( arrowpic ) KR_Graphic_File ( cursor ) "
                                 "KR_Graphic_Subpath ( pics ) ) )");
    write_objects(
        "cursors.dat",
        "KR_Cursor ( KR_Region ( KR_Region_Name ( arrow ) KR_Region_Surf ( arrowpic ) ) KR_Hotspot ( 8 8 ) )");
    show("");
    named(SCREEN).cursor = find_region_handle("arrow");
    EXPECT_TRUE(named("arrow").is_shown());
    point(108, 58);
    gui_frame();
    const sGuiPicture& picture = bitmap_get(find_region_handle("arrowpic"))->picture;
    ASSERT_TRUE(picture.loaded);
    EXPECT_NEAR(picture.tiles[0].x, 100.0f, 0.5f);
    EXPECT_NEAR(picture.tiles[0].y, 50.0f, 0.5f);
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(Pointers, TheFirstCampaignClockOfASecondShowsIt)
{
    EXPECT_EQ(campclock_text(93784), "1:02:03:04");
    EXPECT_EQ(campclock_text(59), "0:00:00:59");
    show(fmt::format("KR_CampClock ( {} ) KR_CampClock ( {} )", region_block("clock1", {10, 10, 100, 20}),
                     region_block("clock2", {10, 40, 100, 20})));
    for (const double seconds : {93783.6, 93784.4}) {
        campaign.clock = seconds;
        gui_frame();
        EXPECT_STREQ(named("clock1").text, "1:02:03:04");
    }
    campaign.clock = 93785.0;
    gui_frame();
    EXPECT_STREQ(named("clock1").text, "1:02:03:05");
    EXPECT_EQ(named("clock2").text, nullptr);
    campaign.clock = 0.0;
    campclock_last_second = 0;
}

}  // namespace
