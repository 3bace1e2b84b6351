// The campaign's pages by clicks, as the game ships them: the team chosen on the way into a new campaign, the hub's
// ways to the offered mission's briefing, plan, flights and weapons, the stock and the recruits, the flight from the
// room before it, and the campaign's end, which waits for its notice.
#include <fmt/core.h>

#include "Source/App/Modes.h"
#include "Source/Campaign/Briefing.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/Supply.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/GameState.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Screen.h"
#include "Source/Screens/Campaign/CampaignHub.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/Maps/MapWidget.h"
#include "tests/Support/Events.h"
#include "tests/Support/FrontEnd.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Supply.h"

namespace {

class CampaignPages : public FrontEndClicks {
protected:
    // The main menu to the hub, choosing the team on the way: the team screens lead back to the new campaign once.
    void begin_campaign()
    {
        ASSERT_TRUE(start("-appstop -nomovie -noterrain") && run_frames(2));
        ASSERT_TRUE(click_on("gocamp") && click_on("claunchnew"));
        ASSERT_EQ(screen_name(), "newcamp");
        ASSERT_TRUE(click_on("cnselteambut"));
        ASSERT_EQ(screen_name(), "teamman");
        for (const char* elsewhere :
             {"gotrain", "goinstact", "gocombat", "gocamp", "gonetwork", "goteam", "gooptions", "navimain"}) {
            ASSERT_NE(find_region(elsewhere), nullptr) << elsewhere;
            EXPECT_TRUE(region_disabled(elsewhere)) << elsewhere;
        }
        ASSERT_TRUE(click_on("teamback"));
        ASSERT_EQ(screen_name(), "newcamp");
        EXPECT_FALSE(region_disabled("navimain")) << "the bar leads to the main menu again";
        // The crews rest by themselves: at the clock's fastest rate a tired one would otherwise stop it.
        ASSERT_TRUE(click_on("cnteambut"));
        EXPECT_FALSE(region_disabled("cncreatecamp"));
        ASSERT_TRUE(click_on("cncreatecamp"));
        ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::Movie; }, 2.0));
        tap(Key::Space);  // the opening movie
        ASSERT_TRUE(
            run_until([] { return game_get_mode() == GameMode::FrontEnd && screen_name() == "campaign"; }, 5.0));
    }

    // The clock at its fastest until the hub offers a mission, whose message is then read.
    void wait_for_orders()
    {
        for (int step = 0; step < 15; ++step)
            ASSERT_TRUE(click_on("cfasttime"));
        ASSERT_TRUE(run_until([] { return region_shown("popup1"); }, 60.0));
        ASSERT_TRUE(campaign_gui.mission_offered);
        ASSERT_TRUE(click_on("popup1ok"));
    }

    // Each button in turn, and the screen it leads to.
    void walk(std::span<const std::pair<const char*, const char*>> steps)
    {
        for (const auto& [button, screen] : steps) {
            ASSERT_TRUE(click_on(button)) << button << " on " << screen_name();
            ASSERT_EQ(screen_name(), screen) << button;
        }
    }
};

