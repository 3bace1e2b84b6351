// The campaign missions' scripts: a small line language of sections, IF/DO/DOIF statements, integer expressions and
// actions on counters, groups, units and the mission itself (docs/formats/campaign.md).
#include <climits>

#include <sys/wait.h>

#include "Source/Campaign/MissionResult.h"
#include "Source/Mission/Objectives.h"
#include "tests/Source/Campaign/CampaignFixture.h"

namespace {

class Scripts : public CampaignTest {
protected:
    Scripts()
    {
        EXPECT_TRUE(camp_new(1));
        counter_init("c", 5);
        counter_init("r", 0);
        counter_init("x", 0);
        script_groups_parse("g a b e f\n", "groups.lst");
        mission = {};
        mission.id = 9;
        mission.name = "bmis2_1";
        mission.script_loaded = true;
        campaign.clock = 3 * 86400 + 7;
    }

    // Runs the text as the ON_START section of the mission.
    bool run(std::string_view body)
    {
        const std::string text = "ON_START\n" + std::string(body);
        if (!tml_parse(text, "test.msf", mission.script))
            return false;
        if (tml_check_sections(mission) != 0)
            return false;
        tml_run_section(mission, CampSection::OnStart);
        return true;
    }

    i32 value_of(std::string_view expression)
    {
        EXPECT_TRUE(run(fmt::format("DO ( SETCOUNTER COUNTER r ( {} ) )\n", expression))) << expression;
        EXPECT_EQ(tml_stack_depth(), 0u);
        return get_counter("r");
    }

