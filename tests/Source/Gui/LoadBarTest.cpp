// The bar that grows while a mission loads.
#include "SDK/Terrain/Load.h"
#include "Source/Gui/LoadBar.h"
#include "tests/Support/Display.h"
#include "tests/Support/Gui.h"

namespace {

class LoadBarTest : public GuiTest {
protected:
    ~LoadBarTest() override { loadbar_reset(); }

    static void write_mission(const std::string& objects)
    {
        write_token_text("test.mis", "KR_WorldFile ( " + objects + " )", 'w', '1');
    }

    static void show(const std::string& objects)
    {
        write_mission(objects);
        ASSERT_TRUE(loadbar_start("test.mis"));
        loadbar_show();
    }
};

constexpr i32 FULL_WIDTH = 339;  // at 640 by 480

TEST_F(LoadBarTest, TheBarGrowsToItsWidthAndNoFurther)
{
    show("KR_Mobile ( ) KR_Cultural ( ) KR_DetailWatermark ( 20 ) KR_Mobile ( )");
    EXPECT_FALSE(loadbar_start("test.mis"));
    loadbar_advance(0.001f);
    EXPECT_EQ(loadbar_drawn_width(), 0);  // less than a pixel
    loadbar_stage_done(LoadStage::First);
    const i32 first = loadbar_drawn_width();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, FULL_WIDTH);
    loadbar_advance(1e6f);
    EXPECT_EQ(loadbar_drawn_width(), FULL_WIDTH);
    EXPECT_TRUE(colour_near(grab().at(131 + FULL_WIDTH - 1, 455), LOADBAR_COLOUR, 8));  // in 16 bits
    EXPECT_TRUE(colour_near(grab().at(131 + FULL_WIDTH, 455), COLOUR_BLACK));
}

TEST_F(LoadBarTest, TheTerrainAdvancesItOnlySoOften)
{
    show("KR_Mobile ( )");
    ASSERT_TRUE(terrain_progress_hook && terrain_tick_hook);
    for (u32 call = 0; call < LOADBAR_TERRAIN_STEPS; ++call)
        terrain_progress_hook("tile");
    const i32 after_steps = loadbar_drawn_width();
    EXPECT_GT(after_steps, 0);
    for (u32 call = 0; call < 10; ++call)
        terrain_progress_hook("tile");
    EXPECT_EQ(loadbar_drawn_width(), after_steps);
    loadbar_reset();
    EXPECT_FALSE(terrain_progress_hook || terrain_tick_hook);
}

TEST_F(LoadBarTest, AMissionWithoutObjectsDrawsNoBar)
{
    show("");
    loadbar_set_steps(0);
    loadbar_object_loaded();
    loadbar_advance(10.0f);
    EXPECT_EQ(loadbar_drawn_width(), 0);
}

}  // namespace
