// The screens before a mission, driven by clicks: a combat mission's flight made on the flights, crews and weapons
// screens is the one that flies, and in a campaign the weapons come out of the stock, which a loadout too large for
// it leaves as it was.
#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "Source/App/Modes.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CampaignGui.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/LoadoutList.h"
#include "Source/Campaign/Supply.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/GameState.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Screen.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/Object/Weapons/WeaponTypes.h"
#include "tests/Support/Events.h"
#include "tests/Support/FrontEnd.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Sandbox.h"
#include "tests/Support/Supply.h"

namespace {

class FlightScreens : public FrontEndClicks {
protected:
    bool start_menus() { return start("-appstop -nomovie -dev:nul -noterrain") && run_frames(2); }

    bool click_item_named(std::string_view list, std::string_view text)
    {
        const std::vector<std::string> texts = list_texts(list);
        const auto found = std::ranges::find(texts, text);
        return found != texts.end() && click_item(list, static_cast<size_t>(found - texts.begin()));
    }

    // A free crew member into the seat: the seat, the crew member, then the button.
    bool seat(std::string_view column, size_t row, std::string_view callsign)
    {
        return click_item(column, row) && click_item_named("otfpilotpoollb", callsign) && click_on("otfaddpilotbut");
    }

    static sFlight& first_flight() { return flight_roster.flights->front(); }
};

TEST_F(FlightScreens, AFlightMadeOnTheScreensIsTheOneInTheAir)
{
    ASSERT_TRUE(start_menus());
    ASSERT_TRUE(click_on("gocombat"));
    ASSERT_TRUE(click_on("flycom"));
    ASSERT_EQ(screen_name(), "ogroups");
    ASSERT_TRUE(flight_roster.flights && !flight_roster.flights->empty());
    ASSERT_EQ(flight_roster.flights->size(), 1u);
    ASSERT_EQ(first_flight().members.size(), 2u);
    EXPECT_FALSE(region_disabled("ogrflybutton")) << "the team's best are seated at first";
    EXPECT_EQ(region_text("ogrheli00"), first_flight().members[0]->name.view());
    // Five lines less two, 17 each, centred on the page: the headings at 201, the flight 34 below, a line each.
    EXPECT_EQ(find_region("ogrhelilab")->area.y, 201);
    EXPECT_EQ(find_region("ogrflight00")->area.y, 235);
    EXPECT_EQ(find_region("ogrweapon01")->area.y, 269);
    EXPECT_FALSE(find_region("ogrflight01")->is_shown());

    // The last helicopter of the flight makes way for one of the stable's others, which comes without a crew.
    ASSERT_TRUE(click_on("ogrcrews"));
    ASSERT_EQ(screen_name(), "oteamflights");
    const auto details_name = [] {
        return region_text("ogeneraltxt").substr(0, region_text("ogeneraltxt").find('\n'));
    };
    const auto named_in_details = [&](std::string_view name) { return details_name().ends_with(name); };
    EXPECT_TRUE(named_in_details(first_flight().members[0]->name.view())) << "the row switched on as the page opens";
    const size_t last = first_flight().members.size() - 1;
    const std::string leaving(first_flight().members[last]->name.view());
    ASSERT_TRUE(click_item("otfhelflghtlstlb", last));
    EXPECT_TRUE(named_in_details(leaving));
    EXPECT_EQ(region_text("ogentxtlab"), "HELICOPTER");
    ASSERT_TRUE(click_on("otfdelhelibut"));
    EXPECT_FALSE(region_disabled("otfflybut"));
    const std::vector<std::string> pool = list_texts("otfhelipoollb");
    ASSERT_GE(pool.size(), 2u);
    EXPECT_EQ(pool.back(), leaving) << "back in the pool, last";
    const std::string joining = pool.front();
    ASSERT_TRUE(click_item_named("otfhelipoollb", joining));
    ASSERT_TRUE(click_on("otfaddhelibut"));
    sFlightMember* newcomer = first_flight().members.back();
    ASSERT_EQ(newcomer->name.view(), joining);
    EXPECT_TRUE(region_disabled("otfflybut")) << "two empty seats";
    // The names stand in their own column, over the rows that pick them.
    std::vector<std::string> names;
    for (const sFlightMember* member : first_flight().members)
        names.emplace_back(member->name.view());
    EXPECT_EQ(list_texts("otfhlnamelb"), names);
    EXPECT_EQ(list_texts("otfhelflghtlstlb"), std::vector<std::string>(names.size()));
    // Every mission helicopter of the flight's group is flown already: a third has no place.
    ASSERT_TRUE(click_item_named("otfhelipoollb", leaving));
    ASSERT_TRUE(click_on("otfaddhelibut"));
    EXPECT_EQ(region_text("timoutdlg"), "THIS FLIGHT HAS NO PLACE FOR ANOTHER HELICOPTER.");
    EXPECT_EQ(first_flight().members.size(), names.size());
    ASSERT_TRUE(click_on("timoutok"));

    // The lead's pilot gives his seat to the first of the free crew, who stays chosen in the pool meanwhile; the
    // newcomer is crewed from the pool.
    sFlightMember* lead = first_flight().members.front();
    const std::string lead_pilot(lead->pilot->call_sign.view());
    const std::string new_pilot = list_texts("otfpilotpoollb").at(0);
    ASSERT_TRUE(click_item("otfpilotpoollb", 0));
    ASSERT_TRUE(click_item("otfhlpilotlb", 0));
    EXPECT_TRUE(named_in_details(lead->pilot->name.view())) << "a seat shows its crew member";
    EXPECT_EQ(region_text("ogentxtlab"), "CREW MEMBER");
    ASSERT_TRUE(click_on("otfdelpilotbut"));
    EXPECT_EQ(lead->pilot, nullptr);
    EXPECT_EQ(list_texts("otfpilotpoollb").back(), lead_pilot) << "back in the pool, last";
    ASSERT_TRUE(find_region("otfaddpilotbut")->is_shown()) << "the crew member chosen in the pool is chosen still";
    ASSERT_TRUE(click_on("otfaddpilotbut"));
    ASSERT_NE(lead->pilot, nullptr);
    EXPECT_EQ(lead->pilot->call_sign.view(), new_pilot);
    EXPECT_TRUE(region_disabled("otfflybut"));
    std::vector<std::string> crew = list_texts("otfpilotpoollb");
    const size_t row = first_flight().members.size() - 1;
    ASSERT_TRUE(seat("otfhlpilotlb", row, crew[0]));
    EXPECT_TRUE(region_disabled("otfflybut")) << "the gunner's seat is still empty";
    ASSERT_TRUE(seat("otfhlwsolb", row, list_texts("otfpilotpoollb")[0]));
    EXPECT_FALSE(region_disabled("otfflybut"));
    EXPECT_EQ(list_texts("otfhlpilotlb")[0], new_pilot);
    const std::string newcomer_pilot(newcomer->pilot->call_sign.view()),
        newcomer_gunner(newcomer->gunner->call_sign.view());

    // The lead is given the strike loadout.
    ASSERT_TRUE(click_on("otfweapons"));
    ASSERT_EQ(screen_name(), "oweapons");
    const size_t lead_slot = static_cast<size_t>(lead - flight_roster.stable.data());
    ASSERT_TRUE(click_on(fmt::format("owsheli{}but", lead_slot + 1)));
    EXPECT_FALSE(region_disabled("owlaccload"));
    for (int step = 0; step < 6 && region_text("owlname") != "Strike"; ++step)
        ASSERT_TRUE(click_on("owlnextwl"));
    ASSERT_EQ(region_text("owlname"), "Strike");
    EXPECT_EQ(region_text("owlwpn3"), region_text("owlwpn4")) << "a pair of stations";
    ASSERT_TRUE(click_on("owlaccload"));
    EXPECT_EQ(lead->loadout.view(), "Strike");
    EXPECT_NE(region_text("oweaptxtbox").find(std::string(lead->name.view()) + "\n  Strike"), std::string::npos);

    ASSERT_TRUE(click_on("owsflybut"));
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::Flight && game_state.mission_live; }, 20.0));
    const sHelis* player = player_heli_object();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->roster_member, lead);
    EXPECT_EQ(player->loadout_name.view(), "Strike");
    EXPECT_EQ(lead->pilot->call_sign.view(), new_pilot);
    const sWeaponSystem* weapons = weapon_system_object(player->weapon_system);
    ASSERT_NE(weapons, nullptr);
    EXPECT_TRUE(std::ranges::any_of(weapons->slots(),
                                    [](const sWeaponSlot& slot) { return slot.type == find_weapon_type("BOMB250"); }));
    const sHelis* joined = heli_object(newcomer->heli);
    ASSERT_NE(joined, nullptr) << joining << " flies";
    EXPECT_EQ(joined->roster_member->pilot->call_sign.view(), newcomer_pilot);
    EXPECT_EQ(joined->roster_member->gunner->call_sign.view(), newcomer_gunner);
    EXPECT_EQ(test_reports(), 0u);
}

