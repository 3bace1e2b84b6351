// `Listbox`: the scrolling list of the front end.
#include "Source/Gui/Cursor.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Toggle.h"
#include "tests/Source/Gui/Widgets.h"

namespace {

constexpr sRect LIST_AREA = {100, 100, 200, 64};  // four slots of 16
constexpr i32 SLOT = 16;

std::string row(bool radio)
{
    return fmt::format("KR_LBoxItem ( KR_State3 ( KR_OnOff ( KR_Button ( KR_Region ( KR_Region_Name ( row ) "
                       "KR_Region_Cursor ( pointer ) KR_Tooltip_Text ( 9 ) KR_Region_Area ( 0 0 200 16 ) "
                       "KR_Region_Off ( ) ) ) {} ) ) )",
                       radio ? "KR_OnOff_Radio ( )" : "");
}

std::string arrow(std::string_view name, sRect area, std::string_view step, std::string_view held)
{
    return fmt::format("KR_Button ( {} )",
                       region_block(name, area,
                                    fmt::format("KR_Mouse_LDn ( object: list method: {} argument: 0 sound: nil ) "
                                                "KR_Mouse_LHeld ( object: list method: {} argument: 0 sound: nil )",
                                                step, held)));
}

class Lists : public WidgetTest {
protected:
    // A list of four slots with its two arrows, and so many items.
    void show_list(i32 items, std::string_view more = "", bool radio = true)
    {
        show(row(radio) + "KR_Listbox ( " + region_block("list", LIST_AREA)
                 + fmt::format(" KR_Listbox_Node ( row ) KR_Listbox_Slots ( 4 ) KR_Listbox_SlotHt ( {} ) "
                               "KR_Up_Button ( up ) KR_Dn_Button ( down ) {} )",
                               SLOT, more)
                 + arrow("up", {400, 100, 32, 32}, "CB_LIST_UP", "CB_LIST_SCROLL_UP")
                 + arrow("down", {400, 300, 32, 32}, "CB_LIST_DN", "CB_LIST_SCROLL_DN"),
             "KR_Cursor ( KR_Region ( KR_Region_Name ( pointer ) ) KR_Hotspot ( 1 1 ) )");
        fill(items);
    }

    void fill(i32 items)
    {
        handle_send(list_handle(), MSG_LIST_CLEAR);
        for (i32 item = 0; item < items; ++item)
            handle_send(list_handle(), MSG_LIST_ADD_ITEM, item == 1 ? 0 : -1);
        handle_send(list_handle(), MSG_WIDGET_INIT);
    }

    static Handle list_handle() { return find_region_handle("list"); }
    static sListbox& list() { return named<sListbox>("list"); }