TEST_F(CampaignPages, TheHubLeadsToTheOfferedMissionsPagesAndTheFlightLeavesFromTheRoomBeforeIt)
{
    begin_campaign();
    for (const char* button : {"cbriefbut", "cplanbut", "cteambut"})
        EXPECT_TRUE(region_disabled(button)) << button << ": nothing is offered yet";
    const std::pair<const char*, const char*> always_open[] = {
        {"chubsupply", "supplies"}, {"suppleave", "campaign"}, {"chubmaint", "maintenance"}, {"mtnback", "campaign"}};
    walk(always_open);

    wait_for_orders();
    ASSERT_TRUE(click_on("cbriefbut"));
    ASSERT_EQ(screen_name(), "cmissplan");
    EXPECT_TRUE(region_shown("mpbrieftxt")) << "the briefing opens on its text";
    EXPECT_EQ(region_text("mpbrieftxt"), briefings.campaign);
    ASSERT_TRUE(click_on("mpback"));
    ASSERT_TRUE(click_on("cplanbut"));
    ASSERT_EQ(screen_name(), "cmissplan");
    EXPECT_FALSE(region_shown("mpbrieftxt")) << "the plan opens on its map";
    EXPECT_FALSE(region_text("mphgnum").empty()) << "the first group's waypoint";
    ASSERT_TRUE(click_on("mptogglemapbrief"));
    EXPECT_TRUE(region_shown("mpbrieftxt"));
    const double clock = camp_get_clock();
    ASSERT_TRUE(run_seconds(1.0));
    EXPECT_GT(camp_get_clock(), clock) << "the clock runs while the mission is planned";

    const std::pair<const char*, const char*> pages[] = {
        {"mpback", "campaign"},     {"cteambut", "greenroom"},   {"grcrews", "cteamflights"},
        {"ctfweapons", "cweapons"}, {"cwssupplies", "supplies"}, {"ssweapselbut", "cweapons"},
        {"cwsback", "greenroom"},   {"grback", "campaign"},      {"chubmaint", "maintenance"},
        {"mtnweapons", "cweapons"}, {"goops", "campaign"},       {"chubcrew", "person"},
        {"cpersonbut", "kiacrew"},  {"kiadone", "person"},       {"prpersonnel", "crewcare"},
    };
    walk(pages);
    EXPECT_TRUE(region_disabled("ccpersonbut")) << "the unit runs the crews' rest";
    const std::pair<const char*, const char*> back_to_the_flights[] = {{"goops", "campaign"},
                                                                       {"cteambut", "greenroom"}};
    walk(back_to_the_flights);
    EXPECT_EQ(region_text("grheli00"), flight_roster.flights->front().members[0]->name.view());
    EXPECT_FALSE(region_disabled("grflybutton")) << "the team's best are seated at first";

    // The flight's last helicopter makes way for another of the stable, which comes without a crew: Fly waits for its
    // seats, which the crews that made way fill.
    ASSERT_TRUE(click_on("grcrews"));
    const std::vector<std::string> flight = list_texts("ctfhelflghtlstlb");
    ASSERT_FALSE(flight.empty());
    ASSERT_TRUE(click_item("ctfhelflghtlstlb", flight.size() - 1) && click_on("ctfdelhelibut"));
    const std::vector<std::string> pool = list_texts("ctfhelipoollb");
    ASSERT_GE(pool.size(), 2u);
    ASSERT_TRUE(click_item("ctfhelipoollb", 0) && click_on("ctfaddhelibut"));
    EXPECT_EQ(list_texts("ctfhlnamelb").back(), pool.front());
    ASSERT_TRUE(click_on("ctfback"));
    EXPECT_TRUE(region_disabled("grflybutton")) << "two empty seats";
    // The bar's fly icon and the hub's Fly lead to this room only once the seats are filled.
    const auto fly_refused = [&](const char* fly, std::string_view on) {
        ASSERT_TRUE(click_on(fly)) << fly;
        EXPECT_EQ(screen_name(), on) << fly;
        EXPECT_TRUE(region_shown("popup1")) << fly;
        EXPECT_EQ(region_text("popup1"), "EVERY HELICOPTER NEEDS A PILOT AND A GUNNER.") << fly;
        ASSERT_TRUE(click_on("popup1ok"));
    };
    fly_refused("flycampicon", "greenroom");
    ASSERT_TRUE(click_on("grback"));
    fly_refused("chubfly", "campaign");
    ASSERT_TRUE(click_on("cteambut"));
    ASSERT_TRUE(click_on("grcrews"));
    for (const char* seats : {"ctfhlpilotlb", "ctfhlwsolb"}) {
        ASSERT_TRUE(click_item(seats, flight.size() - 1) && click_item("ctfpilotpoollb", 0)
                    && click_on("ctfaddpilotbut"))
            << seats;
    }
    ASSERT_TRUE(click_on("ctfback"));
    ASSERT_FALSE(region_disabled("grflybutton")) << "every seat is filled";
    ASSERT_TRUE(click_on("grback") && click_on("chubfly"));
    ASSERT_EQ(screen_name(), "greenroom");
    ASSERT_TRUE(click_on("grflybutton"));
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::Flight && game_state.mission_live; }, 20.0));
    EXPECT_EQ(test_reports(), 0u);
}

