// The score and the mission's objectives, criteria and ends.
#include "Source/Core/GameState.h"
#include "Source/Core/GuiStrings.h"
#include "Source/Mission/CombatRecord.h"
#include "Source/Mission/Objectives.h"
#include "Source/Object/Gunnery/UnitClasses.h"
#include "Source/View/MessageLine.h"
#include "Source/World/WorldSymbols.h"
#include "tests/Support/Reports.h"
#include "tests/Support/World.h"

namespace {

using testing::ElementsAre;

// A score file's opening: the count, the four levels and the experience threshold.
std::string score_head(int count, std::array<int, 4> thresholds = {-100, 0, 100, 200})
{
    return fmt::format(R"("NUM OBJECTIVES" {} "Disaster Score" {} 1 "Failure Score" {} 2 "Success Score" {} 3
                          "Victory Score" {} 4 "Experience Threshold" 50 )",
                       count, thresholds[0], thresholds[1], thresholds[2], thresholds[3]);
}

// One objective: a description, then each side's type, operands, end text, score and criterion (0 for none).
std::string objective(std::string_view success, std::string_view fail, int success_criterion = 1,
                      int fail_criterion = 1, int score = 100)
{
    const auto side = [&](std::string_view label, std::string_view kind, int criterion) {
        const std::string end = criterion ? fmt::format(R"("Mission {} End Criteria" {})", label, criterion) : "";
        return fmt::format(R"("{} Objective type:" {} "End string:" "{} end" "Score" {} {} )", label, kind, label,
                           label == "Succ" ? score : -score, end);
    };
    return R"("DESCRIPTION" "an objective" )" + side("Succ", success, success_criterion)
           + side("Fail", fail, fail_criterion);
}

class Score : public WorldTest {
protected:
    Score() { message_line_init(); }
    ~Score() override
    {
        mission_score_free();
        message_line_tidyup();
        worlddb_clear(*world_db);
    }

    static void read_score(const std::string& text)
    {
        write_user_file("test.sco", stoken_wrap_text(text));
        score_file_read("test.sco");
    }

    // Tanks of the enemy, worth 100 each, and a friendly lorry worth 20.
    static void load_units(std::initializer_list<std::string_view> tanks)
    {
        std::string blocks = unit("lorry", "LORRY", "FRIENDLY");
        for (const std::string_view name : tanks)
            blocks += unit(name, "BATTLE_TANK", "ENEMY");
        ASSERT_TRUE(load_world(blocks));
    }

    static std::string unit(std::string_view name, std::string_view type, std::string_view side)
    {
        return fmt::format("KR_Mobile ( KR_World ( KR_ObjName ( {} ) KR_Common ( KR_Common_Category ( {} ) KR_Side ( "
                           "{} ) ) ) )",
                           name, type, side);
    }

    static std::vector<ObjectiveState> states() { return objectives_status_text(false).states; }
};

