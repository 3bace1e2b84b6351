// The flight roster: the stable of six helicopters, each with a pilot and a gunner of the loaded team, put into the
// mission's flights by the names that the mission file gives, and bound to the helicopters when they load.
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

    flight_roster.stable[1].pilot = &loaded_team().crews[11];
    loaded_team().crews[11].flight = &flight_roster.stable[1];
    flight_roster_free();
    EXPECT_FALSE(flight_roster.flights);
    EXPECT_EQ(loaded_team().crews[11].flight, &flight_roster.stable[1]);  // never put into a flight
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
