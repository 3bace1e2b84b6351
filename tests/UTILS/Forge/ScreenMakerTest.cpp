// The screen maker: the order of a form's levels, the string slots, and what it refuses.
#include <gmock/gmock.h>

#include "UTILS/Forge/Screens/GuiTables.h"
#include "UTILS/Forge/Screens/ScreenMaker.h"
#include "tests/Support/Sandbox.h"

namespace {

using testing::HasSubstr;

// What every GUI needs besides its screens: one font, the sounds in their order, nine groups, eleven icon sets.
std::string resources()
{
    std::string text = "fonts large=large0 small=small0 { font 1 size=1 colour=#ffffffff large }\nsounds {\n";
    for (size_t number = 1; number < GUI_SOUNDS.size(); ++number)
        text += "sound " + std::string(GUI_SOUNDS[number]) + " s.wav\n";
    for (int group = 0; group < GUI_AMBIENT_GROUPS; ++group)
        text += "group g" + std::to_string(group) + " looping CLICK1\n";
    text += "}\nicon_sets { set; set; set; set; set; set; set; set; set; set; set }\n";
    return text
           + "bitmap back\nbitmap face file=face2 folder=pics\ncursor arrow surf=face at=0,0,32,32 hotspot=1,2 "
             "default\n";
}

std::vector<sGuiFile> make(const std::string& screens)
{
    write_user_file("t.screens", resources() + screens);
    return screens_files(recipe_read("t.screens", "").statements);
}

const sGuiFile& file_named(const std::vector<sGuiFile>& files, std::string_view name)
{
    for (const sGuiFile& file : files) {
        if (file.name == name)
            return file;
    }
    throw std::runtime_error("no " + std::string(name));
}

std::string squeezed(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\t' || c == '\n'; });
    return text;
}

constexpr std::string_view MENU = R"(
strings {
    string 3 "THIRD"
    string title "TITLE"
    string 0 "FIRST"
}
screen menu form=Maingui widgets=menu surf=back {
    group choice radio
    button go at=10,20,100,30 text=title font=1 group=choice text_area=0,0,100,30 {
        on LUp object=menu method=CB_SCREEN_SHOW argument=2 sound=CLICK1
    }
    region panel at=100,100,200,200 layer=2 {
        item row at=0,0,200,16 off radio
    }
    listbox rows at=0,0,10,10 template=row slots=4 slot_height=16 up=rowsup
}
)";

}  // namespace

TEST(ScreenMaker, WritesEachLevelOfAFormInTheOrderThatTheLoadersNeed)
{
    const std::vector<sGuiFile> files = make(std::string(MENU));
    const std::string widgets = squeezed(file_named(files, "widgets/menu.dat").text);
    // The button's region block lies inside its own, and the region's name, layer, parent and area come first.
    EXPECT_THAT(widgets, HasSubstr("KR_Button (KR_Region (KR_Region_Name ( \"go\" )KR_Region_Parent ( \"menu\" )"
                                   "KR_Region_Area ( 10 20 100 30 )KR_Region_Cursor ( \"arrow\" )"));
    EXPECT_THAT(widgets, HasSubstr("KR_Mouse_LUp ( object: \"menu\" method: \"CB_SCREEN_SHOW\" argument: 2 "
                                   "sound: \"CLICK1\" ))KR_Button_Group ( \"choice\" ))"));
    EXPECT_THAT(widgets, HasSubstr("KR_Region_Name ( \"panel\" )KR_Region_Layer ( 2 )KR_Region_Parent ( \"menu\" )"));
    EXPECT_THAT(widgets, HasSubstr("KR_LBoxItem (KR_State3 (KR_OnOff (KR_Button (KR_Region (KR_Region_Name ( \"row\" )"
                                   "KR_Region_Parent ( \"panel\" )"));
    EXPECT_THAT(widgets, HasSubstr("KR_Listbox_Node ( \"row\" )KR_Listbox_Slots ( 4 )"));
    // Slot 1 is the lowest free one, and the file counts from 1.
    EXPECT_THAT(widgets, HasSubstr("KR_Region_Font ( 1 )KR_Region_Text ( 2 )"));

    const std::string screens = squeezed(file_named(files, "screens.dat").text);
    EXPECT_THAT(screens, HasSubstr("KR_WorldFile (KR_Maingui (KR_Region (KR_Region_Name ( \"menu\" )"
                                   "KR_Region_Parent ( \"nil\" )KR_Region_Area ( 0 0 640 480 )"
                                   "KR_Region_Cursor ( \"arrow\" )KR_Region_Surf ( \"back\" ))KR_Widget ( \"menu\" )"));
    EXPECT_THAT(squeezed(file_named(files, "bitmaps.dat").text),
                HasSubstr("KR_Graphic_Name ( \"face\" )KR_Graphic_File ( \"face2\" )KR_Graphic_Subpath ( \"pics\" )"));
    EXPECT_THAT(squeezed(file_named(files, "cursors.dat").text), HasSubstr("KR_Hotspot ( 1 2 )"));
}