// Only a helicopter at the base and fit to fly, at least in part, is offered; its details tell how fit it is.
TEST_F(FlightScreens, ThePoolOffersTheHelicoptersInServiceAndTheDetailsTellTheirFitness)
{
    ASSERT_TRUE(start_menus());
    ASSERT_TRUE(click_on("gocombat"));
    ASSERT_TRUE(click_on("flycom"));
    struct sCase {
        StableState state;
        HeliFitness fitness;
        const char* shown;  // in the details, or null for a helicopter not offered
    };
    const sCase cases[] = {{StableState::Available, HeliFitness::Partial, "[PARTLY FIT]"},
                           {StableState::Recovering, HeliFitness::Full, nullptr},
                           {StableState::Lost, HeliFitness::Full, nullptr},
                           {StableState::Available, HeliFitness::NotCapable, nullptr}};
    std::vector<sFlightMember*> spare;
    for (sFlightMember& member : flight_roster.stable) {
        if (std::ranges::find(first_flight().members, &member) == first_flight().members.end())
            spare.push_back(&member);
    }
    ASSERT_GE(spare.size(), std::size(cases));
    for (size_t index = 0; index < std::size(cases); ++index)
        spare[index]->state = cases[index].state, spare[index]->damage_score = cases[index].fitness;
    ASSERT_TRUE(click_on("ogrcrews"));
    for (size_t index = 0; index < std::size(cases); ++index) {
        const std::string name(spare[index]->name.view());
        const std::vector<std::string> pool = list_texts("otfhelipoollb");
        ASSERT_EQ(std::ranges::count(pool, name), cases[index].shown ? 1 : 0) << name;
        if (cases[index].shown) {
            ASSERT_TRUE(click_item_named("otfhelipoollb", name));
            EXPECT_NE(region_text("ogeneraltxt").find(std::string("\n") + cases[index].shown + "\n"), std::string::npos)
                << region_text("ogeneraltxt");
        }
    }
    ASSERT_TRUE(click_item("otfhelflghtlstlb", 0));
    EXPECT_NE(region_text("ogeneraltxt").find("\n[READY]\n"), std::string::npos) << region_text("ogeneraltxt");
    EXPECT_EQ(test_reports(), 0u);
}