// The stock on its page, and a loadout that it cannot cover refused by the weapons page with the stock as it was.
// The summary leaves out the helicopters that are not at the base and fit to fly.
TEST_F(CampaignPages, TheStockIsShownAndALoadoutItCannotCoverIsRefused)
{
    begin_campaign();
    ASSERT_TRUE(click_on("chubsupply"));
    ASSERT_EQ(screen_name(), "supplies");
    expect_supplies_page_shows_the_stock();
    // Capitals as on the campaign's other pages; the numbers of four digits at least, with leading noughts.
    EXPECT_EQ(list_texts("ammolb"), (std::vector<std::string>{"30 MM CANNON", "80 MM ROCKETS", "ANTI-TANK MISSILES",
                                                              "AIR-TO-AIR MISSILES", "250 KG BOMBS"}));
    EXPECT_EQ(list_texts("ammonumlb")[0], "24000");
    EXPECT_EQ(list_texts("ammonumlb")[1], "0720");
    EXPECT_EQ(region_text("fuelsupp"), "units: 0400");
    ASSERT_TRUE(click_on("suppleave"));

    wait_for_orders();
    // With what the first helicopter gives back, one bomb is left: a strike hangs two pairs.
    supply_apply_loadout("BOMB250", 1 - supply_drawn(0, "BOMB250") - supply_count("BOMB250"));
    flight_roster.stable[3].state = StableState::Recovering;
    flight_roster.stable[4].damage_score = HeliFitness::NotCapable;

    ASSERT_TRUE(click_on("chubsupply") && click_on("ssweapselbut"));
    ASSERT_EQ(screen_name(), "cweapons");
    const std::string summary = region_text("cweaptxtbox");
    for (size_t slot = 0; slot < STABLE_SIZE; ++slot) {
        const std::string name(flight_roster.stable[slot].name.view());
        EXPECT_EQ(summary.find(name + "\n"), slot == 3 || slot == 4 ? std::string::npos : summary.find(name)) << name;
    }
    const std::vector<sSupplyEntry> before = weapon_supply.entries;
    const std::string held(flight_roster.stable[0].loadout.view());
    ASSERT_TRUE(choose_first_loadout("Strike"));
    EXPECT_TRUE(region_shown("timoutdlg"));
    EXPECT_EQ(region_text("timoutdlg"), "NOT ENOUGH SUPPLIES.");
    EXPECT_EQ(flight_roster.stable[0].loadout.view(), held);
    ASSERT_TRUE(click_on("timoutok"));
    ASSERT_TRUE(click_on("cwssupplies"));
    std::vector<std::string> unchanged;
    for (const sSupplyEntry& entry : before)
        unchanged.push_back(fmt::format("{:04}", entry.count));
    EXPECT_EQ(list_texts("ammonumlb"), unchanged);
    EXPECT_EQ(test_reports(), 0u);
}

// The end's notice holds the clock; its answer ends the campaign and shows the closing text.
TEST_F(CampaignPages, TheCampaignsEndWaitsForItsNoticeToBeRead)
{
    begin_campaign();
    campaign.ended = true;  // as a final mission ends it
    camp_choose_end();
    ASSERT_TRUE(run_frames(2));
    ASSERT_TRUE(region_shown("campoverok"));
    EXPECT_TRUE(campaign_is_active());
    const double clock = camp_get_clock();
    ASSERT_TRUE(run_seconds(1.0));
    EXPECT_EQ(camp_get_clock(), clock);
    ASSERT_TRUE(click_on("campoverbut"));
    EXPECT_FALSE(region_shown("campoverok"));
    EXPECT_FALSE(campaign_is_active());
    EXPECT_EQ(screen_name(), "campend");
    EXPECT_EQ(test_reports(), 0u);
}

