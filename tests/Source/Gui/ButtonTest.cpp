// `Button`: a region that shows a second picture while the pointer is over it, may belong to a group, may fade its
// highlight in and out, and tells the current screen when it is pressed.
#include "Source/Gui/Button.h"
#include "Source/Gui/Graphic.h"
#include "tests/Source/Gui/Widgets.h"

namespace {

std::string bitmap(std::string_view name)
{
    return fmt::format("KR_Bitmap ( KR_Graphic ( KR_Graphic_Name ( {0} ) KR_Graphic_File ( {0} ) "
                       "KR_Graphic_Subpath ( pics ) ) )",
                       name);
}

class Buttons : public WidgetTest {
protected:
    void show_button(std::string_view button_keywords)
    {
        write_objects("bitmaps.dat", bitmap("btn") + bitmap("btnhi") + bitmap("btndis"));
        show(
            fmt::format("KR_Button ( {} KR_Button_Hi_Surf ( btnhi ) {} )",
                        region_block("go", {100, 100, 160, 32}, "KR_Region_Surf ( btn ) KR_Region_Dis_Surf ( btndis )"),
                        button_keywords));
    }

    static sButton& go() { return named<sButton>("go"); }

    // The pictures that the frames since the last look drew: those that are loaded, which the look unloads.
    static std::vector<std::string> drawn()
    {
        std::vector<std::string> names;
        for (const std::string_view name : {"btn", "btnhi", "btndis"}) {
            sGuiBitmap* picture = bitmap_get(find_region_handle(name));
            if (picture && picture->picture.loaded) {
                names.emplace_back(name);
                handle_send(picture->handle, MSG_BITMAP_UNLOAD);
            }
        }
        return names;
    }
};

TEST_F(Buttons, WithoutTheEffectTheHighlightShowsExactlyWhileThePointerIsOver)
{
    show_button("");
    EXPECT_EQ(go().highlight.mode, HighlightMode::Off);
    point(10, 10);
    gui_frame();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"btn"}));
    point(150, 110);
    gui_frame();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"btnhi"}));
    point(10, 10);
    gui_frame();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"btn"}));
    set_region_flags(go().handle, REGION_DISABLED, true);
    gui_frame();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"btndis"}));

    // Enabled again, it is drawn whole, not faded away as a button with the effect would be.
    set_region_flags(go().handle, REGION_DISABLED, false);
    for (int frame = 0; frame < 10; ++frame)
        gui_frame(0.5f);
    EXPECT_EQ(go().highlight.mode, HighlightMode::Off);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"btn"}));
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(Buttons, WithTheEffectTheHighlightFadesInAndIsStillDrawnAsItFadesOut)
{
    show_button("KR_Gui_SFX ( )");
    point(150, 110);
    for (int frame = 0; frame < 30; ++frame)
        gui_frame(0.02f);
    EXPECT_EQ(go().highlight.mode, HighlightMode::Lit);
    EXPECT_EQ(go().highlight.level, HIGHLIGHT_FULL);
    point(10, 10);
    gui_frame(0.02f);
    drawn();
    gui_frame(0.5f);
    EXPECT_EQ(go().highlight.mode, HighlightMode::FadeOut);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"btnhi"}));
    for (int frame = 0; frame < 10; ++frame)
        gui_frame(0.5f);
    drawn();
    gui_frame();
    EXPECT_EQ(go().highlight.mode, HighlightMode::Idle);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"btn"}));

    set_region_flags(go().handle, REGION_DISABLED, true);
    gui_frame();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"btndis"}));
    EXPECT_EQ(go().highlight.level, HIGHLIGHT_FULL) << "a disabled picture is drawn at full strength";
}

}  // namespace
