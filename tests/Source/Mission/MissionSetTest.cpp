// Mission sets: the lists of missions that a screen offers, one token file each in the GUI folder
// (docs/formats/mission-sets.md).
#include "Source/Campaign/CombatMissions.h"
#include "Source/Screens/Network/NetScreens.h"
#include "Source/Tutorial/TrainingScreen.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Tokens.h"

namespace {

class MissionSets : public HeapTest {
protected:
    ~MissionSets() override { combat_missions = {}; }
};

TEST_F(MissionSets, TheShippedSetsReadAndInstantActionHasTwoMissionsInEachArea)
{
    for (const std::string_view name : {"iab_miss.dat", "iat_miss.dat"}) {
        const MissionSet set = mission_set_read(name, false);
        EXPECT_GE(set.size(), 2u) << name;
        EXPECT_TRUE(std::ranges::all_of(set, [](const auto& entry) { return entry->done; }));
    }
    const MissionSet taj = mission_set_read("taj_miss.dat", true);
    ASSERT_EQ(taj.size(), 3u);
    const sMissionSetEntry& first = *taj[0];
    EXPECT_EQ(first.mission_file, "taj_c01.mis");
    EXPECT_EQ(first.world_file, "world.w");
    EXPECT_EQ(first.terrain, "FULL_AREA");
    EXPECT_EQ(first.area, 2);
    EXPECT_FLOAT_EQ(first.time_of_day, 30600.0f);
    EXPECT_TRUE(first.done);
    EXPECT_FALSE(taj[1]->done);
    EXPECT_EQ(taj[2]->weather, MissionWeather::Rain);
    EXPECT_EQ(taj[2]->difficulty, MissionDifficulty::Hard);
    EXPECT_EQ(test_reports(), 0u);
}

// The lists stand among texts in capitals: a name in mixed case would stand out.
TEST_F(MissionSets, EveryShippedListNamesItsMissionsInCapitals)
{
    const auto in_capitals = [](std::string_view name) {
        return !name.empty() && std::ranges::none_of(name, [](char c) { return c >= 'a' && c <= 'z'; });
    };
    std::vector<std::string> names;
    const auto take = [&](std::span<const std::string_view> files, bool with_done) {
        for (const std::string_view file : files) {
            for (const auto& entry : mission_set_read(file, with_done))
                names.push_back(entry->display_name);
        }
    };
    take(COMBAT_SET_FILES, true);
    take(INSTANT_SET_FILES, false);
    take(std::array{NETCAMP_MISSION_LIST}, false);
    for (const sTrainingMission& lesson : training_missions_read())
        names.push_back(lesson.title);
    EXPECT_GE(names.size(), 18u);
    for (const std::string& name : names)
        EXPECT_TRUE(in_capitals(name)) << name;
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(MissionSets, MarkingDoneIsSavedAndReadBack)
{
    EXPECT_TRUE(combat_missions_mark_done("TAJ_C02.MIS", CombatArea::Taj));
    ASSERT_TRUE(combat_missions_save(CombatArea::Taj));
    const MissionSet again = mission_set_read("taj_miss.dat", true);
    ASSERT_EQ(again.size(), 3u);
    EXPECT_TRUE(again[1]->done);
    EXPECT_EQ(again[2]->display_name, "ZARDOLU RIDGE");
    EXPECT_EQ(again[2]->world_file, "env_rain.w");
    EXPECT_FALSE(combat_missions_mark_done("taj_c01.mis", CombatArea::None));
}

TEST_F(MissionSets, ASetThatWasNeverReadIsNeverWritten)
{
    const std::string bel = stoken_wrap_text(R"(KR_Mission ( "Only" bel_c01 1 "Bel" 0 1 world CLEAR EASY 0 1 ))", 1, 1);
    write_user_file("gui/eng/bel_miss.dat", bel);
    write_user_file("gui/eng/taj_miss.dat", "not a token file");
    EXPECT_TRUE(combat_missions_mark_done("bel_c01.mis", CombatArea::Bel));
    EXPECT_FALSE(combat_missions_save(CombatArea::Taj));
    EXPECT_EQ(read_user_file("gui/eng/taj_miss.dat"), "not a token file");
    EXPECT_TRUE(combat_missions_save(CombatArea::Bel));
    EXPECT_EQ(test_reports(), 2u);  // the broken set, when it is read and when it is saved
    combat_missions_load();         // a screen that shows the sets, entered again
    EXPECT_EQ(test_reports(), 2u) << "a broken set is read and reported once";
    EXPECT_FALSE(combat_missions_save(CombatArea::Taj));
}

// A missing list is one that cannot be opened; one that is there but no token file is damaged, and said to be.
TEST_F(MissionSets, AListThatIsThereButNoTokenFileIsReportedAsDamagedNotMissing)
{
    write_user_file("gui/eng/taj_miss.dat", "not a token file");
    const struct {
        std::string_view name, report;
    } cases[] = {
        {"taj_miss.dat", "The mission list gui\\eng\\taj_miss.dat is damaged: it is not a token file"},
        {"no_miss.dat", "Unable to open file gui\\eng\\no_miss.dat"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(mission_set_read(c.name, true).empty());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.report), std::string::npos) << said;
    }
}

TEST_F(MissionSets, TheRowsOfDoneMissionsPickTheirEntries)
{
    MissionSet& taj = combat_missions.lists[1];
    for (const bool done : {false, true, true}) {
        taj.push_back(std::make_unique<sMissionSetEntry>());
        taj.back()->done = done;
    }
    combat_missions.area = CombatArea::Taj;
    for (const auto& [row, index] : {std::pair{0, 1}, {1, 2}, {2, -1}, {3, -1}, {-1, -1}}) {
        combat_missions_select_done_row(row);
        EXPECT_EQ(combat_missions.selected, index) << row;
    }
}

}  // namespace