    // The items shown, by their slots.
    static std::vector<std::string> shown()
    {
        std::vector<std::string> names;
        for (const Handle item : listbox_items(list())) {
            const sRegion& region = *obj_get<sRegion>(item);
            if (region.is_shown())
                names.push_back(fmt::format("{}@{}", region.name.view(), (region.area.y - LIST_AREA.y) / SLOT));
        }
        return names;
    }
};

TEST_F(Lists, ItemsCopyTheTemplateInTheOrderAddedAndClearingNumbersThemAgain)
{
    show_list(3);
    const std::vector<Handle> items = listbox_items(list());
    ASSERT_EQ(items.size(), 3u);
    for (size_t index = 0; index < items.size(); ++index) {
        const sOnOff& item = *onoff_get(items[index]);
        EXPECT_EQ(name_of(item.handle), fmt::format("row{}", index));
        EXPECT_EQ(item.form, form_LBoxItem);
        EXPECT_EQ(item.cursor, find_region_handle("pointer")) << "the pointer stays the template's";
        EXPECT_EQ(item.tooltip, -1);
        EXPECT_EQ(item.parent, list_handle());
        EXPECT_TRUE(item.radio);
    }
    fill(1);
    EXPECT_EQ(name_of(listbox_get_item_data(list_handle(), 0)), "row0");
    EXPECT_EQ(find_region_handle("row2"), 0u);
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(Lists, ScrollingStopsAtTheEndsAndGreysTheArrows)
{
    show_list(10);
    EXPECT_EQ(shown(), (std::vector<std::string>{"row0@0", "row1@1", "row2@2", "row3@3"}));
    EXPECT_TRUE(disabled("up"));
    EXPECT_FALSE(disabled("down"));
    for (int press = 0; press < 8; ++press)
        click(410, 310);
    EXPECT_EQ(list().offset, 6);
    EXPECT_EQ(shown(), (std::vector<std::string>{"row6@0", "row7@1", "row8@2", "row9@3"}));
    EXPECT_TRUE(disabled("down"));
    EXPECT_FALSE(disabled("up"));
    handle_send(list_handle(), CB_LIST_UP, 0);
    EXPECT_FALSE(disabled("down"));
    handle_send(list_handle(), MSG_LIST_SCROLL_TO, listbox_get_item_data(list_handle(), 9), 0);
    EXPECT_EQ(list().offset, 6);
    handle_send(list_handle(), MSG_LIST_SCROLL_TO, listbox_get_item_data(list_handle(), 2), 1);
    EXPECT_EQ(list().offset, 2);

    fill(0);
    handle_send(list_handle(), CB_LIST_DN, 0);
    handle_send(list_handle(), CB_LIST_UP, 0);
    EXPECT_EQ(list().offset, 0);
    EXPECT_TRUE(disabled("up") && disabled("down"));
    EXPECT_EQ(listbox_get_selected_data(list_handle()), 0u);
}

TEST_F(Lists, ALoopingListWrapsRound)
{
    show_list(6, "KR_Listbox_Loop ( )");
    EXPECT_TRUE(disabled("up"));
    handle_send(list_handle(), CB_LIST_DN, 0);
    EXPECT_FALSE(disabled("up"));
    handle_send(list_handle(), CB_LIST_UP, 0);
    handle_send(list_handle(), CB_LIST_UP, 0);
    EXPECT_EQ(list().offset, 5);
    EXPECT_EQ(shown(), (std::vector<std::string>{"row0@1", "row1@2", "row2@3", "row5@0"}));
    handle_send(list_handle(), CB_LIST_DN, 0);
    EXPECT_EQ(list().offset, 0);
    EXPECT_FALSE(disabled("up") || disabled("down"));

    fill(3);  // fewer items than slots: the first stands again in the last slot
    EXPECT_EQ(shown(), (std::vector<std::string>{"row0@3", "row1@1", "row2@2"}));
}

// Steps between the first and the third second of a hold.
TEST_F(Lists, AHeldArrowScrollsAtTheSameRateAtAnyFrameRate)
{
    show_list(100);
    for (const float rate : {200.0f, 60.0f, 24.0f, 3.0f}) {
        fill(100);
        point(410, 310);
        press();
        i32 at_one_second = -1;
        for (float time = 0.0f; time < 3.0f; time += 1.0f / rate) {
            gui_frame(1.0f / rate);
            if (time >= 1.0f && at_one_second < 0)
                at_one_second = list().offset;
        }
        release();
        gui_frame();
        EXPECT_NEAR(list().offset - at_one_second, 8, 1) << rate << " frames a second";
    }
}

TEST_F(Lists, TheLimitCountsTheItemsThatAreOn)
{
    show_list(4, "KR_Listbox_Max ( 2 )", false);
    const auto item = [&](i32 index) { return listbox_get_item_data(list_handle(), index); };
    const auto set = [&](i32 index, i32 state) { handle_send(item(index), MSG_ONOFF_SET_STATE, state); };
    set(0, 1);
    set(1, 1);
    set(1, 1);
    notices.clear();
    set(2, 1);
    EXPECT_EQ(onoff_get(item(2))->state, 0u);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(list().on_count, 2);

    handle_send(list_handle(), MSG_LIST_REMOVE_ITEM, 0);
    EXPECT_EQ(list().on_count, 1) << "an item that goes while it is on no longer counts";
    set(1, 1);
    EXPECT_EQ(onoff_get(item(1))->state, 1u);
    set(0, 0);
    set(0, 0);
    EXPECT_EQ(list().on_count, 1);
}

TEST_F(Lists, TheSelectionStaysWithItsItemWhenAnotherGoes)
{
    show_list(5);
    click(110, 100 + 3 * SLOT + 4);
    const Handle chosen = listbox_get_item_data(list_handle(), 3);
    ASSERT_EQ(listbox_get_selected_data(list_handle()), chosen);
    EXPECT_EQ(notices.front(), (sNotice{"list", GuiNotice::SelectionChanged}));

    handle_send(list_handle(), MSG_LIST_REMOVE_ITEM, 1);
    EXPECT_EQ(listbox_get_selected_data(list_handle()), chosen);
    handle_send(list_handle(), MSG_LIST_REMOVE_ITEM, 2);
    EXPECT_EQ(listbox_get_selected_data(list_handle()), 0u);
    EXPECT_EQ(listbox_get_item_data(list_handle(), 7), 0u);
    EXPECT_EQ(new_errors(), 1u) << "an index past the end is reported";
}

}  // namespace
