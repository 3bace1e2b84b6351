// The front end that the game ships: its resources and object files load without a report.
#include "Source/Core/Folders.h"
#include "Source/Core/GuiStrings.h"
#include "Source/Gui/Cursor.h"
#include "Source/Gui/Graphic.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/GuiSounds.h"
#include "Source/World/WorldDb.h"
#include "tests/Support/Gui.h"

namespace {

using ShippedGuiTest = GuiTest;

// The front end's resources and pictures as the game ships them load through the game's own loaders without a report,
// and every Bitmap finds and decodes its picture.
TEST_F(ShippedGuiTest, ResourcesAndPicturesLoadWithoutAReport)
{
    EXPECT_TRUE(load_gui_strings() && load_gui_sounds() && gui_fonts_load());
    sWorldDb* db = worlddb_create();
    ASSERT_TRUE(worlddb_load(*db, game_folders.gui + "bitmaps.dat"));
    size_t pictures = 0;
    for (const ObjectList* list : {&db->actives, &db->statics}) {
        for (const Handle handle : list->handles()) {
            sGuiBitmap* bitmap = bitmap_get(handle);
            ASSERT_NE(bitmap, nullptr);
            EXPECT_TRUE(bitmap_place(*bitmap, {0, 0})) << bitmap->name.view();
            handle_send(handle, MSG_BITMAP_UNLOAD);
            ++pictures;
        }
    }
    EXPECT_GE(pictures, 100u);
    EXPECT_EQ(new_errors(), 0u);
    worlddb_free(db);
    gui_free_fonts();
    gui_free_sounds();
    free_gui_strings();
}

// Start-up loads every object file, the icon sets and the widgets of the pop-up that it preloads, and the quit
// question shows, without a report. (A screen's own widgets load as the game enters it, once its form is in the game.)
TEST_F(ShippedGuiTest, StartUpLoadsEveryObjectFileWithoutAReport)
{
    ASSERT_TRUE(gui_init());
    size_t screens = 0;
    for (const ObjectList* list : {&gui_db->actives, &gui_db->statics}) {
        for (const Handle handle : list->handles())
            screens += handle_send(handle, MSG_IS_SCREEN) != 0;
    }
    EXPECT_GE(screens, 1u);
    handle_send(find_region_handle("quitpopup"), CB_POPUP_SHOW, 0);
    EXPECT_NE(find_region_handle("quityes"), 0u);
    EXPECT_NE(find_region_handle("naviback"), 0u);
    EXPECT_EQ(new_errors(), 0u);
}

bool overlap(const sRect& a, const sRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A pop-up opens with the pointer on its middle: no answer lies under the pointer's picture there, so that a stray
// click answers nothing.
TEST_F(ShippedGuiTest, NoAnswerOfAPopupLiesUnderThePointerThatItPlaces)
{
    ASSERT_TRUE(gui_init());
    const sCursor* pointer = obj_as<sCursor>(find_region_handle("arrow"), form_Cursor);
    ASSERT_NE(pointer, nullptr);
    const std::pair<const char*, std::array<const char*, 2>> POPUPS[] = {{"quitpopup", {"quityes", "quitno"}},
                                                                         {"leavedbrfdlg", {"leavesave", "leavego"}}};
    for (const auto& [popup, answers] : POPUPS) {
        handle_send(find_region_handle(popup), CB_POPUP_SHOW, 0);
        const sGuiPoint at = gui_get_mouse_pos();
        const sRect picture = {at.x - pointer->hotspot_x, at.y - pointer->hotspot_y, pointer->area.width,
                               pointer->area.height};
        const sRect& area = find_region(popup)->area;
        EXPECT_EQ(at.x, area.x + area.width / 2) << popup;
        EXPECT_EQ(at.y, area.y + area.height / 2) << popup;
        for (const char* answer : answers) {
            ASSERT_NE(find_region(answer), nullptr) << answer;
            EXPECT_FALSE(overlap(find_region(answer)->area, picture)) << answer;
        }
        handle_send(find_region_handle(popup), CB_POPUP_EXIT, 0);
    }
    EXPECT_EQ(new_errors(), 0u);
}

}  // namespace