// The debriefing's team button waits; leaving asks to save only a team that may be saved, which the default team is
// not.
TEST_F(FlightScreens, TheDebriefingAsksToSaveOnlyATeamOfThePlayersOwn)
{
    ASSERT_TRUE(start_menus());
    ASSERT_TRUE(click_on("gocombat"));
    ASSERT_TRUE(click_on("flycom"));
    for (const bool own : {false, true}) {
        loaded_team().name = own ? "Osprey" : "default";
        screen_show_by_name("odebrief");
        ASSERT_TRUE(run_frames(2));
        ASSERT_EQ(screen_name(), "odebrief");
        EXPECT_TRUE(region_disabled("odbteamsave")) << own;
        ASSERT_TRUE(click_on("odbleave"));
        EXPECT_EQ(find_region("leavedbrfdlg")->is_shown(), own);
        EXPECT_EQ(screen_name(), own ? "odebrief" : "combat");
    }
    ASSERT_TRUE(click_on("leavesave"));
    EXPECT_EQ(screen_name(), "combat");
    EXPECT_TRUE(user_file_exists("team/Osprey.tea"));
    EXPECT_FALSE(user_file_exists("team/default.tea"));
    EXPECT_EQ(test_reports(), 0u);
}

// A weapons file without the player's loadouts leaves the screen empty, and Accept gives nothing.
TEST_F(FlightScreens, WithoutALoadoutTheWeaponsScreenShowsAndChangesNothing)
{
    ASSERT_TRUE(start_menus());
    ASSERT_TRUE(click_on("gocombat"));
    ASSERT_TRUE(click_on("flycom"));
    const std::vector<sLoadout> shipped = std::exchange(heli_loadouts, {});
    ASSERT_TRUE(click_on("ogrweapons"));
    ASSERT_EQ(screen_name(), "oweapons");
    for (const std::string_view name : {"owlname", "owlwpn0", "owlwpn0num", "owlwpn6", "oweaptxtbox"})
        EXPECT_EQ(region_text(name), "") << name;
    const std::string held(flight_roster.stable[0].loadout.view());
    ASSERT_TRUE(click_on("owsheli1but"));
    ASSERT_TRUE(click_on("owlnextwl"));
    ASSERT_TRUE(click_on("owlaccload"));
    EXPECT_EQ(flight_roster.stable[0].loadout.view(), held);
    heli_loadouts = shipped;
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(FlightScreens, InACampaignTheStockIsShownAndALoadoutItCannotCoverIsRefused)
{
    ASSERT_TRUE(start_menus());
    ASSERT_TRUE(camp_new(2) && heli_roster_read("heli.dat", ""));  // Taj, as the new campaign screen begins it
    set_campaign_active(true);
    // What the first helicopter holds goes back before a new loadout is taken. A strike hangs a pair of bombs twice:
    // with what comes back, one bomb is all there is.
    supply_apply_loadout("BOMB250", 1 - supply_drawn(0, "BOMB250") - supply_count("BOMB250"));

    screen_show_by_name("supplies");
    ASSERT_TRUE(run_frames(2));
    ASSERT_EQ(screen_name(), "supplies");
    expect_supplies_page_shows_the_stock();

    screen_show_by_name("cweapons");
    ASSERT_TRUE(run_frames(2));
    ASSERT_EQ(screen_name(), "cweapons");
    const std::vector<sSupplyEntry> before = weapon_supply.entries;
    const std::string held(flight_roster.stable[0].loadout.view());
    ASSERT_TRUE(choose_first_loadout("Strike"));
    EXPECT_TRUE(find_region("timoutdlg")->is_shown());
    EXPECT_EQ(region_text("timoutdlg"), "NOT ENOUGH SUPPLIES.");
    EXPECT_EQ(flight_roster.stable[0].loadout.view(), held);
    ASSERT_EQ(weapon_supply.entries.size(), before.size());
    for (size_t index = 0; index < before.size(); ++index)
        EXPECT_EQ(weapon_supply.entries[index].count, before[index].count) << before[index].weapon;
    ASSERT_TRUE(click_on("timoutok"));

    // One that the stock covers is taken out of it.
    const i32 missiles = supply_count("ATGM") + supply_drawn(0, "ATGM");
    ASSERT_TRUE(choose_first_loadout("Tank hunter"));
    EXPECT_EQ(flight_roster.stable[0].loadout.view(), "Tank Hunter");
    EXPECT_EQ(supply_count("ATGM"), missiles - 16);
    set_campaign_active(false);
    EXPECT_EQ(test_reports(), 0u);
}

}  // namespace