    sCampMission mission;
};

TEST_F(Scripts, EveryTermAndOperatorGivesItsValue)
{
    combat_record = {4, 77, 3, 1234, 0};
    mission.mission_start = 100.6;
    mission.mission_duration = 120;
    mission.available_since = 50;
    camp_objective_set("won", 3);
    script_group_set_result("a", 9);
    group_list_add_name("tank1");
    camp_captured = {"b"};
    const std::pair<std::string_view, i32> CASES[] = {
        {"10 - 4 - 3", 9},  // to the right, without precedence
        {"2 * 3 + 4", 14},
        {"7 / 2", 3},
        {"-7", 0},  // "-" is an operator, never a sign: a missing operand gives 0
        {"2147483647 + 1", INT_MIN},
        {"99999999999", INT_MAX},
        {"0 - 2147483647 - 1 / 0 - 1", INT_MIN},  // 0 - (2147483647 - (1 / (0 - 1)))
        {"( 0 - 2147483647 ) - 2", INT_MAX},
        {"( ( 0 - 2147483647 ) - 1 ) / ( 0 - 1 )", 0},
        {"5 / 0", 0},
        {"65536 * 65536", 0},
        {"3 > 2", 1},
        {"3 < 2", 0},
        {"3 == 3", 1},
        {"3 != 3", 0},
        {"1 AND 0", 0},
        {"0 OR 2", 1},
        {"TRUE", 1},
        {"NEVER", 0},
        {"DISASTER", 1},
        {"FAILURE", 2},
        {"SUCCESS", 3},
        {"DEC_VICTORY", 4},
        {"DAYS 2", 172800},
        {"HOURS 3", 10800},
        {"MINS 4", 240},
        {"SECS 5", 5},
        {"DAYS 99999", INT_MAX},
        {"MISSION_NAME bmis3_2", 2 + 4 + 3 * 16 + 2 * 256},
        {"TIME", 3 * 86400 + 7},
        {"MISS_START", 100},
        {"MISS_DUR", 120},
        {"MISS_AVAIL", 50},
        {"LAST_RESULT", 3},
        {"LAST_MISSION", 1234},
        {"CAMP_SCORE", 77},
        {"COUNTER c", 5},
        {"COUNTER won", 0},  // a symbol that is no counter
        {"OBJECTIVE won", 3},
        {"OBJECTIVE never_set", 1},
        {"GROUP a LIVING", 0},
        {"GROUP b LIVING", 1},
        {"GROUP a WORMFOOD", 9},
        {"GROUP a KILLED_TM", 1},
        {"GROUP b CAPTURED", 1},
        {"GROUP g DAMAGE", 25},
        {"GROUP g ALTSTATE", 0},
        {"UNIT tank1 LIVING", 0},
        {"UNIT tank1 WORMFOOD", 1},
        {"UNIT tank1 KILLED_TM", 1},
        {"UNIT tank1 CAPTURED", 0},
    };
    script_group_set_result("a", 9);
    world_symbol_set_value("tank1", SymbolKind::Object, 0);
    for (const auto& [expression, expected] : CASES)
        EXPECT_EQ(value_of(expression), expected) << expression;
}

TEST_F(Scripts, EveryActionAndStatementDoesItsPart)
{
    EXPECT_TRUE(run("DO ( ADDTO COUNTER c ( 3 ) )\nDO ( SUBTRACTFROM COUNTER c ( 1 ) )\n"));
    EXPECT_EQ(get_counter("c"), 7);
    EXPECT_TRUE(run("DO ( ADDTO COUNTER c ( 2147483647 ) )\n"));
    EXPECT_EQ(get_counter("c"), 7 + INT_MIN - 1);
    EXPECT_TRUE(run("DO ( CULL GROUP b )\nDO ( SETCAPTURE GROUP e ( 1 ) )\nDO ( SET WEATHER ( 2 ) )\n"));
    EXPECT_EQ(script_group_get_result("b"), 9u);
    EXPECT_EQ(camp_captured, std::vector<std::string>{"e"});
    EXPECT_TRUE(run("DO ( SETCAPTURE GROUP e ( 0 ) )\nDO ( SET WIND ( 1 ) ( 2 ) )\nDO ( SETVISIBLE GROUP e ( 1 ) )\n"));
    EXPECT_TRUE(camp_captured.empty());
    world_symbol_set_value("tank2", SymbolKind::Object, 0);
    EXPECT_TRUE(run("DO ( CULL UNIT tank2 )\n"));
    EXPECT_TRUE(group_name_is_listed("TANK2"));
    EXPECT_TRUE(run("DO ( SET_CHUNK 4 ( 1 ) )\nDO ( SET_CHUNK 1 ( 1 ) )\nDO ( SET_CHUNK 1 ( 0 ) )\n"));
    EXPECT_EQ(mission.text_chunks, 1u << 4);
    EXPECT_TRUE(run("DO ( SETAVAIL_TM ( 1 ) )\n"));
    EXPECT_EQ(mission.available_since, campaign.clock);
    EXPECT_TRUE(run("DO ( KILL_TM )\n"));
    EXPECT_EQ(mission.end_time, 0.0);
    EXPECT_TRUE(run("DO ( SETALTSTATE GROUP g ( 2 ) )\n"));  // its group file is missing: reported
    EXPECT_EQ(script_group_get_variant("g"), 2);

    // IF with braces and DO, nested; DOIF in its own section only.
    set_counter("c", 5);
    EXPECT_TRUE(run("IF ( COUNTER c > 2 )\n{\nDO ( SETCOUNTER COUNTER x ( 1 ) )\nIF ( 0 )\n{\n"
                    "DO ( SETCOUNTER COUNTER x ( 5 ) )\n}\nDO ( ADDTO COUNTER x ( 1 ) )\n}\n"
                    "IF ( 0 )\nDO ( SETCOUNTER COUNTER x ( 9 ) )\n"));
    EXPECT_EQ(get_counter("x"), 2);
    mission.available_since = 0;
    EXPECT_TRUE(run("DOIF ( TIME > DAYS 2 )\n"));
    EXPECT_EQ(mission.available_since, campaign.clock);
    EXPECT_EQ(tml_stack_depth(), 0u);
}

// A script that fails its check is reported, never run, and leaves nothing on the stacks.
TEST_F(Scripts, AFailingCheckIsReportedAndNotRun)
{
    const std::pair<std::string_view, i32> CASES[] = {
        {"ON_START DO ( 1 )\n", TML_TEXT_ON_HEADING},
        {"ON_START\nIF ( 1 )\n", TML_ENDS_WITH_IF},
        {"ON_START\n}\n", TML_TOO_MANY_CLOSES},
        {"ON_START\n{ DO ( 1 )\n}\n", TML_TEXT_ON_BRACE},
        {"ON_START\nIF ( 1 )\nIF ( 1 )\nDO ( 1 )\n", TML_IF_WITHOUT_DO},
        {"ON_START\nIF ( ADDTO COUNTER c ( 1 ) )\nDO ( 1 )\n", TML_BAD_STATEMENT},
        {"ON_START\nDO ( ( 1 )\n", TML_BAD_STATEMENT},
        {"ON_START\nDO ( 1 ) )\n", TML_BAD_STATEMENT},
        {"ON_START\n( 1 )\n", TML_NOT_A_STATEMENT},
    };
    for (const auto& [text, error] : CASES) {
        ASSERT_TRUE(tml_parse(text, "t.msf", mission.script)) << text;
        EXPECT_EQ(tml_check_sections(mission), error) << text;
    }
    write_area("bel", "sta", "bmis2_1.msf", "ON_START\nDO ( ADDTO COUNTER c ( 1 ) )\nIF ( 1 )\n");
    sCampMission fresh = {};
    fresh.name = "bmis2_1";
    const u32 reports = test_reports();
    mission_script_load(fresh, CampSection::OnStart);
    EXPECT_GT(test_reports(), reports);
    EXPECT_EQ(get_counter("c"), 5);
    EXPECT_FALSE(tml_parse("ON_START\nDO ( bogus )\n", "t.msf", mission.script));
    EXPECT_FALSE(tml_parse("ON_START\nDO ( UNIT nobody LIVING )\n", "t.msf", mission.script));
    EXPECT_FALSE(tml_parse("ON_START\nDO ( ADDTO COUNTER nobody ( 1 ) )\n", "t.msf", mission.script));
    EXPECT_EQ(world_symbol_find("nobody"), nullptr) << "an unknown counter is an error, not a new counter";
}

// An unknown word stops the game with one message, which names the script and the line.
TEST_F(Scripts, AnUnknownWordStopsTheGameNamingTheScriptAndItsLine)
{
    write_area("bel", "sta", "bmis2_2.msf", "ON_START\n# a note\nDO ( bogus )\n");
    sCampMission broken = {};
    broken.name = "bmis2_2";
    const auto failed = [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; };
    EXPECT_EXIT(mission_script_load(broken, CampSection::OnStart), failed,
                "System Message: Error in .*bmis2_2.msf at line 3\n");
}

// A time unit takes the number after it and nothing else: a bracket stays a bracket.
TEST_F(Scripts, ATimeUnitTakesOnlyANumber)
{
    ASSERT_TRUE(tml_parse("ON_START\nDOIF ( TIME > DAYS ( 2 ) )\n", "t.msf", mission.script));
    const sScriptLine& line = mission.script.at(1);
    ASSERT_EQ(line.size(), 11u) << "the length, nine tokens and the end";
    EXPECT_EQ(line[5].value, 0) << "DAYS without its number";
    EXPECT_EQ(tml_token_name(line[6]), "( ");
    EXPECT_EQ(tml_check_sections(mission), 0);
}

// At a mission's start the missing-crew flag follows the counter, which the start then clears, together with the
// count that a rescue brought back; a counter out of range destroys nothing that it should not.
TEST_F(Scripts, TheMissingCrewsCounterSetsTheRescueOnceAndIsClampedAndTheOfferRecordsTheFirstSlot)
{
    const struct {
        i32 counter;
        bool rescue;
    } cases[] = {{2, true}, {0, false}, {-3, true}, {40, true}};
    for (const auto& one : cases) {
        set_counter(CAMP_MIA_COUNTER, one.counter);
        mission_score.rescued_crew = 3;
        campaign.heli_slots = {};
        campaign.heli_slots[5] = 12345;  // names no object
        camp_apply_mia_counter();
        EXPECT_EQ(team_mission_flags.rescue, one.rescue) << one.counter;
        EXPECT_EQ(get_counter(CAMP_MIA_COUNTER), 0);
        EXPECT_EQ(mission_score.rescued_crew, 0);
        EXPECT_EQ(campaign.heli_slots, decltype(campaign.heli_slots){});
    }
    set_counter(CAMP_MIA_COUNTER, 2);
    camp_apply_mia_counter();
    camp_apply_mia_counter(true);  // the same mission restarted
    EXPECT_TRUE(team_mission_flags.rescue);
    team_mission_flags = {};
    mission_score = {};

    campaign.missions.clear();
    for (const auto& [name, priority] : {std::pair{"bmis1_1", 3}, std::pair{"bmis2_1", 5}}) {
        sCampMission open = {};
        open.id = priority;
        open.name = name;
        open.priority = priority;
        open.available_since = 1;
        open.end_time = campaign.clock + 1000;
        campaign.missions.push_back(open);
    }
    EXPECT_EQ(camp_rank_open_missions(), 2);
    EXPECT_EQ(campaign.offered[0].mission_id, 5);
    EXPECT_EQ(combat_record.priority_mission, camp_mission_name_flags("bmis2_1"));
}

// Past day 194 a single-precision clock would stand still; this one reaches its limit and the hub's wind-on ends.
TEST_F(Scripts, TheClockRunsToItsLimitAndStops)
{
    campaign.missions.clear();
    campaign.clock = 194 * 86400.0;
    camp_tick(2.5);
    EXPECT_EQ(campaign.clock, 194 * 86400.0 + 2);
    EXPECT_EQ(campaign.remainder, 0.5);
    campaign.clock = CAMP_CLOCK_LIMIT - 10;
    int steps = 0;
    for (double before = -1; campaign.clock > before && steps < 100; ++steps) {
        before = campaign.clock;
        camp_tick(1.0);
    }
    EXPECT_EQ(campaign.clock, CAMP_CLOCK_LIMIT);
    EXPECT_LT(steps, 20);
    campaign.clock = CAMP_CLOCK_LIMIT - 100;
    camp_wind_on(CAMP_CLOCK_LIMIT + 1800);  // a window that ends past the limit
    EXPECT_EQ(campaign.clock, CAMP_CLOCK_LIMIT);
    campaign.clock = 1000;
    game_state.campaign_active = false;
    camp_wind_on(5000);  // a campaign that has ended stops the wind-on
    EXPECT_EQ(campaign.clock, 1000.0);
    game_state.campaign_active = true;
    EXPECT_EQ(ctime_to_timestr(0, 3 * 86400 + 4 * 3600 + 5 * 60 + 6), "3:04:05:06");
    EXPECT_EQ(camp_parse_time("3:4:5:6"), 273906.0);
    EXPECT_EQ(ctime_to_timestr(2, 90000), "1:01:00");
}

// Texts that show days wrap the hours at 24, so that a saved window keeps its day; those without days count them all.
TEST_F(Scripts, TimeTextsWrapTheHoursOnlyWhereTheyShowDays)
{
    const struct {
        i32 format;
        double seconds;
        std::string_view text;
    } cases[] = {
        {0, 90061, "1:01:01:01"}, {1, 90061, "1:01:01:01"}, {2, 90061, "1:01:01"},
        {5, 90061, "25:01:01"},   {6, 90061, "25:01"},      {5, 59, "00:00:59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ctime_to_timestr(c.format, c.seconds), c.text) << c.format << " " << c.seconds;
}

// A time text is made however long the time, and reported as implausible past 999 days, or for the clock past 9.
TEST_F(Scripts, ImplausibleTimesAreReportedPastTheirBounds)
{
    const struct {
        double clock, seconds;
        bool reported;
    } cases[] = {
        {9 * 86400.0 + 86399, 999 * 86400.0 + 86399, false},
        {10 * 86400.0, 0, true},
        {0, 1000 * 86400.0, true},
    };
    for (const auto& c : cases) {
        campaign.clock = c.clock;
        const u32 reports = test_reports();
        EXPECT_FALSE(get_camp_timestr(0).empty());
        EXPECT_FALSE(ctime_to_timestr(0, c.seconds).empty());
        EXPECT_EQ(test_reports() > reports, c.reported) << c.clock << " " << c.seconds;
    }
}

// An option written apart from its number takes the next word only when that is a number; the warning of a short
// window names the id that the mission was given.
TEST_F(Scripts, AnOptionWithoutANumberLeavesTheNextOptionAndTheWarningNamesTheGivenId)
{
    std::vector<sCampMission> missions;
    i32 next = 0;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(camp_missions_parse("0:0:0:0 9:0:0:0 bmis1_1 4 t f\n0:0:0:0 9:0:0:0 bmis1_2 a 7 c 3 !\n"
                                    "0:0:0:0 0:0:0:10 bmis1_3\n\n",
                                    missions, next));
    const std::string reports = testing::internal::GetCapturedStderr();
    ASSERT_EQ(missions.size(), 3u);
    EXPECT_EQ(missions[0].type, CampMissionType::Plain);
    EXPECT_TRUE(missions[0].final);
    EXPECT_EQ(missions[1].available_since, 7);
    EXPECT_EQ(missions[1].text_chunks, 3u);
    EXPECT_EQ(missions[1].priority, 1);
    EXPECT_EQ(missions[1].id, 5);
    EXPECT_EQ(missions[2].id, 6);
    EXPECT_NE(reports.find("mission 6 bmis1_3 has very short time window"), std::string::npos) << reports;
}

TEST_F(Scripts, AMissionGoesFromWaitingToAvailableToGone)
{
    std::vector<sCampMission> missions;
    i32 next = 0;
    ASSERT_TRUE(camp_missions_parse("0:0:0:0 0:0:0:30 bmis1_1 !3 1 2 3\n0:0:0:0 9:0:0:0 bmis1_2 7 t\n"
                                    "1:0:0:0 2:0:0:0 bmis1_3\n\nignored\n",
                                    missions, next));
    ASSERT_EQ(missions.size(), 3u);
    EXPECT_EQ(missions[0].end_time, 60.0);
    EXPECT_EQ(missions[0].id, 8);
    EXPECT_EQ(missions[1].id, 7);
    EXPECT_EQ(missions[2].id, 9);
    EXPECT_EQ(missions[1].type, CampMissionType::Plain);
    std::vector<sCampMission> again;
    ASSERT_TRUE(camp_missions_parse(camp_missions_format(missions), again, next));
    EXPECT_EQ(camp_missions_format(again), camp_missions_format(missions));
    // An empty quoted word where an option stands is reported as unknown, not read past its end.
    ASSERT_TRUE(camp_missions_parse("0:0:0:0 1:0:0:0 bmis1_1 \"\" a2\n\n", again, next));
    EXPECT_EQ(again.at(0).available_since, 2);

    write_area("bel", "sta", "bmis5_1.msf",
               "WHILE_NOT_AVAILABLE\nDOIF ( TIME > 5 )\nON_AVAILABLE\nDO ( ADDTO COUNTER c ( 1 ) )\n"
               "ON_START\nDO ( ADDTO COUNTER c ( 10 ) )\nON_COMPLETION\nDO ( ADDTO COUNTER c ( 100 ) )\n");
    campaign.clock = 0;
    campaign.missions = {{}};
    campaign.missions[0].id = 1;
    campaign.missions[0].name = "bmis5_1";
    campaign.missions[0].end_time = 1000;
    EXPECT_EQ(camp_tick(5), 1);
    EXPECT_EQ(get_counter("c"), 5);
    EXPECT_EQ(camp_tick(1), 0);  // made available, started and completed in one step
    EXPECT_EQ(get_counter("c"), 116);
    EXPECT_TRUE(campaign.missions.empty());
}

}  // namespace
