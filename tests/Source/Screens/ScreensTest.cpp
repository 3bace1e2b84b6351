// The screens' own rules: the combat missions' settings and texts, and the debriefing's list of objectives.
#include <gtest/gtest.h>

#include "Source/Core/GuiStrings.h"
#include "Source/Screens/CombatScreen.h"
#include "Source/Screens/Debrief.h"
#include "tests/Support/Gui.h"

namespace {

TEST(CombatSettings, TimeOfDayStepsWrapAroundMidnightAndShowAsHoursAndMinutes)
{
    struct Case {
        float time;
        i32 setting;
        const char* shown;
    };
    for (const Case& c : {Case{23.5f * 3600, 2, "00:00"}, Case{0, 3, "23:30"}, Case{5400.4f, -1, "01:30"},
                          Case{86399, -1, "23:59"}, Case{9 * 3600, 2, "09:30"}}) {
        sMissionSetEntry entry{.time_of_day = c.time};
        combat_change_setting(entry, c.setting);
        EXPECT_EQ(combat_time_text(entry.time_of_day), c.shown) << c.time << " " << c.setting;
        EXPECT_GE(entry.time_of_day, 0.0f);
        EXPECT_LT(entry.time_of_day, SECONDS_PER_DAY);
    }
}

TEST(CombatSettings, WeatherAndDifficultyCycleBothWays)
{
    sMissionSetEntry entry{};
    std::vector<MissionWeather> forwards;
    for (int i = 0; i < 3; ++i) {
        combat_change_setting(entry, 0);
        forwards.push_back(entry.weather);
    }
    EXPECT_EQ(forwards, (std::vector{MissionWeather::Rain, MissionWeather::Snow, MissionWeather::Clear}));
    combat_change_setting(entry, 1);
    EXPECT_EQ(entry.weather, MissionWeather::Snow);
    combat_change_setting(entry, 5);
    EXPECT_EQ(entry.difficulty, MissionDifficulty::Hard);
    combat_change_setting(entry, 4);
    EXPECT_EQ(entry.difficulty, MissionDifficulty::Easy);
    const sMissionSetEntry before = entry;
    combat_change_setting(entry, 6);
    EXPECT_EQ(entry.weather, before.weather);
    EXPECT_EQ(entry.time_of_day, before.time_of_day);
}

TEST(CombatSettings, ABestResultOutsideTheTableShowsNotFlown)
{
    EXPECT_EQ(combat_result_string(0), 295);
    EXPECT_EQ(combat_result_string(4), 226);
    EXPECT_EQ(combat_result_string(7), 294);
    EXPECT_EQ(combat_result_string(8), 295);
    EXPECT_EQ(combat_result_string(-1), 295);
    EXPECT_EQ(combat_result_string(100), 295);  // objective points, as an older score kept there
}

TEST(DebriefText, OnlyTheObjectivesNumberIsSubstitutedInItsHeading)
{
    EXPECT_EQ(debrief_number_heading("OBJECTIVE %d", 12), "OBJECTIVE 12");
    EXPECT_EQ(debrief_number_heading("%s %d %d %n", 3), "%s 3 %d %n");
    EXPECT_EQ(debrief_number_heading("100%", 1), "100%");
}

using DebriefObjectives = GuiTest;

TEST_F(DebriefObjectives, EachObjectiveHasItsNumberNameAndVerdictWithABlankLineBetween)
{
    ASSERT_TRUE(load_gui_strings());
    const sObjectivesStatus status{.states = {ObjectiveState::Achieved, ObjectiveState::Failed, ObjectiveState::Open},
                                   .descriptions = {"Hold the bridge", "", "Escort"}};
    EXPECT_EQ(debrief_objective_text(status), "OBJECTIVE 1\nHold the bridge\n[ ACHIEVED ]\n\n"
                                              "OBJECTIVE 2\n\n[ NOT ACHIEVED ]\n\n"
                                              "OBJECTIVE 3\nEscort\n[ NOT ACHIEVED ]\n");
    EXPECT_EQ(debrief_objective_text({}), "");
    free_gui_strings();
}

}  // namespace
