// `Editbox`: a text entry of fixed capacity.
#include "Source/Gui/Editbox.h"
#include "Source/Gui/GuiFonts.h"
#include "tests/Source/Gui/Widgets.h"

namespace {

using testing::ElementsAre;

constexpr sRect BOX = {100, 100, 200, 20};
const sNotice ENDED = {"box", GuiNotice::EditEnded};

class Editboxes : public WidgetTest {
protected:
    void show_box(i32 capacity, std::string_view more = "")
    {
        show(fmt::format("KR_Editbox ( {} KR_Editbox_Vars ( max_chars: {} ) {} )", region_block("box", BOX), capacity,
                         more));
    }

    static sEditbox& box() { return named<sEditbox>("box"); }
    static std::string text() { return box().text ? box().text : "?"; }
};

TEST_F(Editboxes, TypingAbcBackspaceEnterGivesAB)
{
    show_box(16);
    click(150, 110);
    ASSERT_TRUE(box().focused);
    type("abc\b\r");
    EXPECT_EQ(text(), "AB");
    EXPECT_FALSE(box().focused);
    EXPECT_THAT(notices, ElementsAre(ENDED));
    EXPECT_TRUE(gui_keyboard_routing);
    EXPECT_EQ(controller().input_root, find_region_handle(SCREEN));
}

TEST_F(Editboxes, ABoxHoldsItsCapacityInCapitalsAndEscapeChangesNothing)
{
    show_box(8);
    click(150, 110);
    type("abcdefghij");
    EXPECT_EQ(text(), "ABCDEFGH");
    type("\b\x1b");
    EXPECT_EQ(text(), "ABCDEFG");
    EXPECT_TRUE(box().focused);
    type("\b\b\b\b\b\b\b\b");
    EXPECT_EQ(text(), "");
    EXPECT_TRUE(notices.empty());
}

TEST_F(Editboxes, ALineLimitStopsTheTextWhereItWouldWrap)
{
    show_box(50, "KR_Num_Lines ( 1 )");
    named("box").font = 0;
    named("box").text_area = {0, 0, 60, 20};
    click(150, 110);
    type(std::string(30, 'w'));
    const sFont& font = *gui_font(0);
    EXPECT_GT(text().size(), 1u);
    EXPECT_LT(text().size(), 30u);
    EXPECT_LE(font_text_width(font, text() + EDITBOX_CURSOR), 60);
    EXPECT_GT(font_text_width(font, text() + "W" + EDITBOX_CURSOR), 60);
}

TEST_F(Editboxes, ALockedBoxKeepsThePointerAndTheKeysUntilAClickOutside)
{
    show_box(8);
    click(150, 110);
    EXPECT_EQ(controller().input_root, box().handle);
    EXPECT_FALSE(controller().navigation_enabled);
    EXPECT_FALSE(gui_mouse_message({.kind = EventKind::KeyDown, .key = Key::Escape}));
    click(120, 105);
    EXPECT_TRUE(box().focused);
    EXPECT_TRUE(notices.empty());
    click(500, 400);
    EXPECT_FALSE(box().focused);
    EXPECT_THAT(notices, ElementsAre(ENDED));
    EXPECT_EQ(controller().input_root, find_region_handle(SCREEN));
    EXPECT_TRUE(controller().navigation_enabled);
}

TEST_F(Editboxes, TabMovesTheEntryToTheNextBox)
{
    show(fmt::format("KR_Editbox ( {} KR_Editbox_Vars ( max_chars: 4 ) KR_Editbox_Next_Box ( second ) ) "
                     "KR_Editbox ( {} KR_Editbox_Vars ( max_chars: 4 ) )",
                     region_block("first", BOX), region_block("second", {100, 200, 200, 20})));
    click(150, 110);
    type("x\ty\t");
    EXPECT_STREQ(named("first").text, "X");
    EXPECT_STREQ(named("second").text, "Y");
    EXPECT_THAT(notices, ElementsAre(sNotice{"first", GuiNotice::EditEnded}, sNotice{"second", GuiNotice::EditEnded}));
}

TEST_F(Editboxes, ANegativeCapacityIsAReadError)
{
    show_box(-3);
    EXPECT_GE(new_errors(), 1u);
    EXPECT_FALSE(box().has_buffer);
    click(150, 110);
    type("abc");
    EXPECT_EQ(box().text, nullptr);
}

}  // namespace
