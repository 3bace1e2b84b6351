// The toggles: `OnOff`, a button that stays on or off (check boxes, radio buttons); `State3`, which adds a picture for
// the pointer over a toggle that is on; and `LBoxItem`, the item of a list.
#include "Source/Gui/Group.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Toggle.h"
#include "tests/Source/Gui/Widgets.h"

namespace {

using testing::ElementsAre;

constexpr GuiNotice PRESSED = GuiNotice::ButtonPressed, SET = GuiNotice::ToggleSet;

const std::string OK_EVENT = "KR_Mouse_LDn ( object: testscreen method: CB_ON_OK argument: 7 sound: nil )";

std::string toggle(std::string_view name, i32 y, std::string_view more = "", std::string_view button = "")
{
    return fmt::format("KR_OnOff ( KR_Button ( {} {} ) {} )", region_block(name, {10, y, 100, 20}, OK_EVENT), button,
                       more);
}

class Toggles : public WidgetTest {
protected:
    static sOnOff& toggle_named(std::string_view name) { return named<sOnOff>(name); }
};

TEST_F(Toggles, APressSetsTheToggleAndTellsTheScreenBeforeTheButtonDoes)
{
    show("KR_Button ( " + region_block("plain", {10, 10, 100, 20}, OK_EVENT) + " )" + toggle("check", 40)
         + toggle("radio", 70, "KR_OnOff_Radio ( )") + toggle("never", 100, "KR_OnOff_Always_Off ( )"));
    click(20, 15);
    EXPECT_THAT(notices, ElementsAre(sNotice{"plain", PRESSED}));

    for (const u32 state : {1u, 0u}) {
        notices.clear();
        click(20, 45);
        EXPECT_EQ(toggle_named("check").state, state);
        EXPECT_THAT(notices, ElementsAre(sNotice{"check", SET}, sNotice{"check", PRESSED}));
    }
    for (int round = 0; round < 2; ++round) {
        notices.clear();
        click(20, 75);
        EXPECT_EQ(toggle_named("radio").state, 1u) << "a second press leaves a radio button on";
        EXPECT_THAT(notices, ElementsAre(sNotice{"radio", SET}, sNotice{"radio", PRESSED}));
    }
    notices.clear();
    click(20, 105);
    EXPECT_EQ(toggle_named("never").state, 0u);
    EXPECT_THAT(notices, ElementsAre(sNotice{"never", PRESSED}));
    EXPECT_EQ(oks, (std::vector<i32>{7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(Toggles, CodeThatSetsAToggleTellsTheScreenToo)
{
    show(toggle("radio", 70, "KR_OnOff_Radio ( )"));
    handle_send(find_region_handle("radio"), MSG_ONOFF_SET_STATE, 0);
    EXPECT_EQ(toggle_named("radio").state, 0u);
    EXPECT_THAT(notices, ElementsAre(sNotice{"radio", SET}));
}

TEST_F(Toggles, ARadioGroupKeepsOneOn)
{
    const std::string group = "KR_GUIGroup ( KR_Region_Name ( choice ) KR_OnOff_Radio ( ) )";
    show(group + toggle("first", 10, "KR_OnOff_Radio ( )", "KR_Button_Group ( choice )")
         + toggle("second", 40, "KR_OnOff_Radio ( )", "KR_Button_Group ( choice )"));
    click(20, 15);
    click(20, 45);
    EXPECT_EQ(toggle_named("first").state, 0u);
    EXPECT_EQ(toggle_named("second").state, 1u);
    EXPECT_EQ(std::count(notices.begin(), notices.end(), sNotice{"choice", GuiNotice::GroupSelected}), 2);
}

// The crew screens ask a radio group which of its buttons is on, by its place; any other group has none.
TEST_F(Toggles, ARadioGroupTellsThePlaceOfTheButtonThatIsOn)
{
    const std::string radio = "KR_GUIGroup ( KR_Region_Name ( choice ) KR_OnOff_Radio ( ) )";
    const std::string plain = "KR_GUIGroup ( KR_Region_Name ( several ) KR_Group_Max_On ( 2 ) )";
    show(radio + plain + toggle("first", 10, "KR_OnOff_Radio ( )", "KR_Button_Group ( choice )")
         + toggle("second", 40, "KR_OnOff_Radio ( )", "KR_Button_Group ( choice )")
         + toggle("third", 70, "", "KR_Button_Group ( several )"));
    const Handle choice = find_region_handle("choice");
    EXPECT_EQ(group_selected_index(choice), -1);
    click(20, 45);
    EXPECT_EQ(group_selected_index(choice), 1);
    click(20, 15);
    EXPECT_EQ(group_selected_index(choice), 0);
    click(20, 75);
    EXPECT_EQ(group_selected_index(find_region_handle("several")), -1);
    EXPECT_EQ(group_selected_index(find_region_handle("first")), -1);
}

TEST_F(Toggles, AnItemThatTheScreenDeletesOnItsNoticeFinishesItsPressQuietly)
{
    const std::string row = "KR_LBoxItem ( KR_State3 ( KR_OnOff ( KR_Button ( KR_Region ( KR_Region_Name ( row ) "
                            "KR_Region_Area ( 0 0 200 16 ) KR_Region_Off ( ) ) ) KR_OnOff_Radio ( ) ) ) )";
    show(row + "KR_Listbox ( " + region_block("list", {10, 10, 200, 64})
         + " KR_Listbox_Node ( row ) KR_Listbox_Slots ( 4 ) KR_Listbox_SlotHt ( 16 ) )");
    const Handle list = find_region_handle("list");
    for (int item = 0; item < 3; ++item)
        handle_send(list, MSG_LIST_ADD_ITEM, -1);
    handle_send(list, MSG_LIST_LAYOUT);
    on_notice = [&](Handle widget, GuiNotice notice) {
        if (widget == list && notice == GuiNotice::SelectionChanged)
            handle_send(list, MSG_LIST_CLEAR);
    };
    click(20, 30);
    EXPECT_THAT(notices, ElementsAre(sNotice{"list", GuiNotice::SelectionChanged}));
    EXPECT_EQ(listbox_item_count(*listbox_get(list)), 0);
    EXPECT_EQ(find_region_handle("row1"), 0u);
}

}  // namespace
