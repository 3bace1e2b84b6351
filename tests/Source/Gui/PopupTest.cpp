// `Popup`: a small dialog over the current screen (the quit question, confirmations, notices).
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/Popup.h"
#include "tests/Source/Gui/Widgets.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

std::string popup(std::string_view name, std::string_view more)
{
    return fmt::format("KR_Popup ( KR_Region ( KR_Region_Name ( {} ) KR_Region_Area ( 200 150 240 180 ) ) {} )", name,
                       more);
}

const std::string DIALOGS =
    popup("ask", "KR_Widget ( askwid )") + popup("timed", "KR_Timeout ( )") + popup("broken", "KR_Widget ( missing )");

// The pop-up lies over the screen's button; its own OK button lies below that.
const std::string ASK_WIDGETS =
    "KR_Button ( KR_Region ( KR_Region_Name ( askok ) KR_Region_Parent ( ask ) KR_Region_Area ( 50 120 100 30 ) "
    "KR_Mouse_LDn ( object: ask method: CB_POPUP_EXIT argument: 0 sound: nil ) ) )";

class Popups : public WidgetTest {
protected:
    void show_popups()
    {
        write_objects("widgets/askwid.dat", ASK_WIDGETS);
        show("KR_Button ( " + region_block("behind", {250, 190, 100, 30}) + " )", DIALOGS);
    }

    static void send(std::string_view popup_name, Method<void(i32)> which)
    {
        handle_send(find_region_handle(popup_name), which, 0);
    }

    static std::vector<std::string> screen_children()
    {
        std::vector<std::string> names;
        for (const Handle child : *named(SCREEN).children)
            names.push_back(name_of(child));
        return names;
    }
};

TEST_F(Popups, APopupBlocksWhatLiesBehindIt)
{
    show_popups();
    click(260, 200);
    EXPECT_THAT(notices, ElementsAre(sNotice{"behind", GuiNotice::ButtonPressed}));

    send("ask", CB_POPUP_SHOW);
    notices.clear();
    click(260, 200);
    EXPECT_TRUE(notices.empty());
    click(260, 280);
    EXPECT_THAT(notices,
                ElementsAre(sNotice{"ask", GuiNotice::PopupClosed}, sNotice{"askok", GuiNotice::ButtonPressed}));
    EXPECT_FALSE(named("ask").is_shown());

    notices.clear();
    click(260, 200);
    EXPECT_THAT(notices, ElementsAre(sNotice{"behind", GuiNotice::ButtonPressed}));
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(Popups, ShowingTwiceOrClosingAHiddenOneLeavesTheInputAsItWas)
{
    show_popups();
    const Handle screen = find_region_handle(SCREEN);
    send("ask", CB_POPUP_SHOW);
    const u32 objects = obj_table_highest_handle();
    send("ask", CB_POPUP_SHOW);
    EXPECT_EQ(obj_table_highest_handle(), objects) << "its widgets load once";
    EXPECT_EQ(controller().input_root, find_region_handle("ask"));
    send("ask", CB_POPUP_EXIT);
    EXPECT_EQ(controller().input_root, screen);
    notices.clear();
    send("ask", CB_POPUP_EXIT);
    EXPECT_EQ(controller().input_root, screen);
    EXPECT_TRUE(notices.empty());
    EXPECT_THAT(screen_children(), Not(Contains("ask")));

    send("broken", CB_POPUP_SHOW);
    EXPECT_EQ(new_errors(), 1u);
    EXPECT_EQ(controller().input_root, screen);
    EXPECT_TRUE(controller().navigation_enabled);
    EXPECT_TRUE(gui_keyboard_routing);
    EXPECT_THAT(screen_children(), Not(Contains("broken")));
}

TEST_F(Popups, ATimedPopupClosesTwoSecondsAfterItWasShown)
{
    show_popups();
    send("timed", CB_POPUP_SHOW);
    for (int frame = 0; frame < 19; ++frame)
        gui_frame(0.1f);
    EXPECT_TRUE(named("timed").is_shown());
    gui_frame(0.1f);
    gui_frame(0.1f);
    EXPECT_FALSE(named("timed").is_shown());
    EXPECT_THAT(notices, ElementsAre(sNotice{"timed", GuiNotice::PopupClosed}));
}

// The keys that answer the quit question over a flight reach the controller, and go no further.
TEST_F(Popups, OverAFlightTheQuitQuestionIsAnsweredFromTheKeyboard)
{
    write_objects("dialogs.dat", popup("quitpopup", "KR_Widget ( quitwid )"));
    write_objects("widgets/quitwid.dat", "");
    gui_flight_request = FlightRequest::Quit;
    gui_flight_action = FlightAction::Asking;
    ASSERT_TRUE(gui_init());
    handle_send(gui_controller, MSG_GUI_START);
    EXPECT_EQ(controller().input_root, find_region_handle("quitpopup"));
    EXPECT_TRUE(gui_keyboard_routing);
    EXPECT_FALSE(gui_mouse_message({.kind = EventKind::KeyDown, .key = Key::A}));
    EXPECT_TRUE(gui_mouse_message({.kind = EventKind::KeyDown, .key = Key::N}));
    EXPECT_EQ(controller().request, GuiRequest::Flight);
    EXPECT_FALSE(named("quitpopup").is_shown());
    handle_send(gui_controller, MSG_GUI_STOP);
}

TEST_F(Popups, AtMostFourLinesAreShown)
{
    ASSERT_TRUE(gui_fonts_load());
    const sFont& font = *gui_font(0);
    EXPECT_THAT(popup_lines(font, "one\ntwo\nthree\nfour\nfive\nsix", 200), ElementsAre("one", "two", "three", "four"));
    EXPECT_THAT(popup_lines(font, "Quit", 200), ElementsAre("Quit"));
    const std::vector<std::string_view> wrapped = popup_lines(font, "a question that does not fit one line", 120);
    EXPECT_GT(wrapped.size(), 1u);
    for (const std::string_view line : wrapped)
        EXPECT_LE(font_text_width(font, line), 120) << line;
    gui_free_fonts();
}

}  // namespace
