// The rules of the helicopter order dialogs: the lists of deployments and pick-ups, and what OK takes from the engage,
// wait, patrol and landing dialogs.
#include <gtest/gtest.h>

#include "editor/Rules/Lists.h"
#include "editor/Rules/Orders.h"

namespace {

const auto EXISTS = [](std::string_view name) { return name != "Ghost"; };
const auto ANSWER_NO = [](std::string_view) { return false; };

TEST(DeployOrder, AddChecksItsFieldsItsListAndTheWorld)
{
    std::vector<sDeployInfo> list;
    EXPECT_EQ(deploy_add(list, "Squad1", "10", "20.5", EXISTS), ListEdit::Done);
    EXPECT_EQ(deploy_add(list, "Squad1", "11", "21", EXISTS), ListEdit::AlreadyListed);
    EXPECT_EQ(deploy_add(list, "Ghost", "1", "2", ANSWER_NO), ListEdit::Declined);
    EXPECT_EQ(deploy_add(list, "Ghost", "1", "2", [](std::string_view) { return true; }), ListEdit::Done);
    for (const char* bad : {"1,5", "12m", ""})
        EXPECT_EQ(deploy_add(list, "Squad2", bad, "2", EXISTS), ListEdit::Ignored) << bad;
    EXPECT_EQ(deploy_add(list, "", "1", "2", EXISTS), ListEdit::Ignored);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(deploy_line(list[0]), "Squad1   10.0   20.5");
    EXPECT_EQ(already_listed_text("Squad1"), "Object <Squad1> already on list");
}

TEST(DeployOrder, UpdateMayKeepItsOwnNameButNotTakeAnother)
{
    std::vector<sDeployInfo> list;
    deploy_add(list, "A", "1", "1", EXISTS);
    deploy_add(list, "B", "2", "2", EXISTS);
    int asked = 0;
    const auto counting = [&](std::string_view) { return ++asked, false; };
    EXPECT_EQ(deploy_update(list, 0, "A", "5", "6", counting), ListEdit::Done);
    EXPECT_EQ(asked, 0);  // unchanged name: the world is not asked
    EXPECT_EQ(list[0].position.x, 5.0f);
    EXPECT_EQ(deploy_update(list, 0, "B", "5", "6", EXISTS), ListEdit::AlreadyListed);
    EXPECT_EQ(deploy_update(list, 0, "C", "7", "8", counting), ListEdit::Declined);
    EXPECT_EQ(list[0].name.view(), "A");
    EXPECT_EQ(deploy_update(list, std::nullopt, "C", "7", "8", EXISTS), ListEdit::Ignored);
}

TEST(PickupOrder, NamesAreCutToWhatAnEntryHolds)
{
    std::vector<EditorName> list;
    EXPECT_EQ(pickup_add(list, "a_squad_with_a_very_long_name", EXISTS), ListEdit::Done);
    EXPECT_EQ(list[0].view(), "a_squad_with_a_very_long");
    EXPECT_EQ(pickup_add(list, "a_squad_with_a_very_long_other", EXISTS), ListEdit::AlreadyListed);
    EXPECT_EQ(pickup_update(list, 0, "Ghost", ANSWER_NO), ListEdit::Declined);
    EXPECT_EQ(pickup_update(list, 0, "Team", EXISTS), ListEdit::Done);
    EXPECT_EQ(list[0].view(), "Team");
}

TEST(WaitOrder, OkTakesTheTimeOrTheObjectByItsKind)
{
    sWaitInfo wait{};
    wait.name = "Tower";
    EXPECT_EQ(WAIT_KIND_LABELS[0], "Wait Fixed Time");
    EXPECT_EQ(wait_accept(wait, 0, "30", "Tower", "5", EXISTS), WaitRefusal::None);
    EXPECT_EQ(wait.name.view(), NO_OBJECT_NAME);
    EXPECT_EQ(wait.time, 30.0f);

    EXPECT_EQ(wait_accept(wait, 2, "40", "", "5", EXISTS), WaitRefusal::InvalidName);
    EXPECT_EQ(wait_accept(wait, 2, "40", "NO_OBJECT", "5", EXISTS), WaitRefusal::InvalidName);
    EXPECT_EQ(wait_accept(wait, 3, "40", "Ghost", "5", ANSWER_NO), WaitRefusal::Declined);
    EXPECT_EQ(wait_accept(wait, 3, "40", "Sarge2", "250", EXISTS), WaitRefusal::None);
    EXPECT_EQ(wait.name.view(), "Sarge2");
    EXPECT_EQ(wait.range, 250.0f);
    EXPECT_EQ(wait.time, 30.0f);  // a wait for an object keeps its time
    EXPECT_TRUE(wait_names_object(4));
    EXPECT_FALSE(wait_names_object(1));
}

TEST(Orders, EngagePatrolAndLandKeepWhatIsNotGiven)
{
    sEngageInfo engage{1, 500.0f};
    engage_accept(engage, std::nullopt, "600m");
    EXPECT_EQ(engage.type, 1u);
    EXPECT_EQ(engage.range, 500.0f);
    engage_accept(engage, 3, "650");
    EXPECT_EQ(engage.type, 3u);
    EXPECT_EQ(engage.range, 650.0f);

    sPatrolInfo patrol{};
    patrol.cycles = 4;
    patrol_accept(patrol, std::nullopt);
    EXPECT_EQ(patrol.cycles, 4u);
    patrol_accept(patrol, 0);
    EXPECT_EQ(patrol.cycles, 0u);
    patrol_accept(patrol, 19);
    EXPECT_EQ(patrol.cycles, 19u);
    sObjRefInfo a{}, b{};
    a.name = "A";
    b.name = "B";
    list_insert(patrol.points, std::nullopt, a);
    list_insert(patrol.points, 0, b);
    list_insert(patrol.points, 5, b);  // past the end: at the end
    ASSERT_EQ(patrol.points.size(), 3u);
    EXPECT_EQ(patrol.points[0].name.view(), "B");
    EXPECT_EQ(patrol.points[1].name.view(), "A");

    std::array<Vec3, LANDING_PLACES> places{};
    places[1] = {1.0f, 7.0f, 2.0f};
    std::array<sLandRow, LANDING_PLACES> rows{};
    rows[0] = {"10", "20x"};
    rows[1] = {"none", ""};
    land_accept(places, rows);
    EXPECT_EQ(places[0], (Vec3{10.0f, 0.0f, 20.0f}));
    EXPECT_EQ(places[1], (Vec3{1.0f, 7.0f, 2.0f}));
}

}  // namespace
