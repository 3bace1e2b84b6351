// A crew member's condition between campaign missions as the personnel screen changes it: sleep and waking,
// encouragement and discipline, awards and treats, and alertness that follows the campaign clock.
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CrewCondition.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/PilotStrings.h"
#include "Source/Campaign/Supply.h"
#include "Source/Campaign/Treats.h"
#include "Source/Core/Folders.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Tokens.h"

namespace {

class CrewCondition : public HeapTest {
protected:
    CrewCondition() { crew.name = "Ivan"; }
    ~CrewCondition() override
    {
        free_treats();
        free_pilot_strings();
    }

    sCrewRecord crew = crew_empty_place();
};

TEST_F(CrewCondition, TalkingAwardsAndTreatsFollowTheMembersRecordAndTemper)
{
    struct sCase {
        const char* what;
        i32 temperament, flown, last, previous;
        bool encourage;
        float spirit, after;
    };
    const sCase cases[] = {
        {"discipline, temperament 2, no history", 2, 0, 0, 0, false, 50, 60},
        {"discipline, temperament 4, not below 0", 4, 0, 0, 0, false, 3, 0},
        {"encouragement, temperament 1", 1, 0, 0, 0, true, 95, 100},
        {"encouragement, temperament 3", 3, 0, 0, 0, true, 50, 50},
        {"a good result after a bad one: a word does nothing", 1, 2, -5, 5, true, 50, 50},
        {"a good result after a bad one: discipline helps", 1, 2, -5, 5, false, 50, 60},
        {"two bad results: encouragement helps", 3, 2, -5, -10, true, 50, 60},
        {"two bad results after only one mission: by temper", 3, 1, -5, -10, true, 50, 50},
    };
    for (const sCase& one : cases) {
        crew.temperament = one.temperament;
        crew.missions_flown = one.flown;
        crew.last_score = one.last;
        crew.previous_score = one.previous;
        crew.spirit = one.spirit;
        crew.talked_to = 0;
        EXPECT_TRUE(one.encourage ? crew_encourage(crew) : crew_discipline(crew)) << one.what;
        EXPECT_FLOAT_EQ(crew.spirit, one.after) << one.what;
        EXPECT_FALSE(crew_encourage(crew) || crew_discipline(crew)) << "only once: " << one.what;
    }

    crew.award_grade = 1;
    crew.spirit = 50;
    EXPECT_TRUE(crew_award(crew));
    EXPECT_EQ(crew.award_grade, 2);
    EXPECT_FLOAT_EQ(crew.spirit, 57);
    EXPECT_FALSE(crew_award(crew)) << "grade 3 is the last: the button greys";
    EXPECT_FLOAT_EQ(crew.spirit, 67);
    EXPECT_FALSE(crew_award(crew));
    EXPECT_FLOAT_EQ(crew.spirit, 67) << "grade 3 changes nothing";

    treat_table = {{1, "Vodka", 20}, {3, "Letters", -80}};
    EXPECT_TRUE(crew_give_treat(crew, 0));
    EXPECT_FLOAT_EQ(crew.spirit, 87);
    EXPECT_EQ(treat_table[0].quantity, 0);
    EXPECT_FALSE(crew_give_treat(crew, 0)) << "the last was given";
    EXPECT_TRUE(crew_give_treat(crew, 1));
    EXPECT_FLOAT_EQ(crew.spirit, 7);
    EXPECT_TRUE(crew_give_treat(crew, 1));
    EXPECT_FLOAT_EQ(crew.spirit, -73) << "a treat has no lower bound";
    EXPECT_FALSE(crew_give_treat(crew, 2));
}

TEST_F(CrewCondition, SleepIsOfferedBelowItsMarkAndACollapseCannotBeWokenFrom)
{
    crew.fitness = 74.5f;
    EXPECT_TRUE(crew_can_sleep(crew));
    crew.fitness = 74.6f;
    EXPECT_FALSE(crew_can_sleep(crew));

    sFlightMember member{};
    member.pilot = &crew;
    crew.flight = &member;
    crew.stored_fitness = 0.6f;
    crew.fitness_time = 0;
    const sCrewConditionChange change = crew_condition_update(crew, 600.0);
    EXPECT_TRUE(change.off_flight) << "alertness fell below 0.5: he collapsed";
    EXPECT_EQ(member.pilot, nullptr);
    EXPECT_EQ(crew.asleep_since, 600);
    EXPECT_EQ(crew.rest_until, 600 + CREW_COLLAPSE_REST);
    EXPECT_FALSE(crew_can_wake(crew));
    EXPECT_FALSE(crew_wake(crew, 700.0));
    crew_condition_update(crew, 600.0 + CREW_COLLAPSE_REST + 1);
    EXPECT_EQ(crew.rest_until, 0) << "the rest has passed";
    EXPECT_TRUE(crew_wake(crew, 600.0 + CREW_COLLAPSE_REST + 1));
    EXPECT_GT(crew.stored_fitness, 15.0f) << "eight hours' sleep";
    EXPECT_EQ(crew.asleep_since, 0);

    crew.stored_fitness = 99.0f;
    crew.fitness_time = 0;
    crew_go_to_sleep(crew, 0.0);
    EXPECT_EQ(crew.asleep_since, 1) << "asleep, even at the campaign's start";
    const sCrewConditionChange woke = crew_condition_update(crew, 3600.0);
    EXPECT_TRUE(woke.text) << "above 99.5 he wakes";
    EXPECT_EQ(crew.asleep_since, 0);
}

// A member's time stamp keeps every second of the clock to the campaign's last day, where a float keeps only every
// other one.
TEST_F(CrewCondition, TheTimeStampKeepsEverySecondOfTheClock)
{
    for (const double clock : {200 * 86400.0 + 1, CAMP_CLOCK_LIMIT - 1}) {
        crew_go_to_sleep(crew, clock);
        EXPECT_EQ(crew.fitness_time, clock);
        EXPECT_TRUE(crew_wake(crew, clock + 1));
        EXPECT_EQ(crew.fitness_time, clock + 1);
    }
}

TEST_F(CrewCondition, TreatsDatHoldsNoneToSixteen)
{
    for (const auto& [count, sound] : {std::pair{16, true}, {17, false}, {-1, false}, {0, true}, {1, true}}) {
        std::string text = std::to_string(count);
        for (int treat = 0; treat < count; ++treat)
            text += " 2 \"Bar " + std::to_string(treat) + "\" 5";
        write_token_text("camp/treats.dat", text);
        EXPECT_EQ(read_treats("camp/"), sound) << count;
        EXPECT_EQ(treat_table.size(), sound ? static_cast<size_t>(count) : 0u) << count;
        if (sound) {
            const std::string before = read_user_file("camp/treats.dat");
            ASSERT_TRUE(write_treats("camp/"));
            ASSERT_TRUE(read_treats("camp/")) << "what is written reads back: " << count;
            ASSERT_EQ(treat_table.size(), static_cast<size_t>(count));
            if (count > 0) {
                EXPECT_EQ(treat_table.back().name, "Bar " + std::to_string(count - 1));
            }
        }
    }
    write_token_text("camp/treats.dat", "3 1 Bar 5");
    EXPECT_FALSE(read_treats("camp/")) << "short";
    EXPECT_FALSE(read_treats("absent/"));
    EXPECT_EQ(test_reports(), 4u);
}

TEST_F(CrewCondition, CommentsComeFromTheFirstEntryBelowTheValueAndFormatOnlyTheNames)
{
    std::string file;
    const char* morale[5][2] = {{"90", "\"%s is 100% happy\""},
                                {"60", "\"%s is fine\""},
                                {"40", "\"%s %s %d\""},
                                {"20", "\"%s sulks\""},
                                {"-1", "\"%s despairs\""}};
    for (const auto& [lower, text] : morale)
        file += std::string("\"m\" Range ") + lower + " to 0 Percent_Chance 100 1 " + text + " ";
    const std::string too_long(130, 'x');
    file += "\"a6\" Range 70 to 999 Percent_Chance 100 2 \"" + too_long + "\" \"%s yawns\" ";
    file += "\"a7\" Range 50 to 0 Percent_Chance 100 0 ";
    file += "\"a8\" Range 20 to 0 Percent_Chance 100 1 \"%s sleeps standing\" ";
    file += "\"a9\" Rnge -1 to 0 Percent_Chance 100 70 ";
    for (int string = 0; string < 70; ++string)
        file += "\"%s falls over\" ";
    file += "\"good\" Percent_Chance 100 \"%s flies well with %s.\" 1 \"They laugh.\" ";
    file += "\"bad\" Percent_Chance 101 \"" + too_long + "\" 1 \"argue.\"";
    write_token_text("gui/eng/pilotstr.dat", file);
    ASSERT_TRUE(load_pilot_strings());
    EXPECT_EQ(test_reports(), 5u) << "the long string, Rnge, the count of 70, 101 and the long master string";
    EXPECT_EQ(pilot_strings.ranged[9].strings.size(), PILOT_STRINGS_MOST);
    EXPECT_EQ(pilot_strings.ranged[6].strings.size(), 1u) << "the long one is left out";

    crew.spirit = 90.0f;  // not above 90: the second entry
    crew.fitness = 75.0f;
    crew.pairing_bonus = 1;
    crew.partner = "Oleg";
    EXPECT_EQ(crew_commentary_text(crew), "\n\nIvan is fine\nIvan yawns\nIvan flies well with Oleg. They laugh.\n");
    crew.spirit = 45.0f;
    crew.fitness = 80.0f;
    crew.pairing_bonus = 0;
    EXPECT_EQ(crew_commentary_text(crew), "\n\nIvan is fine\nIvan yawns\nIvan flies well with Oleg. They laugh.\n")
        << "chosen once a mission";
    crew.comments_chosen = 0;
    EXPECT_EQ(crew_commentary_text(crew), "\n\nIvan %s %d\n") << "80 gives no alertness comment";
    crew.spirit = 95.0f;
    crew.fitness = 60.0f;
    crew.comments_chosen = 0;
    EXPECT_EQ(crew_commentary_text(crew), "\n\nIvan is 100% happy\n") << "an entry without strings gives none";
    crew.spirit = -5.0f;
    crew.fitness = 120.0f;
    crew.comments_chosen = 0;
    EXPECT_EQ(crew_commentary_text(crew), "");
    crew.pairing_bonus = -1;
    crew.comments_chosen = 0;
    EXPECT_EQ(crew_commentary_text(crew), "") << "a master string too long to keep gives no comment";
}

}  // namespace

namespace {

TEST_F(CrewCondition, TheShippedCommentaryAndStoresReadWithoutAReport)
{
    ASSERT_TRUE(load_pilot_strings());
    EXPECT_EQ(pilot_strings.ranged[0].strings.size(), 3u);
    EXPECT_TRUE(pilot_strings.ranged[5].strings.empty()) << "never in the file";
    EXPECT_EQ(pilot_strings.ranged[9].lower, -1);
    EXPECT_EQ(pilot_strings.relations[1].strings.size(), 3u);
    for (const char* area : {"camp/eng/bel/initial/", "camp/eng/taj/initial/"}) {
        EXPECT_TRUE(read_treats(area)) << area;
        EXPECT_EQ(treat_table.size(), 4u) << area;
        EXPECT_TRUE(read_supply_file(CAMP_FILE_SUPPLY, area)) << area;
        EXPECT_EQ(weapon_supply.entries.size(), 5u) << area;
    }
    supply_free();
    EXPECT_EQ(test_reports(), 0u);
}

}  // namespace
