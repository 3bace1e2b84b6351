// The hint box: a region's hint, shown in a small box beside the pointer once the pointer has rested on the region for
// a moment, for a few seconds.
#include "Source/Gui/HintBox.h"
#include "tests/Source/Gui/Widgets.h"
#include "tests/Support/Display.h"

namespace {

using HintBoxTest = WidgetTest;

constexpr Colour HINT_TEXT = 0xFFFFFF00;  // the colour of the test's font entry that hints take

TEST(HintPlace, BelowThePointerUnlessThatLeavesTheScreen)
{
    struct sCase {
        sGuiPoint pointer;
        sRect expected;
    };
    for (const sCase& test : {
             sCase{{100, 100}, {100, 132, 80, 12}},  // below the pointer's picture, 2 pixels clear
             {{100, 415}, {100, 447, 80, 12}},       // its foot at 460 less one
             {{100, 416}, {100, 402, 80, 12}},       // reaches 460: above the pointer
             {{539, 100}, {539, 132, 80, 12}},       // its right side at 620 less one
             {{540, 100}, {550, 132, 80, 12}},       // reaches 620: the right side at 630
             {{600, 470}, {550, 456, 80, 12}},       // both
         }) {
        const sRect place = hint_place(test.pointer, HINT_CURSOR_HEIGHT, 80, 12);
        EXPECT_EQ((std::array{place.x, place.y, place.width, place.height}),
                  (std::array{test.expected.x, test.expected.y, test.expected.width, test.expected.height}))
            << test.pointer.x << "," << test.pointer.y;
    }
}

struct sInk {
    i32 left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    i32 count = 0;
};

sInk ink(const sBitmap& picture, Colour colour)
{
    sInk found;
    for (i32 y = 0; y < picture.height; ++y) {
        for (i32 x = 0; x < picture.width; ++x) {
            if (colour_near(picture.at(x, y), colour, 24)) {
                found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x),
                         std::max(found.bottom, y), found.count + 1};
            }
        }
    }
    return found;
}

// The text in its box, outlined in white, after the wait, beside the pointer and kept clear of the screen's edges;
// gone three seconds later.
TEST_F(HintBoxTest, TheHintShowsBesideThePointerAfterItsWaitAndGoes)
{
    show(region_block("tipped", {0, 0, 640, 480}, "KR_Tooltip_Text ( 7 )"));
    struct sCase {
        sGuiPoint pointer;
        bool above;
    };
    for (const sCase& test : {sCase{{100, 100}, false}, sCase{{610, 450}, true}}) {
        point(test.pointer.x, test.pointer.y);
        gui_frame(0.02f);
        gui_overlay_reset(true);
        for (int frame = 0; frame < 30; ++frame)
            gui_frame(0.02f);
        EXPECT_EQ(ink(grab(), HINT_TEXT).count, 0) << "still waiting";
        for (int frame = 0; frame < 10; ++frame)
            gui_frame(0.02f);
        ASSERT_TRUE(gui_overlay_visible());
        const sBitmap shown = grab();
        const sInk text = ink(shown, HINT_TEXT), outline = ink(shown, COLOUR_WHITE);
        ASSERT_GT(text.count, 0);
        EXPECT_LT(outline.left, text.left);
        EXPECT_GT(outline.right, text.right);
        EXPECT_LT(outline.top, text.top);
        EXPECT_GT(outline.bottom, text.bottom);
        if (test.above) {
            EXPECT_LT(text.bottom, test.pointer.y);
            EXPECT_LE(text.right, 630);
        } else {
            EXPECT_GE(text.top, test.pointer.y + HINT_CURSOR_HEIGHT + 2);
            EXPECT_GE(text.left, test.pointer.x);
        }
        for (int frame = 0; frame < 150; ++frame)
            gui_frame(0.02f);
        EXPECT_FALSE(gui_overlay_visible());
        EXPECT_EQ(ink(grab(), HINT_TEXT).count, 0) << "gone";
    }
    EXPECT_EQ(new_errors(), 0u);
}

}  // namespace
