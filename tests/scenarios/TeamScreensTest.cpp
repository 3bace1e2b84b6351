// The team screens driven by clicks and typing: a new team made from the recruits, kept over a restart, chosen and
// deleted; the default team, which stays; names that cannot be a team file's; and a write that fails.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CampaignGui.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/GameState.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Screen.h"
#include "tests/Support/Events.h"
#include "tests/Support/FrontEnd.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Sandbox.h"
#include "tests/Support/Tokens.h"

namespace {

struct sPoint {
    int x, y;
};

constexpr sPoint TEAM_BUTTON = {500, 332}, NEW_TEAM = {540, 460}, DELETE_BUTTON = {320, 460};
constexpr sPoint NAME_BOX = {380, 92}, FILE_BOX = {380, 132}, NEXT_REGIMENT = {586, 192}, NEXT = {540, 460};
constexpr sPoint CREW_OK = {540, 460}, QUESTION_YES = {320, 278}, MESSAGE_BACK = {320, 318};
constexpr int FIRST_ROW_Y = 80, ROW_HEIGHT = 16, ROW_X = 140, TEAM_ROWS_Y = 80;

class TeamScreens : public GameTest {
protected:
    // A report ends a run with -appstop, so a test that expects one goes without.
    bool start_menus(bool stop_on_report = true)
    {
        return start(std::string(stop_on_report ? "-appstop " : "") + "-nomovie -dev:nul -noterrain") && run_frames(2);
    }

    bool click(sPoint at)
    {
        point_at(at.x, at.y);
        run_frames(1);
        tap(MouseButton::Left);
        return run_frames(2);
    }

    bool type_into(sPoint box, std::string_view text)
    {
        if (!click(box))
            return false;
        type_text(text);
        type_text(std::string(1, static_cast<char>(CHAR_ENTER)));
        return run_frames(2);
    }

    // From the main menu to a new team's crew screen, the names typed.
    bool open_crew_screen(std::string_view name, std::string_view file)
    {
        return click(TEAM_BUTTON) && screen_name() == "teamman" && click(NEW_TEAM) && screen_name() == "newteam"
               && type_into(NAME_BOX, name) && type_into(FILE_BOX, file) && click(NEXT_REGIMENT) && click(NEXT)
               && screen_name() == "teamcrew";
    }

