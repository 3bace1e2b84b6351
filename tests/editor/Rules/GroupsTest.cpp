// The rules of the group dialogs: a squad's appearance, order limits, type and orders' labels, and the helicopter
// groups' list, whose edits are made on copies that only OK commits.
#include <gtest/gtest.h>

#include "editor/Rules/Groups.h"

namespace {

sObjRefInfo unit(const char* name, u32 handle)
{
    sObjRefInfo info{};
    info.name = name;
    info.value = handle;
    return info;
}

sHeligroupInfo group(const char* name, std::vector<sObjRefInfo> members = {})
{
    sHeligroupInfo info{};
    info.name = name;
    info.members = std::move(members);
    return info;
}

TEST(GroupAppearance, ThePercentageStaysWithinTenToAHundred)
{
    u32 appearance = SQUAD_NEW_APPEARANCE;
    EXPECT_EQ(appearance_percent(appearance), 100u);
    EXPECT_EQ(appearance_more(appearance), appearance);
    EXPECT_FALSE(appearance_choice_enabled(appearance));
    appearance = appearance_less(appearance);
    EXPECT_EQ(appearance_percent(appearance), 90u);
    EXPECT_TRUE(appearance_choice_enabled(appearance));
    for (int step = 0; step < 12; ++step)
        appearance = appearance_less(appearance);
    EXPECT_EQ(appearance_percent(appearance), 10u);
    appearance = appearance_by_unit(appearance | 0xc00);
    EXPECT_EQ(appearance, 10u | APPEARANCE_BY_UNIT);
    EXPECT_EQ(appearance_by_group(appearance), 10u | APPEARANCE_BY_GROUP);
}

TEST(GroupOrders, TypesTriggersAndLimits)
{
    EXPECT_EQ(GROUP_ORDER_TYPES[*group_order_type(6)].label, "March");
    EXPECT_EQ(group_order_type(1), std::nullopt);
    EXPECT_EQ(trigger_value_label(2), "");
    EXPECT_EQ(trigger_value_label(3), "Survivors");
    sSquadContingency contingency{};
    contingency.order.name = "regroup";
    for (const auto& [trigger, line] : {std::pair{0u, "regroup ()"}, std::pair{5u, "regroup (Continue)"},
                                        std::pair{6u, "regroup ()"}, std::pair{11u, "regroup ()"}}) {
        contingency.trigger = static_cast<SquadTrigger>(trigger);
        EXPECT_EQ(contingency_line(contingency), line) << trigger;
    }
    sSquadOrder order{};
    order.name = "go";
    order.type = SquadOrderType::March;
    EXPECT_EQ(group_order_line(order), "go (March)");
    order.type = static_cast<SquadOrderType>(1);
    EXPECT_EQ(group_order_line(order), std::nullopt);
    EXPECT_TRUE(group_order_room(24));
    EXPECT_FALSE(group_order_room(25));
    EXPECT_FALSE(contingency_order_room(15));
    EXPECT_EQ(group_type_name(0), "NONE");
    EXPECT_EQ(group_type_name(5), "FRIENDLY_SPECIAL_FORCES");
    EXPECT_EQ(group_type_name(21), "FRIENDLY_ALPINE_INF");
    EXPECT_EQ(group_type_name(22), "ENEMY_INFANTRY");
    EXPECT_EQ(group_type_name(42), "ENEMY_ALPINE_INF");
    EXPECT_EQ(group_type_accept(7, std::nullopt), 7u);
    EXPECT_EQ(group_type_accept(7, 22), 22u);
}

TEST(HeliGroups, MovingUnitsPutsEachAtTheFrontInSelectionOrder)
{
    std::vector<sObjRefInfo> available = {unit("A", 1), unit("B", 2), unit("C", 3)}, members;
    move_selected_to_front(available, members, {2, 0});
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].value, 1u);
    EXPECT_EQ(members[1].value, 3u);
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(available[0].value, 2u);
}

TEST(HeliGroups, ACancelledAddOrEditChangesNothing)
{
    std::vector<sHeligroupInfo> groups = {group("Group0"), group("Group2")};
    std::vector<sObjRefInfo> available = {unit("Heli1", 11), unit("Heli2", 12)};
    const sHeliGroupsEdit list{groups, available};
    const auto take_all_then_cancel = [](sHeligroupInfo& edited, std::vector<sObjRefInfo>& free) {
        move_selected_to_front(free, edited.members, {0, 1});
        return false;
    };
    EXPECT_FALSE(heligroups_add(list, sHeligroupInfo{}, take_all_then_cancel));
    EXPECT_FALSE(heligroups_edit(list, 0, take_all_then_cancel));
    EXPECT_EQ(groups.size(), 2u);
    EXPECT_EQ(available.size(), 2u);
    EXPECT_TRUE(groups[0].members.empty());
    EXPECT_EQ(groups[0].edit, HeligroupEdit::Untouched);
}

TEST(HeliGroups, OkCommitsTheGroupAndTheFreeHelicoptersAndMarksWhatChanged)
{
    std::vector<sHeligroupInfo> groups = {group("Group0"), group("Group2")};
    std::vector<sObjRefInfo> available = {unit("Heli1", 11), unit("Heli2", 12)};
    const sHeliGroupsEdit list{groups, available};
    std::string named;
    EXPECT_TRUE(heligroups_add(list, sHeligroupInfo{}, [&](sHeligroupInfo& edited, std::vector<sObjRefInfo>& free) {
        named = edited.name.view();
        move_selected_to_front(free, edited.members, {0});
        return true;
    }));
    EXPECT_EQ(named, "Group1");
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[2].edit, HeligroupEdit::Added);
    ASSERT_EQ(available.size(), 1u);

    EXPECT_TRUE(heligroups_edit(list, 0, [](sHeligroupInfo& edited, std::vector<sObjRefInfo>& free) {
        move_selected_to_front(free, edited.members, {0});
        return true;
    }));
    EXPECT_EQ(groups[0].edit, HeligroupEdit::Edited);
    EXPECT_EQ(groups[0].members.size(), 1u);
    EXPECT_TRUE(available.empty());
    EXPECT_EQ(groups[1].edit, HeligroupEdit::Untouched);
    EXPECT_TRUE(heligroups_edit(list, 1, [](sHeligroupInfo&, std::vector<sObjRefInfo>&) { return true; }));
    EXPECT_EQ(groups[1].edit, HeligroupEdit::Untouched) << "OK on a group left as it was";

    heligroups_remove(list, 0);
    EXPECT_EQ(groups[0].edit, HeligroupEdit::Removed);
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(available.back().value, 12u);
    EXPECT_EQ(heligroups_shown(groups), (std::vector<size_t>{1, 2}));
    EXPECT_EQ(heligroup_new_name(groups), "Group3");  // a removed group keeps its name
}

}  // namespace
