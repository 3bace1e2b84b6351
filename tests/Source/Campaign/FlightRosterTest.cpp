// The flight roster: the stable of six helicopters, each with a pilot and a gunner of the loaded team, put into the
// mission's flights by the names that the mission file gives, and bound to the helicopters when they load.
#include <functional>

#include "Source/Campaign/CrewCondition.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/GameState.h"
#include "Source/Core/GuiStrings.h"
#include "Source/Mission/GuiWorld.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Tokens.h"

namespace {

std::string vorlak(std::string_view name, std::string_view group)
{
    return fmt::format("KR_Vorlak ( KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( {} ) ) ) KR_Weapon_System ( "
                       "\"Strike\" ) KR_GroupName ( {} ) ) ) ",
                       name, group);
}

std::string group(std::string_view name)
{
    return fmt::format("KR_HeliGroup ( KR_World ( KR_ObjName ( {} ) ) KR_Editable_Group ( ) ) ", name);
}

class FlightRosters : public HeapTest {
protected:
    FlightRosters()
    {
        flight_roster = {};
        EXPECT_TRUE(load_gui_strings() && team_load_default() && heli_roster_read("heli.dat", ""));
    }
    ~FlightRosters() override
    {
        flight_roster_free();
        flight_roster = {};
        gui_world_lists_free();
        team_tidyup();
        free_gui_strings();
    }

    static void build(const std::string& objects)
    {
        const std::string rally = "KR_Rally_Point ( KR_World ( KR_ObjName ( Home ) ) ) ";
        write_token_text("data/eng/roster.mis", "KR_WorldFile ( " + objects + rally + ")", 'w', '1');
        gui_mission_load("roster.mis");
        team_reset_crews();
        flight_roster_assign_helis();
        flight_roster_build();
    }

    static const sFlight& flight(size_t index) { return flight_roster.flights->at(index); }

    // Where one side of a crew's link to his flight member does not name the other.
    static std::string disagreements()
    {
        std::string found;
        for (const sCrewRecord& crew : loaded_team().crews) {
            if (crew.flight && crew.flight->pilot != &crew && crew.flight->gunner != &crew)
                found += fmt::format("{} names a helicopter that does not seat him. ", crew.name.view());
        }
        for (const sFlightMember& member : flight_roster.stable) {
            for (const sCrewRecord* crew : {member.pilot, member.gunner}) {
                if (crew && crew->flight != &member)
                    found += fmt::format("{} seats {}, who names another. ", member.name.view(), crew->name.view());
            }
        }
        return found;
    }

