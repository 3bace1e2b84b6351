// `TextArea`: a text of many lines (briefings, debriefs, news), broken to fit its text area, shown as many lines as fit
// and scrolled line by line with arrows, as a list is.
#include "Source/Gui/FrameTime.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/TextArea.h"
#include "tests/Source/Gui/Widgets.h"

namespace {

std::string numbered_lines(int count)
{
    std::string text;
    for (int line = 1; line <= count; ++line)
        text += fmt::format("{}{}", line > 1 ? "\n" : "", line);
    return text;
}

class TextAreas : public WidgetTest {
protected:
    // A text area of so many lines of the first font, with its arrows.
    void show_area(int lines, std::string_view more = "")
    {
        ASSERT_TRUE(gui_fonts_load());
        line_height = font_get_height(*gui_font(0));
        const i32 height = line_height * lines;
        show(fmt::format("KR_TextArea ( {} KR_Up_Button ( up ) KR_Dn_Button ( down ) {} )",
                         region_block("brief", {20, 20, 300, height},
                                      fmt::format("KR_Region_Font ( 1 ) KR_Region_TextArea ( 0 0 300 {} )", height)),
                         more)
             + "KR_Button ( " + region_block("up", {400, 20, 32, 32}) + " )" + "KR_Button ( "
             + region_block("down", {400, 200, 32, 32},
                            "KR_Mouse_LHeld ( object: brief method: CB_LIST_SCROLL_DN argument: 0 sound: nil )")
             + " )");
    }

    static sTextArea& area() { return named<sTextArea>("brief"); }
    static void set_text(const std::string& text) { handle_send(area().handle, MSG_SET_TEXT, text.c_str()); }
    static void down() { handle_send(area().handle, CB_LIST_DN, 0); }
    static void up() { handle_send(area().handle, CB_LIST_UP, 0); }

    i32 line_height = 0;
};

TEST_F(TextAreas, ScrollsLineByLineAndGreysItsArrowsAtTheEnds)
{
    show_area(5);
    set_text(numbered_lines(12));
    EXPECT_EQ(area().visible_lines, 5u);
    EXPECT_EQ(area().line_starts_count, 13u);
    EXPECT_TRUE(disabled("up"));
    EXPECT_FALSE(disabled("down"));
    for (int step = 0; step < 9; ++step)
        down();
    EXPECT_EQ(area().first_line, 7u);
    EXPECT_EQ(textarea_shown_text(area()), "8\n9\n10\n11\n12");
    EXPECT_TRUE(disabled("down"));
    for (int step = 0; step < 9; ++step)
        up();
    EXPECT_EQ(area().first_line, 0u);
    EXPECT_TRUE(disabled("up"));
    EXPECT_FALSE(disabled("down"));

    set_text(numbered_lines(5));
    EXPECT_FALSE(disabled("down")) << "five lines in five: 5 < 6";
    down();
    EXPECT_EQ(area().first_line, 0u);
    EXPECT_TRUE(disabled("down"));
}

// Paragraphs begin at lines 0, 4 and 7; the last, of seven lines, is longer than the area.
TEST_F(TextAreas, StepsByParagraphsSoThatEachShowsFromItsFirstLine)
{
    show_area(5);
    set_text("1a\n1b\n1c\n\n2a\n2b\n\n3a\n3b\n3c\n3d\n3e\n3f\n3g\n");
    const auto step = [&](bool down) {
        textarea_step_paragraph(area(), down);
        return area().first_line;
    };
    EXPECT_EQ(step(false), 0u);
    EXPECT_EQ(step(true), 4u);
    EXPECT_FALSE(disabled("up"));
    EXPECT_EQ(step(true), 7u);
    EXPECT_FALSE(disabled("down"));
    EXPECT_EQ(step(true), 12u) << "the rest of the long one";
    EXPECT_EQ(textarea_shown_text(area()), "3f\n3g\n");
    EXPECT_TRUE(disabled("down"));
    EXPECT_EQ(step(true), 12u);
    EXPECT_EQ(step(false), 7u);
    EXPECT_EQ(step(false), 4u);
    EXPECT_EQ(step(false), 0u);
    EXPECT_TRUE(disabled("up"));
    EXPECT_FALSE(disabled("down"));
}

TEST_F(TextAreas, TypesOutAHundredCharactersASecondAtAnyFrameRate)
{
    show_area(5, "KR_Footie_Results ( )");
    for (const float frame : {0.01f, 0.033f, 0.25f}) {
        set_text(std::string(500, 'x'));
        for (float time = 0.0f; time < 1.0f - frame / 2; time += frame) {
            gui_frame_elapsed = frame;
            textarea_shown_text(area());
        }
        EXPECT_NEAR(area().revealed, 100, 2) << frame;
    }
}

// A hundred thousand characters, as a long briefing may have, fill their lines and are drawn without a fixed buffer.
TEST_F(TextAreas, ALongTextIsLaidOutAsFarAsItsLinesGoAndDrawn)
{
    show_area(5);
    std::string text;
    while (text.size() < 100000)
        text += "a long briefing line of words ";
    set_text(text);
    EXPECT_EQ(area().line_starts_count, TEXT_AREA_MOST_LINES);
    handle_send(area().handle, MSG_LIST_SCROLL_TO, 0, static_cast<i32>(TextScrollTo::Bottom));
    EXPECT_EQ(area().first_line, TEXT_AREA_MOST_LINES - 1 - area().visible_lines);
    gui_frame();
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(TextAreas, AHeldArrowScrollsAboutFourteenLinesASecond)
{
    show_area(5);
    set_text(numbered_lines(200));
    point(410, 210);
    press();
    for (int frame = 0; frame < 118; ++frame)  // 0.36 seconds before it counts as held, and two more
        gui_frame(0.02f);
    release();
    gui_frame();
    EXPECT_NEAR(area().first_line, 28, 2);
}

}  // namespace