    bool pick_recruit(int row) { return click({ROW_X, FIRST_ROW_Y + ROW_HEIGHT * row}); }
};

TEST_F(TeamScreens, ATeamMadeByClicksOutlivesARestartAndIsChosenAndDeleted)
{
    ASSERT_TRUE(start_menus());
    ASSERT_TRUE(open_crew_screen("Osprey Wing", "osprey"));
    // Seventeen picks fill the 16 places; taking one back and picking another keeps the count honest.
    for (int row = 0; row < 17; ++row)
        ASSERT_TRUE(pick_recruit(row));
    EXPECT_FALSE(region_disabled("tsdone"));
    ASSERT_TRUE(pick_recruit(3));
    EXPECT_TRUE(region_disabled("tsdone"));
    EXPECT_EQ(region_text("tscrew3"), "Rook");
    EXPECT_FALSE(find_region("tscrew15")->is_shown());
    // A place clicked shows its member's details.
    const sRegion* place = find_region("tscrew3");
    ASSERT_TRUE(click({place->area.x + 20, place->area.y + place->area.height / 2}));
    EXPECT_EQ(region_text("tcrewcallsign"), "Rook");
    ASSERT_TRUE(pick_recruit(17));
    ASSERT_FALSE(region_disabled("tsdone"));
    ASSERT_TRUE(click(CREW_OK));
    EXPECT_EQ(screen_name(), "teamman");
    EXPECT_EQ(loaded_team().name, "OSPREY");
    EXPECT_EQ(stop(), 0);

    ASSERT_TRUE(start_menus());
    ASSERT_TRUE(click(TEAM_BUTTON));
    ASSERT_EQ(list_texts("teamsellb"), (std::vector<std::string>{"FALCON FLIGHT", "OSPREY WING"}));
    ASSERT_TRUE(click({ROW_X, TEAM_ROWS_Y + ROW_HEIGHT}));
    EXPECT_EQ(loaded_team().title.view(), "OSPREY WING");
    EXPECT_EQ(loaded_team().unit.view(), "First Border Aviation Regiment");
    const std::vector<std::string> crew = list_texts("crewsellb");
    ASSERT_EQ(crew.size(), TEAM_CREW_PLACES);
    EXPECT_EQ(crew[3], "Rook");
    EXPECT_EQ(crew[15], "Nimbus");  // in the roster's order
    EXPECT_FALSE(region_disabled("tmdelete"));
    ASSERT_TRUE(click(DELETE_BUTTON));
    // A quick click: the pointer comes to Yes and the button goes down and up, all in one frame.
    point_at(QUESTION_YES.x, QUESTION_YES.y);
    tap(MouseButton::Left);
    ASSERT_TRUE(run_frames(2));
    EXPECT_EQ(list_texts("teamsellb"), (std::vector<std::string>{"FALCON FLIGHT"}));
    EXPECT_FALSE(user_file_exists("team/OSPREY.tea"));
    EXPECT_EQ(stop(), 0);
}

TEST_F(TeamScreens, TheDefaultTeamStaysAndNamesThatCannotBeAFileAreRefused)
{
    ASSERT_TRUE(start_menus());
    ASSERT_TRUE(click(TEAM_BUTTON));
    ASSERT_TRUE(click({ROW_X, TEAM_ROWS_Y}));
    EXPECT_TRUE(region_disabled("tmdelete"));
    ASSERT_TRUE(click(NEW_TEAM));
    ASSERT_TRUE(type_into(NAME_BOX, "Lark Wing"));
    for (const std::string_view bad : {"default", "DEFAULT", "default.x", "a.b", "a/b", "a\\b", " lead", "trail "}) {
        ASSERT_TRUE(type_into(FILE_BOX, bad));
        EXPECT_EQ(region_text("newfilenameedit"), "") << bad;
        EXPECT_TRUE(region_disabled("done")) << bad;
    }
    ASSERT_TRUE(type_into(FILE_BOX, "lark"));
    EXPECT_FALSE(region_disabled("done"));
    EXPECT_EQ(stop(), 0);
}

// A team folder that is a file: the write fails, the loaded team stays, the player is told and stays on the screen.
TEST_F(TeamScreens, AFailedWriteChangesNothingAndSaysSo)
{
    ASSERT_TRUE(start_menus(false));
    ASSERT_TRUE(open_crew_screen("Heron Wing", "heron"));
    for (int row = 0; row < 16; ++row)
        ASSERT_TRUE(pick_recruit(row));
    const std::string before = loaded_team().name;
    std::filesystem::remove_all(user_path("team"));
    write_user_file("team", "not a folder");
    ASSERT_TRUE(click(CREW_OK));
    EXPECT_EQ(screen_name(), "teamcrew");
    EXPECT_EQ(loaded_team().name, before);
    EXPECT_GE(test_reports(), 1u);
    EXPECT_TRUE(find_region("timoutdlg")->is_shown());
    EXPECT_EQ(region_text("timoutdlg"), "THE TEAM WAS NOT SAVED; NOTHING CHANGED.");
    EXPECT_EQ(stop(), 0);
}

// What the screens keep at their edges: a base name of 19 characters whole, from its file to its deletion; a
// regiments file that is cut short, whose missing regiments are empty; and a campaign's OK, which writes nothing.
TEST_F(TeamScreens, TheLongestNameAShortRegimentsFileAndACampaignsOkHoldAtTheEdges)
{
    const auto longest_name = [&] {
        ASSERT_TRUE(open_crew_screen("Long Wing", "abcdefghijklmnopqrs"));
        for (int row = 0; row < 16; ++row)
            ASSERT_TRUE(pick_recruit(row));
        ASSERT_TRUE(click(CREW_OK));
        EXPECT_EQ(loaded_team().name.size(), 19u);
        ASSERT_TRUE(user_file_exists("team/ABCDEFGHIJKLMNOPQRS.tea"));
        EXPECT_EQ(std::ranges::count(list_texts("teamsellb"), "LONG WING"), 1);
        ASSERT_TRUE(click(DELETE_BUTTON));
        point_at(QUESTION_YES.x, QUESTION_YES.y);
        tap(MouseButton::Left);
        ASSERT_TRUE(run_frames(2));
        EXPECT_FALSE(user_file_exists("team/ABCDEFGHIJKLMNOPQRS.tea"));
    };
    const auto short_regiments = [&] {
        ASSERT_TRUE(click(TEAM_BUTTON) && click(NEW_TEAM));
        ASSERT_EQ(screen_name(), "newteam");
        EXPECT_EQ(region_text("tcregname"), "Short Regiment");
        ASSERT_TRUE(click(NEXT_REGIMENT));
        EXPECT_EQ(region_text("tcregname"), "Half Regiment");
        ASSERT_TRUE(click(NEXT_REGIMENT));
        EXPECT_EQ(region_text("tcregname"), "");
    };
    const auto campaign_ok = [&] {
        ASSERT_TRUE(camp_new(2));
        set_campaign_active(true);
        const std::string team = loaded_team().name;
        screen_show_by_name("kiacrew");
        ASSERT_TRUE(run_frames(2));
        ASSERT_TRUE(click({540, 460}));
        EXPECT_EQ(screen_name(), "person");
        EXPECT_EQ(loaded_team().name, team);
        EXPECT_FALSE(user_file_exists("team/.tea"));
        set_campaign_active(false);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a base name of 19 characters", longest_name},
        {"a regiments file cut short", short_regiments},
        {"OK in a campaign", campaign_ok},
    };
    write_user_file("gui/eng/regiments.dat", stoken_wrap_text(R"("Short Regiment" "lynx.ace" "Half Regiment")", 0, 0));
    for (const auto& [what, run] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(start_menus());
        run();
        EXPECT_EQ(stop(), 0);
    }
}

// In a campaign the free places of the team, its dead and its empty ones, are filled from the recruits who are not in
// it, each pick at once; a recruit taken back leaves the place free again.
TEST_F(TeamScreens, InACampaignPicksFillTheFreePlacesAtOnce)
{
    ASSERT_TRUE(start_menus());
    ASSERT_TRUE(camp_new(2));
    set_campaign_active(true);
    sTeam& team = loaded_team();
    ASSERT_TRUE(team_state.loaded);
    team.crews[1].killed = 1;
    const auto is_free = [](const sCrewRecord& crew) { return crew.killed || crew_is_empty_place(crew); };
    const size_t free_places = static_cast<size_t>(std::ranges::count_if(team.crews, is_free));
    ASSERT_EQ(free_places, 5u);
    screen_show_by_name("kiacrew");
    ASSERT_TRUE(run_frames(2));
    ASSERT_EQ(screen_name(), "kiacrew");
    EXPECT_EQ(region_text("kiacrew0"), team.crews[0].call_sign.view());
    EXPECT_EQ(region_text("kiacrew1"), team.crews[2].call_sign.view()) << "the dead member's place is free";
    EXPECT_FALSE(find_region("kiacrew11")->is_shown());
    EXPECT_EQ(region_text("kianumselsofar"), "CREW [ PLACES: 5 ]");
    const sRegion* member = find_region("kiacrew0");
    ASSERT_TRUE(click({member->area.x + 20, member->area.y + member->area.height / 2}));
    EXPECT_EQ(region_text("kiacrewcallsign"), team.crews[0].call_sign.view()) << "a member who was in the team already";
    const std::vector<std::string> recruits = list_texts("kiacrewsellb");
    ASSERT_GE(recruits.size(), 6u);
    for (int row = 0; row < 6; ++row)
        ASSERT_TRUE(pick_recruit(row));
    EXPECT_EQ(team.crews[1].call_sign.view(), recruits[0]);
    EXPECT_EQ(team.crews[1].killed, 0);
    EXPECT_FLOAT_EQ(team.crews[1].fitness, CREW_DEFAULT_FITNESS);
    EXPECT_EQ(std::ranges::count_if(team.crews, is_free), 0);
    EXPECT_TRUE(std::ranges::none_of(team.crews, [&](const sCrewRecord& crew) {
        return crew.call_sign.view() == recruits[5];
    })) << "a sixth pick has no place";
    ASSERT_TRUE(pick_recruit(0));
    EXPECT_EQ(team.crews[1].killed, 1);
    EXPECT_EQ(region_text("kianumselsofar"), "CREW [ PLACES: 1 ]");
    set_campaign_active(false);
    EXPECT_EQ(stop(), 0);
}

}  // namespace