    static size_t linked_crews()
    {
        return static_cast<size_t>(
            std::ranges::count_if(loaded_team().crews, [](const sCrewRecord& crew) { return crew.flight; }));
    }
};

TEST_F(FlightRosters, HelicoptersJoinTheFlightsOfTheirGroupsWithTheBestFreeCrews)
{
    flight_roster.stable[1].damage_score = HeliFitness::NotCapable;
    build(group("Red") + group("Blue") + vorlak("Player", "Red") + vorlak("Two", "Red") + vorlak("Three", "Blue"));

    ASSERT_EQ(flight_roster.flights->size(), 2u);
    EXPECT_EQ(flight(0).label, "FLIGHT 1");
    EXPECT_EQ(flight(1).label, "FLIGHT 2");
    ASSERT_EQ(flight(0).members.size(), 1u);  // the second Vorlak fell to the helicopter that cannot fly
    EXPECT_EQ(flight(0).members[0], &flight_roster.stable[0]);
    EXPECT_EQ(flight(1).members[0], &flight_roster.stable[2]);
    EXPECT_EQ(flight_roster.stable[0].loadout.view(), "Strike");

    // The best pilot of the default team, Mira Solenko (78), flies first; the best gunner is Tomas Brel (74).
    const sTeam& team = loaded_team();
    EXPECT_EQ(flight(0).members[0]->pilot, &team.crews[2]);
    EXPECT_EQ(flight(0).members[0]->gunner, &team.crews[3]);
    EXPECT_EQ(flight(1).members[0]->pilot, &team.crews[0]);

    EXPECT_TRUE(flight_roster_set_player());
    EXPECT_TRUE(flight_roster.stable[0].is_player);
    EXPECT_FALSE(flight_roster_is_empty(0) || flight_roster_is_empty(1));
    EXPECT_TRUE(flight_roster_is_empty(2));

    flight_member_link(flight_roster.stable[1], CrewSeat::Pilot, loaded_team().crews[11]);
    flight_roster_free();
    EXPECT_FALSE(flight_roster.flights);
    EXPECT_EQ(loaded_team().crews[11].flight, &flight_roster.stable[1]);  // never put into a flight
    EXPECT_EQ(test_reports(), 0u);
}

// Whatever sets, moves or clears a crew's place in a helicopter changes both sides of the link: the crew and his seat
// never part, however many crews fly and whichever way they leave.
TEST_F(FlightRosters, EveryChangeOfACrewsSeatChangesBothSidesOfTheLink)
{
    ASSERT_TRUE(team_write_campaign("camp/", "team.tea"));
    const struct {
        std::string_view what;
        std::function<void()> change;
    } cases[] = {
        {"a single combat mission's reset", [] { team_reset_crews(); }},
        {"a new campaign's reset", [] { team_reset_crews_campaign(); }},
        {"the stable's file read", [] { ASSERT_TRUE(heli_roster_read("heli.dat", "")); }},
        {"another team loaded", [] { ASSERT_TRUE(team_read_file("team\\default.tea", loaded_team())); }},
        {"the campaign's team read", [] { ASSERT_TRUE(team_read_campaign("camp/", "team.tea")); }},
        {"the roster built again", [] { flight_roster_build(); }},
        {"the roster freed with an unfit helicopter",
         [] {
             flight_roster.stable[0].damage_score = HeliFitness::NotCapable;
             flight_roster_free();
         }},
        {"the game's end", [] { flight_roster_tidy(); }},
        {"a crew asleep", [] { crew_go_to_sleep(*flight_roster.stable[0].pilot, 0.0); }},
        {"a crew moved to another's seat",
         [] { flight_member_link(flight_roster.stable[2], CrewSeat::Gunner, *flight_roster.stable[0].pilot); }},
        {"a spare crew seated",
         [] { flight_member_link(flight_roster.stable[2], CrewSeat::Pilot, loaded_team().crews[9]); }},
    };
    for (const auto& row : cases) {
        flight_roster.stable[0].damage_score = HeliFitness::Full;
        build(group("Red") + group("Blue") + vorlak("Player", "Red") + vorlak("Two", "Red") + vorlak("Three", "Blue"));
        ASSERT_EQ(linked_crews(), 6u) << row.what;
        ASSERT_EQ(disagreements(), "") << row.what;
        row.change();
        EXPECT_EQ(disagreements(), "") << "after " << row.what;
    }
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(FlightRosters, OfEqualCrewsTheFirstPlaceFlies)
{
    for (sCrewRecord& crew : loaded_team().crews)
        crew.ratings[0] = {0.0f, 50.0f}, crew.experience = 0.0f;
    build(group("Red") + vorlak("Player", "Red"));
    EXPECT_EQ(flight(0).members[0]->pilot, &loaded_team().crews[0]);
}

// A flight with no helicopter of the stable still flies when its group carries squads.
TEST_F(FlightRosters, EachFlightCarriesTheSquadsOfItsGroup)
{
    const std::string carrying = "KR_HeliGroup ( KR_World ( KR_ObjName ( Blue ) ) KR_Editable_Group ( ) "
                                 "KR_Sarges_In_Transit ( KR_ObjName ( Alpha ) KR_ObjName ( Bravo ) ) ) ";
    build(group("Red") + carrying + vorlak("Player", "Red"));
    ASSERT_EQ(flight_roster.flights->size(), 2u);
    EXPECT_TRUE(flight(0).squads.empty());
    EXPECT_EQ(flight(1).squads, (std::vector<std::string>{"Alpha", "Bravo"}));
    EXPECT_TRUE(flight(1).members.empty());
    EXPECT_FALSE(flight_roster_is_empty(1));
    ASSERT_EQ(flight_roster.transit_squads.size(), 2u);
    EXPECT_EQ(flight_roster.transit_squads[1].group_name, "Blue");

    build(group("Red") + vorlak("Player", "Red"));
    EXPECT_TRUE(flight_roster.transit_squads.empty()) << "each mission's own";
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(FlightRosters, AFlightWithoutCrewHasNoPlayer)
{
    team_state.loaded = false;
    build(group("Red") + vorlak("Player", "Red"));
    EXPECT_EQ(flight(0).members.size(), 1u);
    EXPECT_FALSE(flight_roster_set_player());
    flight_roster_free();
    EXPECT_FALSE(flight_roster_set_player());
}

TEST_F(FlightRosters, TheStableFileKeepsNamesAndFitnessButNoCrews)
{
    build(group("Red") + vorlak("Player", "Red"));
    flight_roster.stable[4].damage_score = HeliFitness::Partial;
    ASSERT_TRUE(heli_roster_write("heli.dat", "camp/"));
    const std::string text = read_user_file("camp/heli.dat");
    EXPECT_NE(text.find("\"Falcon 1\" 0 \"Mira Solenko\" \"Tomas Brel\" 1 0"), std::string::npos) << text;

    flight_roster_free();
    flight_roster = {};
    ASSERT_TRUE(heli_roster_read("heli.dat", "camp/"));
    EXPECT_EQ(flight_roster.stable[0].name.view(), "Falcon 1");
    EXPECT_EQ(flight_roster.stable[4].damage_score, HeliFitness::Partial);
    EXPECT_FALSE(flight_roster.stable[0].pilot || flight_roster.stable[0].crewed);

    write_token_text("camp/heli.dat", R"("One" 0 "empty" "empty" 0 0 "Two" 7 "empty" "empty" 0 0 "Three")");
    EXPECT_FALSE(heli_roster_read("heli.dat", "camp/"));
    EXPECT_EQ(flight_roster.stable[0].name.view(), "Falcon 1");
    EXPECT_EQ(test_reports(), 2u);  // the score, and the short file
}

}  // namespace