// The bar's way home from a campaign's page asks, on the hub, whether to leave the campaign; once it is left, the
// single combat missions' planner shows their own flight again. Saving first, the way home ends the campaign too.
TEST_F(CampaignPages, TheBarsWayHomeAsksBeforeTheCampaignIsLeft)
{
    begin_campaign();
    ASSERT_TRUE(click_on("chubsupply") && click_on("navimain"));
    EXPECT_EQ(screen_name(), "campaign");
    EXPECT_TRUE(region_shown("quitcampdlg"));
    ASSERT_TRUE(click_on("quitcampstay"));
    EXPECT_TRUE(campaign_is_active());
    EXPECT_FALSE(region_shown("quitcampdlg"));

    ASSERT_TRUE(click_on("chubmaint") && click_on("navimain") && click_on("quitcampgo"));
    EXPECT_EQ(screen_name(), "mainmenu");
    EXPECT_FALSE(campaign_is_active());
    ASSERT_TRUE(click_on("gocombat") && click_on("complan"));
    ASSERT_EQ(screen_name(), "missplan");
    const sMapState* map = map_widget_state(find_region_handle("ompmissmap"));
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->groups.empty()) << "the mission's flight on the map";

    ASSERT_TRUE(click_on("navimain") && click_on("gocamp") && click_on("claunchnew") && click_on("cncreatecamp"));
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::Movie; }, 2.0));
    tap(Key::Space);
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::FrontEnd && screen_name() == "campaign"; }, 5.0));
    ASSERT_TRUE(click_on("navimain") && click_on("quitcampsave"));
    ASSERT_EQ(screen_name(), "campsvld");
    ASSERT_TRUE(click_on("navimain"));
    EXPECT_EQ(screen_name(), "mainmenu");
    EXPECT_FALSE(campaign_is_active());
    EXPECT_EQ(test_reports(), 0u);
}

// The news icon of the campaign's bar is greyed on every page while there is no news, and opens the news once some
// has come.
TEST_F(CampaignPages, TheNewsOpensFromThePagesOnlyOnceThereIsNews)
{
    begin_campaign();
    const std::pair<const char*, const char*> pages[] = {
        {"chubsupply", "suppleave"}, {"chubmaint", "mtnback"}, {"chubcrew", "prback"}};
    for (const auto& [page, back] : pages) {
        ASSERT_TRUE(click_on(page)) << page;
        EXPECT_TRUE(region_disabled("conewsbut")) << page;
        ASSERT_TRUE(click_on("conewsbut"));
        EXPECT_NE(screen_name(), "campnews") << page;
        ASSERT_TRUE(click_on(back)) << back;
    }
    set_news_text("THE CHINOR BRIDGE STANDS.");
    ASSERT_TRUE(click_on("chubsupply"));
    EXPECT_FALSE(region_disabled("conewsbut"));
    ASSERT_TRUE(click_on("conewsbut"));
    EXPECT_EQ(screen_name(), "campnews");
    EXPECT_EQ(region_text("newspaper"), "THE CHINOR BRIDGE STANDS.");
    EXPECT_EQ(test_reports(), 0u);
}

// A combat mission chosen before a campaign was played and left has its flights again: the campaign had freed them.
TEST_F(CampaignPages, ACombatMissionChosenBeforeACampaignHasItsFlightsAfterIt)
{
    ASSERT_TRUE(start("-appstop -nomovie -noterrain") && run_frames(2));
    ASSERT_TRUE(click_on("gocombat") && click_on("flycom"));
    ASSERT_EQ(screen_name(), "ogroups");
    const std::string first = region_text("ogrheli00");
    ASSERT_FALSE(first.empty());
    ASSERT_TRUE(click_on("navimain") && click_on("gocamp") && click_on("claunchnew") && click_on("cncreatecamp"));
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::Movie; }, 2.0));
    tap(Key::Space);
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::FrontEnd && screen_name() == "campaign"; }, 5.0));
    ASSERT_TRUE(click_on("cquitcamp") && click_on("quitcampgo"));
    ASSERT_EQ(screen_name(), "mainmenu");

    ASSERT_TRUE(click_on("gocombat") && click_on("flycom"));
    ASSERT_EQ(screen_name(), "ogroups");
    EXPECT_EQ(region_text("ogrheli00"), first);
    EXPECT_FALSE(region_disabled("ogrflybutton")) << "every seat is filled";
    EXPECT_EQ(test_reports(), 0u);
}

}  // namespace