TEST_F(Score, KillsCountOnceAndSetTheCombatScore)
{
    load_units({"t1", "t2"});
    read_score(score_head(0));
    score_object_destroyed(named("t1").handle, 0);
    score_object_destroyed(named("t1").handle, 0);
    EXPECT_EQ(combat_score_get(), 100) << "a second report of one object changes nothing";
    EXPECT_TRUE(dead_list_contains(named("t1").handle));
    EXPECT_FALSE(dead_list_contains(named("t2").handle));

    score_object_destroyed(named("lorry").handle, 0);
    EXPECT_EQ(combat_score_get(), 80) << "a friendly loss is taken off";
    EXPECT_EQ(mission_score.kills[1][static_cast<size_t>(UnitClass::Tank)], 1);
    EXPECT_EQ(mission_score.kills[0][static_cast<size_t>(UnitClass::Soft)], 1);

    dead_list_remove(named("t1").handle);
    score_object_destroyed(named("t1").handle, 0);
    EXPECT_EQ(combat_score_get(), 180) << "what has come back to life counts again";
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(Score, DestroyingTheTargetWinsTheMission)
{
    load_units({"t1", "t2"});
    read_score(score_head(1) + objective("\"Destroy Unit\" t2", "\"Destroy Unit\" lorry"));
    ASSERT_EQ(test_reports(), 0u);
    EXPECT_TRUE(named("t2").objective_target && named("lorry").objective_target);
    EXPECT_FALSE(named("t1").objective_target);

    score_object_destroyed(named("t1").handle, 0);
    mission_end_check();
    EXPECT_EQ(mission_score.status, MissionStatus::Running);
    score_object_destroyed(named("t2").handle, 0);
    mission_end_check();
    EXPECT_EQ(mission_score.status, MissionStatus::Succeeded);
    EXPECT_EQ(message_line_text(), "MISSION ACCOMPLISHED: SUCC END");
    EXPECT_EQ(objectives_status_text(false).results[0], "SUCC END");

    score_object_destroyed(named("lorry").handle, 0);
    mission_end_check();
    EXPECT_EQ(mission_score.status, MissionStatus::Succeeded) << "the status leaves Running once";
    EXPECT_THAT(states(), ElementsAre(ObjectiveState::Achieved));
}

TEST_F(Score, LosingTheGuardedUnitFailsTheMission)
{
    load_units({"t1"});
    read_score(score_head(1) + objective("\"No Condition\"", "\"Destroy Unit\" lorry"));
    score_object_destroyed(named("lorry").handle, 0);
    mission_end_check();
    EXPECT_EQ(mission_score.status, MissionStatus::Failed);
    EXPECT_EQ(message_line_text(), "MISSION FAILED: FAIL END");
    EXPECT_EQ(mission_rating_get().objective_score, -100);
}

TEST_F(Score, ACriterionEndsTheMissionWhenAllItsObjectivesHaveReachedIt)
{
    load_units({"t1", "t2", "t3"});
    read_score(score_head(3) + objective("\"Destroy Unit\" t1", "\"No Condition\"", 1, 0)
               + objective("\"Destroy Unit\" t2", "\"No Condition\"", 1, 0)
               + objective("\"Kill Total\" 250", "\"No Condition\"", 2, 0));
    score_object_destroyed(named("t1").handle, 0);
    mission_end_check();
    EXPECT_EQ(mission_score.status, MissionStatus::Running) << "one of the two";
    score_object_destroyed(named("t3").handle, 0);
    mission_end_check();
    EXPECT_EQ(mission_score.status, MissionStatus::Running) << "a combat score of 200 is short of 250";
    score_object_destroyed(named("t2").handle, 0);
    mission_end_check();
    EXPECT_EQ(mission_score.status, MissionStatus::Succeeded);
    EXPECT_THAT(states(), ElementsAre(ObjectiveState::Achieved, ObjectiveState::Achieved, ObjectiveState::Achieved));
    EXPECT_EQ(mission_rating_get().objective_score, 300);
}

// In a campaign each criterion may name a symbol of the campaign's, which reads as open and then takes the criterion's
// end; a name that the campaign lacks is reported and left out.
TEST_F(Score, InACampaignTheCriteriaSymbolsTakeTheirEnds)
{
    const std::string symbols = R"("TML Criteria Symbols" "Succ" 2 1 "is" won 2 "is" nosuch "Fail" 1 1 "is" lost )";
    for (const auto& [victim, expected_won, expected_lost] :
         {std::tuple{"t1", ObjectiveState::Achieved, ObjectiveState::Open},
          std::tuple{"lorry", ObjectiveState::Open, ObjectiveState::Failed}}) {
        load_units({"t1"});
        game_state.campaign_active = true;
        for (const char* name : {"won", "lost"})
            world_symbol_set_value(name, SymbolKind::Objective, 2);
        const u32 reports = test_reports();
        read_score(score_head(1) + symbols + objective("\"Destroy Unit\" t1", "\"Destroy Unit\" lorry"));
        EXPECT_EQ(test_reports(), reports + 1) << "nosuch";
        EXPECT_EQ(world_symbol_find("won")->value, 1) << "open once the mission is read";
        score_object_destroyed(named(victim).handle, 0);
        mission_end_check();
        EXPECT_EQ(world_symbol_find("won")->value, static_cast<i32>(expected_won)) << victim;
        EXPECT_EQ(world_symbol_find("lost")->value, static_cast<i32>(expected_lost)) << victim;
        game_state.campaign_active = false;
        mission_score_free();
        worlddb_clear(*world_db);
        for (const char* name : {"won", "lost"})
            world_symbol_remove(name);
    }
}

TEST_F(Score, UnconditionalSidesEndTheirObjectivesAtLoad)
{
    read_score(score_head(2) + objective("\"Unconditional\"", "\"No Condition\"", 0, 0)
               + objective("\"No Condition\"", "\"Unconditional\"", 0, 0));
    EXPECT_THAT(states(), ElementsAre(ObjectiveState::Achieved, ObjectiveState::Failed));
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(Score, RatingsGoByTheThresholdsThatWereRead)
{
    const std::pair<std::array<int, 4>, int> CASES[] = {
        {{-100, 0, 100, 200}, 3},  // a score equal to a threshold reaches it
        {{-100, 0, 101, 200}, 2},
        {{200, 300, 400, 500}, 0},
    };
    for (const auto& [thresholds, level] : CASES) {
        read_score(score_head(1, thresholds) + objective("\"Unconditional\"", "\"No Condition\"", 0, 0));
        EXPECT_EQ(mission_rating_get().level, level) << thresholds[2];
    }

    read_score(score_head(0));
    EXPECT_EQ(mission_rating_get().level, 2) << "no objectives: the score of 0 is rated by the thresholds alone";
    EXPECT_EQ(mission_score.experience_threshold, 50);
    EXPECT_EQ(test_reports(), 0u);

    score_file_read("missing.sco");
    EXPECT_EQ(mission_score.status, MissionStatus::Running);
    EXPECT_EQ(mission_rating_get().level, 0) << "without a score file nothing is reached";
    EXPECT_EQ(test_reports(), 1u);
}

TEST_F(Score, FaultsAreReportedAndLeaveWhatWasRead)
{
    load_units({"t1"});
    struct sCase {
        std::string text;
        size_t objectives;
        u32 reports;
    };
    const sCase CASES[] = {
        {score_head(17) + objective("\"Destroy Unit\" t1", "\"No Condition\""), 0, 1},
        {score_head(-1), 0, 1},
        {score_head(1) + objective("\"Destroy Unit\" nobody", "\"No Condition\""), 1, 1},
        {score_head(1) + objective("\"Sink Ship\" t1", "\"No Condition\""), 1, 2},  // and "t1" is out of step
        {score_head(2) + objective("\"Destroy Unit\" t1", "\"No Condition\""), 1, 1},
        {R"("nothing to see")", 0, 1},
    };
    for (const auto& [text, objectives, reports] : CASES) {
        const u32 errors = test_reports();
        read_score(text);
        EXPECT_EQ(mission_score.objectives.size(), objectives) << text;
        EXPECT_EQ(test_reports(), errors + reports) << text;
    }

    read_score(score_head(1) + objective("\"Destroy Unit\" t1", "\"No Condition\"", 11, 0));
    EXPECT_EQ(mission_score.objectives[0].sides[0].criterion, 0) << "a criterion beyond 10 is ignored";
    score_object_destroyed(named("t1").handle, 0);
    mission_end_check();
    EXPECT_EQ(mission_score.status, MissionStatus::Running);
}

TEST_F(Score, UnitClassesAreNamedByTheGuisStrings)
{
    EXPECT_EQ(score_text_by_index(0), "") << "before the strings are loaded";
    ASSERT_TRUE(load_gui_strings());
    EXPECT_EQ(score_text_by_index(0), "AIRCRAFT");
    EXPECT_EQ(score_text_by_index(static_cast<size_t>(UnitClass::Tank)), "TANKS");
    EXPECT_EQ(score_text_by_index(UNIT_CLASS_COUNT - 1), "INFANTRY");
    EXPECT_EQ(score_text_by_index(UNIT_CLASS_COUNT), "");
    free_gui_strings();
}

TEST_F(Score, TheCombatRecordAddsTheRatingAndSurvivesItsFile)
{
    read_score(score_head(1) + objective("\"Unconditional\"", "\"No Condition\"", 0, 0));
    combat_record = {
        .missions_flown = 2, .rating_total = 5, .last_rating = 1, .last_mission = 7, .priority_mission = 9};
    combat_record_add_mission();
    EXPECT_EQ(combat_record.missions_flown, 3);
    EXPECT_EQ(combat_record.rating_total, 8) << "the Success level's rating value";
    EXPECT_EQ(combat_record.last_rating, 3);

    ASSERT_TRUE(campsco_write("campsco.dat", "camp"));
    const sCombatRecord written = combat_record;
    combat_record = {};
    ASSERT_TRUE(campsco_read("campsco.dat", "camp"));
    EXPECT_EQ(std::memcmp(&written, &combat_record, sizeof written), 0);
    EXPECT_FALSE(campsco_read("other.dat", "camp"));
    EXPECT_EQ(combat_record.missions_flown, 3) << "a failed read leaves the record";
}

}  // namespace
