// The GUI's resources: strings, fonts, colours and sounds.
#include "Source/Core/GuiStrings.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/GuiSounds.h"
#include "tests/Support/Gui.h"

namespace {

using GuiResourcesTest = GuiTest;

TEST_F(GuiResourcesTest, StringsLoadOnceAndALaterLoadIsQuiet)
{
    write_empty_gui();
    ASSERT_TRUE(load_gui_strings());
    write_gui("gui_strs.dat", "1 \"changed\"");
    EXPECT_TRUE(load_gui_strings());
    EXPECT_STREQ(get_gui_string(0), "string 1");
    EXPECT_STREQ(get_gui_string(437), "string 438");
    EXPECT_EQ(get_gui_string(-1), nullptr);
    EXPECT_EQ(get_gui_string(438), nullptr);
    EXPECT_EQ(new_errors(), 0u);
    free_gui_strings();
}

TEST_F(GuiResourcesTest, AShortStringFileIsReportedAndKeepsWhatItRead)
{
    write_gui("gui_strs.dat", "1 \"first\" 2 \"second\"");
    EXPECT_FALSE(load_gui_strings());
    EXPECT_STREQ(get_gui_string(1), "second");
    EXPECT_EQ(get_gui_string(2), nullptr);
    EXPECT_EQ(new_errors(), 1u);
    free_gui_strings();
}

TEST_F(GuiResourcesTest, FontEntriesOutsideTheTableFailTheFile)
{
    for (const auto& [entry, loads] : {std::pair{"1", true}, {"20", true}, {"0", false}, {"21", false}}) {
        write_gui("gui_fnts.dat", fmt::format("KR_DataFile ( GUI_Fonts num_fonts: 1 large0 small0 "
                                              "{} 0.5 255 16 32 48 small )",
                                              entry));
        EXPECT_EQ(gui_fonts_load(), loads) << entry;
        EXPECT_EQ(gui_fonts_loaded(), loads) << entry;
    }
    EXPECT_EQ(get_gui_colour(19), 0xFF102030u);
    EXPECT_EQ(gui_font_entry(19)->kind, GuiFontKind::Small);
    EXPECT_EQ(get_gui_colour(20), 0xFFFFFFFFu);
    gui_free_fonts();
}

TEST_F(GuiResourcesTest, ColoursAreNamedInAnyCase)
{
    EXPECT_EQ(parse_gui_colour("red"), 0xFFFF0000u);
    EXPECT_EQ(parse_gui_colour("Blue_Alpha"), 0x320000FFu);
    EXPECT_EQ(parse_gui_colour("PURPLE"), 0xFFFFFFFFu);
}

TEST_F(GuiResourcesTest, SoundsMustComeInTheirOrder)
{
    write_gui("gui_snds.dat", gui_sounds_text(GUI_SOUND_LIST));
    EXPECT_TRUE(load_gui_sounds());
    EXPECT_EQ(gui_sound_find("PULSE1"), 21);
    EXPECT_EQ(gui_sound_find("pulse1"), -1);

    std::string swapped = GUI_SOUND_LIST;
    std::swap_ranges(swapped.begin(), swapped.begin() + 6, swapped.begin() + 13);  // CLICK1 and SCREEN
    write_gui("gui_snds.dat", gui_sounds_text(swapped));
    EXPECT_FALSE(load_gui_sounds());
    write_gui("gui_snds.dat", gui_sounds_text(GUI_SOUND_LIST, "menu looping 1 NO_SOUND"));
    EXPECT_FALSE(load_gui_sounds());
    EXPECT_EQ(new_errors(), 2u);
    gui_free_sounds();
}

}  // namespace