TEST(ScreenMaker, FillsEveryStringSlotOnce)
{
    const std::string strings = file_named(make(std::string(MENU)), "gui_strs.dat").text;
    EXPECT_EQ(std::count(strings.begin(), strings.end(), '\n'), GUI_STRING_SLOTS);
    EXPECT_THAT(strings, HasSubstr("0 \"FIRST\"\n1 \"TITLE\"\n2 \"\"\n3 \"THIRD\"\n"));
    EXPECT_THAT(strings, HasSubstr("\n437 \"\"\n"));
}

TEST(ScreenMaker, RefusesWhatTheLoadersCannotRead)
{
    const std::pair<const char*, const char*> cases[] = {
        {"screen a widgets=a surf=back { button b at=0,0,1,1 group=later\ngroup later }",
         "later is not yet loaded here"},
        {"screen a widgets=a surf=back { region r at=0,0,1,1; region r at=0,0,1,1 }", "another object is named r"},
        {"screen a widgets=a surf=back { item t at=0,0,1,1\nlistbox l at=0,0,1,1 template=t slots=1 slot_height=1\n"
         "listbox m at=0,0,1,1 template=t slots=1 slot_height=1 }",
         "each list names a template of its own"},
        {"screen a widgets=a surf=back at=0,0,320,240", "a picture over the whole layout"},
        {"screen a widgets=a { }", "a picture over the whole layout"},
        {"screen a widgets=a surf=back { region r at=0,0,10,10 text_area=5,0,10,10 }", "inside the region"},
        {"strings { string 5 \"x\"; string 5 \"y\" }", "slot 5 holds a text already"},
        {"screen a widgets=a surf=back { region r at=0,0,1,1 }\nscreen b widgets=b surf=back { region s cursor=r }",
         "another screen's widgets"},
        {"screen a widgets=a surf=back { region r { on LUp object=a method=CB_FLY } }", "CB_FLY is no GUI callback"},
        {"screen a widgets=a surf=back { region r text=nothing }", "no GUI string is nothing"},
        {"screen a widgets=a surf=back { region r font=7 }", "the font table has no entry 7"},
        {"screen a widgets=a surf=back form=Gui", "Gui is no screen's form"},
        {"bitmap toolongname", "longer than 8 characters"},
        {"screen a widgets=a surf=back debrief=nowhere { region fly { on LUp object=a method=CB_FLY_MISSION } }",
         "nowhere is not yet loaded here"},
        {"screen a widgets=a surf=back debrief=a { region go { on LUp object=a method=CB_SCREEN_SHOW } }",
         "only a screen that starts flights"},
    };
    for (const auto& [recipe, reason] : cases) {
        try {
            make(recipe);
            ADD_FAILURE() << recipe;
        } catch (const RecipeError& error) {
            EXPECT_THAT(error.what(), HasSubstr(reason)) << recipe;
        }
    }
}

TEST(ScreenMaker, RefusesSoundsOutOfTheirOrder)
{
    write_user_file("t.screens", "sounds { sound SCREEN_CHANGE a.wav }");
    EXPECT_THROW(screens_files(recipe_read("t.screens", "").statements), RecipeError);
}
