// The campaign by clicks, as the game ships it: a new campaign and its opening movie, the hub with its clock, the
// missions that it offers flown and won, the debriefing, the news, a save, a restart and a load; missions left to
// lapse and the court martial; and the campaign's end with its closing movie and text.
#include <fmt/core.h>

#include "Platform/Text.h"
#include "SDK/GEN/Shell/App.h"
#include "Source/App/Modes.h"
#include "Source/App/MovieMode.h"
#include "Source/Campaign/CampGroups.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CrewCondition.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/Supply.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/GameState.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Popup.h"
#include "Source/Gui/Screen.h"
#include "Source/Gui/WidgetText.h"
#include "Source/Mission/CombatRecord.h"
#include "Source/Mission/Objectives.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Weapons/Launch.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/Debrief.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/World/World.h"
#include "Source/World/WorldSymbols.h"
#include "tests/Support/FullDisk.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Sandbox.h"

namespace {

struct sPoint {
    int x, y;
};

// The centres of the buttons, in the layout's pixels, which the test window shows one to one.
constexpr sPoint CAMPAIGN_BUTTON = {516, 188}, NEW_CAMPAIGN = {320, 460}, START = {540, 460}, AREA_LEFT = {246, 92};
constexpr sPoint TEAM_SWITCH = {242, 182}, FASTER = {120, 228}, POPUP_OK = {320, 333}, FLY = {540, 460},
                 CONTINUE = {540, 460};
constexpr sPoint NEWS_ICON = {448, 20}, SAVE_ICON = {482, 20}, SAVE_NAME = {170, 102}, SAVE_BUTTON = {170, 146};
constexpr sPoint FIRST_SLOT = {140, 130}, LOAD_BUTTON = {540, 460}, QUIT_CAMPAIGN = {100, 460};
constexpr sPoint QUIT_SAVING_FIRST = {320, 254}, QUIT_WITHOUT_SAVING = {320, 294}, COURT_MARTIAL_OK = {320, 333};
constexpr sPoint FIRST_SAVE_ROW = {436, 94}, SECOND_TIME_ROW = {548, 110}, DELETE_BUTTON = {330, 460};
constexpr sPoint ANSWER_YES = {320, 294}, ANSWER_NO = {320, 334}, BACK_BUTTON = {100, 460};
constexpr sPoint QUIT_ICON = {622, 20}, QUIT_STAYING = {320, 334};
constexpr float STRIKE_RANGE = 400, STRIKE_HEIGHT = 60;  // metres from the target, and above it
constexpr double SHOT_TIME = 30;                         // seconds, the longest that a shot may fly
constexpr double CAMPAIGN_DAWN = 6 * 3600.0;             // the campaign's clock when it begins

std::string_view screen_name()
{
    const sScreen* screen = obj_as<sScreen>(gui_get_controller()->current_screen, form_Screen);
    return screen ? screen->name.view() : std::string_view();
}

std::string region_text(std::string_view name)
{
    const sRegion* region = find_region(name);
    return region && region->text ? region->text : "";
}

std::vector<std::string> list_texts(std::string_view name)
{
    std::vector<std::string> texts;
    if (const sListbox* list = listbox_get(find_region_handle(name))) {
        for (const Handle item : listbox_items(*list))
            texts.push_back(region_text(obj_get<sRegion>(item)->name.view()));
    }
    return texts;
}

bool popup_showing(std::string_view name)
{
    const sRegion* popup = find_region(name);
    return popup && popup->is_shown();
}

class CampaignHub : public GameTest {
protected:
    // Any report ends the run, unless the test means to see one.
    bool start_menus(bool reports_expected = false)
    {
        return start(reports_expected ? "-nomovie -dev:nul -noterrain" : "-appstop -nomovie -dev:nul -noterrain")
               && run_frames(2);
    }

    bool click(sPoint at)
    {
        point_at(at.x, at.y);
        run_frames(1);
        tap(MouseButton::Left);
        return run_frames(2);
    }

    // From the main menu through the opening movie to the hub.
    void begin_campaign(bool in_bel, bool crews_managed = false)
    {
        ASSERT_TRUE(click(CAMPAIGN_BUTTON));
        ASSERT_EQ(screen_name(), "camplaunch");
        ASSERT_TRUE(click(NEW_CAMPAIGN));
        ASSERT_EQ(screen_name(), "newcamp");
        EXPECT_EQ(region_text("cnareaname"), "TAJ");
        if (in_bel) {
            ASSERT_TRUE(click(AREA_LEFT));
        }
        EXPECT_EQ(region_text("cnareaname"), in_bel ? "BEL" : "TAJ");
        // Unless the player manages their rest, the crews rest by themselves.
        if (!crews_managed) {
            ASSERT_TRUE(click(TEAM_SWITCH));
        }
        EXPECT_EQ(campaign_get_team_mode(), crews_managed);
        ASSERT_TRUE(click(START));
        ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::Movie; }, 2.0));
        ASSERT_TRUE(run_seconds(0.5));
        tap(Key::Space);
        ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::FrontEnd && !screen_name().empty(); }, 5.0));
        EXPECT_EQ(screen_name(), "campaign");
        EXPECT_TRUE(campaign_is_active());
        EXPECT_EQ(campaign.area, in_bel ? 1 : 2);
    }

    void clock_at_fastest()
    {
        for (int step = 0; step < 15; ++step)
            click(FASTER);
    }

    // The clock at its fastest until the hub offers a mission; its name, or none when the campaign ended first.
    // Other messages are read on the way.
    std::string wait_for_orders()
    {
        clock_at_fastest();
        while (campaign_is_active()) {
            if (!run_until(
                    [] { return popup_showing("popup1") || popup_showing("campoverok") || !campaign_is_active(); },
                    120.0))
                return "";
            // The campaign's end waits for its notice to be read.
            if (popup_showing("campoverok")) {
                messages.push_back(region_text("campoverok"));
                click(POPUP_OK);
            }
            if (!campaign_is_active())
                break;
            const bool offered = campaign_gui.mission_offered && !campaign_gui.warning_shown;
            messages.push_back(region_text("popup1"));
            const sCampMission* mission = campaign_get_current_mission_record();
            const std::string name = mission ? std::string(mission->name.view()) : "";
            click(POPUP_OK);
            if (offered)
                return name;
            clock_at_fastest();
        }
        return "";
    }

    std::vector<std::string> messages;  // of the hub, as they were read

    // The clock runs on under the debriefing, so a message may wait over it.
    void leave_debriefing()
    {
        if (popup_showing("popup1")) {
            messages.push_back(region_text("popup1"));
            ASSERT_TRUE(click(POPUP_OK));
        }
        ASSERT_TRUE(click(CONTINUE));
        ASSERT_EQ(screen_name(), "campaign");
    }

    // The player's heaviest weapon that hurts it, from above and in front of it, shot after shot.
    bool strike(Handle target)
    {
        const sWorld* victim = world_object(target);
        const sHelis* heli = player_heli_object();
        const sWeaponSlot* weapon = nullptr;
        for (const sWeaponSlot& slot : weapon_system_object(heli->weapon_system)->slots()) {
            const sWeaponType* type = weapon_type_get(slot.type);
            if (type && slot.shots_carried > 0 && weapon_effective_against(slot.type, object_get_common_type(target))
                && (!weapon || type->damage > weapon_type_get(weapon->type)->damage))
                weapon = &slot;
        }
        if (!victim || !weapon)
            return false;
        const Vec3 from = victim->position + Vec3{STRIKE_RANGE, STRIKE_HEIGHT, 0};
        for (i32 shot = 0; shot < weapon->shots_carried && world_object(target) && victim->is_alive(); ++shot) {
            const Handle projectile = weapon_launch(player_heli, from, MAT34_IDENTITY, target, weapon->type, true, 0);
            run_until([&] { return !world_object(projectile); }, SHOT_TIME);
            run_frames(2);
        }
        return !world_object(target) || !victim->is_alive();
    }

    // Flies the offered mission from the hub, through the room before the flight, meets its objectives and comes back
    // to the debriefing.
    void fly_and_win()
    {
        ASSERT_TRUE(click(FLY));
        ASSERT_EQ(screen_name(), "greenroom") << "the crews are seated";
        ASSERT_TRUE(click(FLY));
        ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::Flight && game_state.mission_live; }, 30.0));
        for (const sObjective& objective : mission_score.objectives) {
            const sObjectiveCondition& success = objective.sides[0];
            if (success.kind == ObjectiveKind::DestroyUnit) {
                EXPECT_TRUE(strike(success.target)) << objective.description.view();
            }
            for (const sObjectiveMember& member : success.members)
                strike(member.member);
        }
        ASSERT_TRUE(run_until([] { return mission_score.status != MissionStatus::Running; }, 600.0));
        EXPECT_EQ(mission_score.status, MissionStatus::Succeeded);
        tap(Key::Escape);
        ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::FrontEnd; }, 2.0));
        tap(Key::Y);
        ASSERT_TRUE(run_until([] { return screen_name() == "cdebrief"; }, 20.0));
    }
};

// The world log tells what a player reads on the way, so that a run can be followed from outside: the hub's notices
// and the line at the foot of the flight.
TEST_F(CampaignHub, ANewCampaignIsFlownDebriefedSavedAndLoadedAgainAfterARestart)
{
    ASSERT_TRUE(start("-appstop -nomovie -dev:nul -noterrain -worldlog") && run_frames(2));
    begin_campaign(true);
    const double started = camp_get_clock();
    EXPECT_NEAR(started, CAMPAIGN_DAWN, 60.0) << "the campaign begins at dawn";
    ASSERT_TRUE(run_seconds(2.0));
    EXPECT_GT(camp_get_clock(), started) << "the clock runs on the hub";
    EXPECT_TRUE(find_region("flycampicon")->is_disabled()) << "nothing is offered yet";

    EXPECT_EQ(wait_for_orders(), "bmis1_1");
    EXPECT_FALSE(find_region("flycampicon")->is_disabled());
    EXPECT_NE(region_text("chubbrief").find("OLSHA"), std::string::npos) << region_text("chubbrief");
    fly_and_win();
    const std::string log = read_user_file("world.log");
    EXPECT_NE(log.find("The front end shows the pop-up <popup1>: NEW ORDERS: A MISSION IS READY TO FLY.\n"),
              std::string::npos);
    EXPECT_NE(log.find("The message line says <MISSION ACCOMPLISHED: THE BRIDGE IS OPEN TO US. NOW FLY HOME>\n"),
              std::string::npos)
        << "whole, and it says what is still to do";
    EXPECT_GE(game_settings.time_of_day, 7 * 3600.0f) << "flown by day";
    EXPECT_LT(game_settings.time_of_day, 19 * 3600.0f);
    EXPECT_EQ(region_text("cdbmissionstatus"), "ACHIEVED");
    EXPECT_EQ(list_texts("cdbhelilb").size(), 2u);
    EXPECT_EQ(list_texts("cdbhstatlb"), (std::vector<std::string>{"NO DAMAGE", "NO DAMAGE"})) << "never hit";
    EXPECT_EQ(list_texts("cdbcrewlb").size(), 4u) << "a pilot and a gunner in each";
    EXPECT_EQ(list_texts("cdbcstatlb").size(), 4u);
    leave_debriefing();
    EXPECT_EQ(screen_name(), "campaign");
    EXPECT_GE(camp_get_clock(), 19 * 3600.0 + 1800.0) << "wound on past the window's end";

    const std::string second = wait_for_orders();
    EXPECT_TRUE(second == "bmis2_1" || second == "bmis2_2") << second;
    ASSERT_TRUE(click(SAVE_ICON));
    ASSERT_EQ(screen_name(), "campsvld");
    ASSERT_TRUE(click(SAVE_NAME));
    type_text(std::string(20, '\b') + "first blood\r");
    ASSERT_TRUE(run_frames(2));
    const double saved_clock = camp_get_clock();
    ASSERT_TRUE(click(SAVE_BUTTON));
    EXPECT_TRUE(popup_showing("timoutdlg"));
    EXPECT_EQ(region_text("timoutdlg"), "CAMPAIGN SAVED.") << "the save is confirmed";
    EXPECT_EQ(list_texts("cslsavelb"), std::vector<std::string>{"[B] FIRST BLOOD"});
    ASSERT_TRUE(run_seconds(3.0));
    EXPECT_EQ(screen_name(), "campaign") << "the notice leads back";
    EXPECT_EQ(test_reports(), 0u);

    // A new run: the main menu's campaign button, the slot, and the campaign as it was saved.
    ASSERT_TRUE(start_menus());
    EXPECT_FALSE(campaign_is_active());
    ASSERT_TRUE(click(CAMPAIGN_BUTTON));
    EXPECT_EQ(list_texts("clsavelb"), std::vector<std::string>{"[B] FIRST BLOOD"});
    EXPECT_TRUE(find_region("loadcampbut")->is_disabled());
    ASSERT_TRUE(click(FIRST_SLOT));
    EXPECT_FALSE(find_region("loadcampbut")->is_disabled());
    ASSERT_TRUE(click(LOAD_BUTTON));
    EXPECT_EQ(screen_name(), "campaign");
    EXPECT_TRUE(campaign_is_active());
    EXPECT_NEAR(camp_get_clock(), saved_clock, 1.0);
    EXPECT_EQ(campaign_get_save_name(), "FIRST BLOOD");
    EXPECT_EQ(wait_for_orders(), second) << "offered again after the load";
    messages.clear();
    fly_and_win();
    leave_debriefing();

    // The news comes in by the clock, and the newspaper has it.
    EXPECT_FALSE(wait_for_orders().empty());
    EXPECT_NE(std::ranges::find(messages, "THE NEWS HAS COME IN."), messages.end());
    EXPECT_FALSE(find_region("conewsbut")->is_disabled());
    ASSERT_TRUE(click(NEWS_ICON));
    EXPECT_EQ(screen_name(), "campnews");
    EXPECT_FALSE(region_text("newspaper").empty());
    ASSERT_NE(find_region("newspaper"), nullptr);
    EXPECT_TRUE(find_region("newspaper")->is_shown());
    EXPECT_EQ(test_reports(), 0u);
}

// Every offered mission flown and won, in each area, to the final one: the closing movie and the end text.
TEST_F(CampaignHub, EachCampaignIsFlownToItsEndAndItsClosingMovieAndText)
{
    for (const bool in_bel : {true, false}) {
        ASSERT_TRUE(start_menus());
        begin_campaign(in_bel);
        std::vector<std::string> flown;
        for (std::string mission = wait_for_orders(); !mission.empty(); mission = wait_for_orders()) {
            flown.push_back(mission);
            fly_and_win();
            leave_debriefing();
            ASSERT_LT(flown.size(), 12u);
        }
        EXPECT_GE(flown.size(), 5u);
        ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::Movie; }, 2.0)) << "the closing movie";
        ASSERT_TRUE(run_seconds(0.5));
        tap(Key::Space);
        ASSERT_TRUE(run_until([] { return screen_name() == "campend"; }, 5.0));
        EXPECT_FALSE(campaign_is_active());
        EXPECT_FALSE(region_text("campendtxt").empty());
        EXPECT_EQ(region_text("campendtxt").find("NO BRIEFING"), std::string::npos);
        EXPECT_EQ(test_reports(), 0u);
    }
}

TEST_F(CampaignHub, AnOfferedMissionLeftToLapseBringsTheCourtMartialAndTheMainMenu)
{
    ASSERT_TRUE(start_menus());
    begin_campaign(false);
    ASSERT_FALSE(wait_for_orders().empty());
    clock_at_fastest();
    ASSERT_TRUE(run_until([] { return popup_showing("popup1"); }, 60.0));
    EXPECT_EQ(region_text("popup1"), "THE MISSION WINDOW CLOSES IN TWO MINUTES.");
    click(POPUP_OK);
    clock_at_fastest();
    ASSERT_TRUE(run_until([] { return popup_showing("courtsmartialdlg"); }, 300.0));
    EXPECT_EQ(region_text("courtsmartialdlg"), "COURT MARTIAL: YOU DID NOT FLY YOUR ORDERS.");
    const double frozen = camp_get_clock();
    ASSERT_TRUE(run_seconds(1.0));
    EXPECT_EQ(camp_get_clock(), frozen) << "the hub stops";
    ASSERT_TRUE(click(COURT_MARTIAL_OK));
    EXPECT_EQ(screen_name(), "mainmenu");
    EXPECT_FALSE(campaign_is_active());
    EXPECT_TRUE(team_state.loaded) << "the default team again";
    EXPECT_EQ(test_reports(), 0u);
}

// Without the court martial the lapsed mission only tells the player, and the campaign goes on to its next orders.
TEST_F(CampaignHub, WithNoCourtMartialALapsedMissionLeavesTheCampaignGoingOn)
{
    ASSERT_TRUE(start("-appstop -nomovie -dev:nul -noterrain -no_cm") && run_frames(2));
    begin_campaign(false);
    const std::string first = wait_for_orders();
    ASSERT_FALSE(first.empty());
    clock_at_fastest();
    ASSERT_TRUE(run_until([] { return popup_showing("popup1"); }, 60.0));
    click(POPUP_OK);  // the window closes in two minutes
    clock_at_fastest();
    ASSERT_TRUE(run_until([] { return popup_showing("popup1") || popup_showing("courtsmartialdlg"); }, 300.0));
    EXPECT_FALSE(popup_showing("courtsmartialdlg"));
    EXPECT_EQ(region_text("popup1"), "YOUR MISSING CREWS ARE STRUCK OFF THE ROSTER.");
    click(POPUP_OK);
    EXPECT_EQ(screen_name(), "campaign");
    EXPECT_TRUE(campaign_is_active());
    EXPECT_EQ(region_text("chubbrief"), "") << "the lapsed orders are no longer shown";
    const std::string next = wait_for_orders();
    EXPECT_FALSE(next.empty());
    EXPECT_NE(next, first);
    EXPECT_EQ(test_reports(), 0u);
}

// What one campaign did stays with it: a second one in the same run starts from its own area's beginning.
TEST_F(CampaignHub, ASecondCampaignInOneRunCarriesNothingOverFromTheFirst)
{
    ASSERT_TRUE(start_menus());
    begin_campaign(true);
    EXPECT_EQ(wait_for_orders(), "bmis1_1");
    fly_and_win();
    leave_debriefing();
    ASSERT_EQ(get_counter("bel_wins"), 1);
    const auto objective_results = [] {
        std::vector<i32> results;
        for (const std::string& name : campaign.objectives) {
            const sWorldSymbol* symbol = world_symbol_find(name);
            results.push_back(symbol ? symbol->value : 0);
        }
        return results;
    };
    const auto all_open = [](const std::vector<i32>& results) {
        return std::ranges::all_of(results, [](i32 result) { return result == 1; });
    };
    ASSERT_FALSE(campaign.objectives.empty());
    EXPECT_FALSE(all_open(objective_results())) << "the won mission's objective is reached";
    EXPECT_FALSE(dead_objects.empty()) << "the mission destroyed its targets";
    ASSERT_TRUE(click(QUIT_CAMPAIGN));
    ASSERT_TRUE(popup_showing("quitcampdlg"));
    ASSERT_TRUE(click(QUIT_WITHOUT_SAVING));
    EXPECT_FALSE(campaign_is_active());
    EXPECT_EQ(screen_name(), "mainmenu");

    begin_campaign(true);
    EXPECT_LT(camp_get_clock(), CAMPAIGN_DAWN + 60.0);
    EXPECT_EQ(combat_record.missions_flown, 0);
    EXPECT_EQ(get_counter("bel_wins"), 0);
    EXPECT_TRUE(all_open(objective_results()));
    EXPECT_TRUE(dead_objects.empty());
    EXPECT_TRUE(find_region("flycampicon")->is_disabled());
    EXPECT_EQ(wait_for_orders(), "bmis1_1");
    EXPECT_EQ(test_reports(), 0u);
}

// The save and load screen: a name that the campaign's file cannot hold is refused, a row chosen in either list is
// chosen in both, a save under a name that is taken asks first, and a delete asks and closes up the slots.
TEST_F(CampaignHub, TheSaveScreenRefusesAQuotedNameAsksBeforeOverwritingAndDeletingAndKeepsItsListsInStep)
{
    ASSERT_TRUE(start_menus());
    begin_campaign(false);
    const auto save_as = [&](std::string_view name) {
        ASSERT_TRUE(click(SAVE_ICON));
        ASSERT_EQ(screen_name(), "campsvld");
        ASSERT_TRUE(click(SAVE_NAME));
        type_text(std::string(30, '\b') + std::string(name) + "\r");
        ASSERT_TRUE(run_frames(2));
    };
    save_as("A\"B");
    EXPECT_EQ(region_text("timoutdlg"), "A SAVE NAME MAY HOLD NO QUOTE MARK.");
    EXPECT_EQ(campaign_get_save_name(), "Taj campaign");
    ASSERT_TRUE(run_seconds(2.5));
    EXPECT_EQ(screen_name(), "campsvld") << "a refusal does not leave";
    for (const std::string_view name : {"ONE", "TWO"}) {
        save_as(name);
        ASSERT_TRUE(click(SAVE_BUTTON));
        ASSERT_TRUE(run_seconds(2.5));
        EXPECT_EQ(screen_name(), "campaign");
    }
    ASSERT_TRUE(click(SAVE_ICON));
    EXPECT_EQ(list_texts("cslsavelb"), (std::vector<std::string>{"[T] ONE", "[T] TWO"}));
    EXPECT_TRUE(find_region("csldelbut")->is_disabled());
    ASSERT_TRUE(click(SECOND_TIME_ROW));
    EXPECT_EQ(listbox_get(find_region_handle("cslsavelb"))->selected, 1) << "the time list chose the name's row";
    EXPECT_FALSE(find_region("csldelbut")->is_disabled());
    EXPECT_FALSE(find_region("cslloadbut")->is_disabled());

    // The name of a slot: the question first, and then the same slot.
    ASSERT_TRUE(click(SAVE_BUTTON));
    EXPECT_TRUE(popup_showing("csvlddialog"));
    EXPECT_EQ(region_text("csvlddialog"), "OVERWRITE THIS SAVED CAMPAIGN?");
    ASSERT_TRUE(click(ANSWER_YES));
    EXPECT_EQ(camp_slot_count(), 2u);
    ASSERT_TRUE(run_seconds(2.5));

    ASSERT_TRUE(click(SAVE_ICON));
    ASSERT_TRUE(click(FIRST_SAVE_ROW));
    ASSERT_TRUE(click(DELETE_BUTTON));
    EXPECT_EQ(region_text("csvlddialog"), "DELETE THIS SAVED CAMPAIGN?");
    ASSERT_TRUE(click(ANSWER_NO));
    EXPECT_EQ(camp_slot_count(), 2u);
    ASSERT_TRUE(click(FIRST_SAVE_ROW));
    ASSERT_TRUE(click(DELETE_BUTTON));
    ASSERT_TRUE(click(ANSWER_YES));
    EXPECT_EQ(list_texts("cslsavelb"), std::vector<std::string>{"[T] TWO"});
    EXPECT_EQ(list_texts("cslstimelb").size(), 1u);
    EXPECT_EQ(camp_read_summary(campaign_save_dir(0)).value_or(std::pair<std::string, std::string>{}).first, "[T] TWO");
    EXPECT_TRUE(find_region("csldelbut")->is_disabled());
    EXPECT_EQ(test_reports(), 0u);
}

// The box takes no more of a name than it shows. A name as long as it takes stops at the edge of its column in the
// list, the longest start that fits; the slot keeps it whole.
TEST_F(CampaignHub, ALongSaveNameIsCutToItsColumnAndItsSlotKeepsItWhole)
{
    ASSERT_TRUE(start_menus());
    begin_campaign(false);
    ASSERT_TRUE(click(SAVE_ICON));
    const auto type_name = [&](const std::string& name) {
        ASSERT_TRUE(click(SAVE_NAME));
        type_text(std::string(30, '\b') + name + "\r");
        ASSERT_TRUE(run_frames(2));
    };
    type_name(std::string(24, 'W'));
    EXPECT_LT(campaign_get_save_name().size(), 24u) << "the widest letters fill the box first";
    EXPECT_GT(campaign_get_save_name().size(), 8u);
    const std::string name = "THE LONGEST SAVE NAME XX";
    type_name(name);
    ASSERT_EQ(campaign_get_save_name(), name);
    ASSERT_TRUE(click(SAVE_BUTTON));

    const std::string whole = "[T] " + name;
    const auto summary = camp_read_summary(campaign_save_dir(0));
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->first, whole);
    EXPECT_EQ(list_texts("cslstimelb"), std::vector<std::string>{summary->second}) << "the clock fits as it is";
    const std::vector<std::string> names = list_texts("cslsavelb");
    ASSERT_EQ(names.size(), 1u);
    const std::string& shown = names[0];
    EXPECT_GT(shown.size(), std::string_view("[T] W").size());
    ASSERT_LT(shown.size(), whole.size());
    EXPECT_TRUE(whole.starts_with(shown)) << shown;
    sRegion* row = obj_get<sRegion>(listbox_items(*listbox_get(find_region_handle("cslsavelb")))[0]);
    const sWidgetText text = widget_text(*row);
    ASSERT_TRUE(text.font);
    EXPECT_LE(font_text_width(*text.font, shown), text.text_area.width);
    EXPECT_GT(font_text_width(*text.font, whole.substr(0, shown.size() + 1)), text.text_area.width);
    EXPECT_EQ(test_reports(), 0u);
}

// Quitting passes through the save screen, whose way back then leads out of the campaign.
TEST_F(CampaignHub, QuittingWithASaveFirstEndsTheCampaignOnTheWayBack)
{
    ASSERT_TRUE(start_menus());
    begin_campaign(false);
    ASSERT_TRUE(click(QUIT_CAMPAIGN));
    ASSERT_TRUE(click(QUIT_SAVING_FIRST));
    ASSERT_EQ(screen_name(), "campsvld");
    EXPECT_TRUE(find_region("goops")->is_disabled());
    EXPECT_TRUE(find_region("flycampicon")->is_disabled());
    EXPECT_TRUE(campaign_is_active());
    ASSERT_TRUE(click(BACK_BUTTON));
    EXPECT_EQ(screen_name(), "mainmenu");
    EXPECT_FALSE(campaign_is_active());
    EXPECT_EQ(test_reports(), 0u);
}

// The quit icon on the hub asks the campaign's question. Staying asks nothing more, and the campaign's own quit after
// it still leaves only the campaign; saving first keeps the campaign in a slot, and then Quelm ends.
TEST_F(CampaignHub, LeavingQuelmFromTheHubOffersToSaveTheCampaignFirst)
{
    ASSERT_TRUE(start_menus());
    begin_campaign(false);
    ASSERT_TRUE(click(QUIT_ICON));
    EXPECT_TRUE(popup_showing("quitcampdlg"));
    EXPECT_FALSE(popup_showing("quitpopup"));
    ASSERT_TRUE(click(QUIT_STAYING));
    ASSERT_TRUE(click(QUIT_CAMPAIGN));
    ASSERT_TRUE(click(QUIT_WITHOUT_SAVING));
    EXPECT_EQ(screen_name(), "mainmenu");
    EXPECT_FALSE(app.quit);

    begin_campaign(false);
    ASSERT_TRUE(click(QUIT_ICON));
    ASSERT_TRUE(click(QUIT_SAVING_FIRST));
    ASSERT_EQ(screen_name(), "campsvld");
    ASSERT_TRUE(click(SAVE_BUTTON));
    EXPECT_FALSE(app.quit) << "not before the notice has told of the save";
    EXPECT_FALSE(run_seconds(3.0));
    EXPECT_TRUE(app.quit);
    EXPECT_EQ(camp_slot_count(), 1u);
    EXPECT_EQ(test_reports(), 0u);
}

// With both of the stable's first helicopters in the workshop the flight has none: the hub's Fly says so, and not that
// a crew is missing.
TEST_F(CampaignHub, AFlightWhoseHelicoptersCannotFlyIsToldSoAtTheHubsFly)
{
    ASSERT_TRUE(start_menus());
    begin_campaign(true);
    for (const size_t heli : {0u, 1u})
        flight_roster.stable[heli].damage_score = HeliFitness::NotCapable;
    ASSERT_EQ(wait_for_orders(), "bmis1_1");
    ASSERT_TRUE(click(FLY));
    EXPECT_EQ(screen_name(), "campaign");
    EXPECT_EQ(region_text("popup1"), "THE FLIGHT HAS NO HELICOPTER FIT TO FLY: SEE CREWS.");
    EXPECT_EQ(test_reports(), 0u);
}

void put_to_sleep(sCrewRecord& crew)
{
    crew.stored_fitness = crew.fitness = 30.0f;  // worn out
    crew.fitness_time = camp_get_clock();
    crew_go_to_sleep(crew, camp_get_clock());
}

// A seat that its crewman left for his bed waits for another while any is awake and free: the hub's Fly asks for a
// pilot, and the seat reads NONE. With every crew asleep nobody can fill it: the Fly says that they sleep, and the room
// before the flight shows its seats as waiting for them.
TEST_F(CampaignHub, TheHubsFlyAndTheFlightsRoomSayWhenOnlySleepersCouldFillASeat)
{
    ASSERT_TRUE(start_menus());
    begin_campaign(true, true);
    ASSERT_EQ(wait_for_orders(), "bmis1_1");
    const auto fly_and_look = [&](std::string_view popup, std::string_view pilot, std::string_view gunner) {
        ASSERT_TRUE(click(FLY));
        EXPECT_EQ(screen_name(), "campaign");
        EXPECT_EQ(region_text("popup1"), popup);
        ASSERT_TRUE(click(POPUP_OK));
        screen_show_by_name("greenroom");
        ASSERT_TRUE(run_frames(2));
        EXPECT_EQ(region_text("grpilot00"), pilot);
        EXPECT_EQ(region_text("grgunner00"), gunner);
        screen_show_by_name("campaign");
        ASSERT_TRUE(run_frames(2));
    };
    sCrewRecord* lead_gunner = flight_roster.stable[0].gunner;
    ASSERT_TRUE(flight_roster.stable[0].pilot && lead_gunner);
    put_to_sleep(*flight_roster.stable[0].pilot);
    ASSERT_TRUE(std::ranges::any_of(loaded_team().crews, crew_is_free)) << "the team has a spare";
    fly_and_look("EVERY HELICOPTER NEEDS A PILOT AND A GUNNER.", "NONE", lead_gunner->name.view());

    for (sCrewRecord& crew : loaded_team().crews)
        put_to_sleep(crew);
    fly_and_look("YOUR CREWS ARE ASLEEP: WAKE THEM OR WAIT.", "NONE AWAKE", "NONE AWAKE");
    EXPECT_EQ(test_reports(), 0u);
}

// A save that fails on the way out keeps the player on the save screen with the campaign still running, so that
// nothing ends unsaved without the player knowing.
TEST_F(CampaignHub, ASaveThatFailsWhileQuittingStaysOnTheScreenAndKeepsTheCampaign)
{
    ASSERT_TRUE(start_menus(true));
    begin_campaign(false);
    ASSERT_TRUE(click(QUIT_CAMPAIGN));
    ASSERT_TRUE(click(QUIT_SAVING_FIRST));
    ASSERT_EQ(screen_name(), "campsvld");
    {
        const FullDisk full(40);
        ASSERT_TRUE(click(SAVE_BUTTON));
    }
    EXPECT_EQ(region_text("timoutdlg"), "THE CAMPAIGN COULD NOT BE SAVED.");
    ASSERT_TRUE(run_seconds(2.5));
    EXPECT_EQ(screen_name(), "campsvld") << "a failed save does not leave";
    EXPECT_TRUE(campaign_is_active());
    EXPECT_EQ(camp_slot_count(), 0u);
    EXPECT_TRUE(list_texts("cslsavelb").empty());
    EXPECT_GT(test_reports(), 0u);

    // The next try is kept, and then the way back ends the campaign as before.
    ASSERT_TRUE(click(SAVE_BUTTON));
    ASSERT_TRUE(run_seconds(2.5));
    EXPECT_EQ(screen_name(), "mainmenu");
    EXPECT_FALSE(campaign_is_active());
    EXPECT_EQ(camp_slot_count(), 1u);
}

// A campaign that its files refuse tells the player so and leaves him where he was: a new campaign whose list of
// missions gives a type that the game does not know, or is cut short, and a saved one whose list is damaged. The
// reason is reported besides.
TEST_F(CampaignHub, ACampaignThatItsFilesRefuseIsToldOnTheScreen)
{
    ASSERT_TRUE(start_menus(true));
    const std::string_view missions = "camp/eng/bel/initial/missions.lst",
                           sound = "0:07:00:00 0:19:00:00 bmis1_1 1 !5\n\n";
    for (const std::string_view damaged :
         {"0:07:00:00 0:19:00:00 bmis1_1 1 t2 !5\n\n", "0:07:00:00 0:19:00:00 bmis1_1 1 !5\n"}) {
        write_user_file(missions, damaged);
        ASSERT_TRUE(click(CAMPAIGN_BUTTON) && click(NEW_CAMPAIGN));
        if (region_text("cnareaname") != "BEL") {
            ASSERT_TRUE(click(AREA_LEFT));
        }
        ASSERT_EQ(region_text("cnareaname"), "BEL");
        const u32 reports = test_reports();
        ASSERT_TRUE(click(START));
        EXPECT_TRUE(popup_showing("timoutdlg")) << damaged;
        EXPECT_EQ(region_text("timoutdlg"), "THE CAMPAIGN CANNOT START: ITS FILES ARE DAMAGED.") << damaged;
        EXPECT_EQ(screen_name(), "newcamp") << damaged;
        EXPECT_FALSE(campaign_is_active()) << damaged;
        EXPECT_GT(test_reports(), reports) << damaged;
        ASSERT_TRUE(run_seconds(3.0) && click(BACK_BUTTON) && click(BACK_BUTTON));
        ASSERT_EQ(screen_name(), "mainmenu");
    }
    write_user_file(missions, sound);
    ASSERT_TRUE(camp_new(1) && camp_save(0));
    write_user_file("camp/eng/save00/missions.lst", "0:07:00:00 0:19:00:00 bmis1_1 1 t2 !5\n\n");
    ASSERT_TRUE(click(CAMPAIGN_BUTTON) && click(FIRST_SLOT) && click(LOAD_BUTTON));
    EXPECT_TRUE(popup_showing("timoutdlg"));
    EXPECT_EQ(region_text("timoutdlg"), "THAT SAVE COULD NOT BE READ.");
    EXPECT_EQ(screen_name(), "camplaunch");
    EXPECT_FALSE(campaign_is_active());
}

// A campaign named on the command line is where the new campaign screen starts.
TEST_F(CampaignHub, TheGameOptionChoosesTheNewCampaignsArea)
{
    ASSERT_TRUE(start("-appstop -nomovie -dev:nul -noterrain -game:camp1") && run_frames(2));
    ASSERT_TRUE(click(CAMPAIGN_BUTTON));
    ASSERT_TRUE(click(NEW_CAMPAIGN));
    ASSERT_EQ(screen_name(), "newcamp");
    EXPECT_EQ(region_text("cnareaname"), "BEL");
    EXPECT_EQ(test_reports(), 0u);
}

// With the crews' rest the player's, the fastest clock stops for crews who are tired, before they drop asleep, and
// once only until they have rested; the notice names the first few.
TEST_F(CampaignHub, WhenThePlayerManagesTheCrewsTheFastClockStopsForTiredOnes)
{
    ASSERT_TRUE(start_menus());
    begin_campaign(false, true);
    for (sCrewRecord& crew : loaded_team().crews) {
        crew.stored_fitness = crew.fitness = 26.0f;  // a long day behind them
        crew.fitness_time = camp_get_clock();
    }
    clock_at_fastest();
    ASSERT_TRUE(run_until([] { return popup_showing("popup1"); }, 10.0));
    const auto& crews = loaded_team().crews;
    EXPECT_EQ(region_text("popup1"),
              "SEND TO SLEEP: " + upper_case(crews[0].name.view()) + ", " + upper_case(crews[1].name.view()) + "...");
    EXPECT_EQ(campaign_gui.time_rate, 1.0f);
    EXPECT_LT(camp_get_clock(), CAMPAIGN_DAWN + 3600.0) << "stopped in time";
    EXPECT_TRUE(std::ranges::none_of(loaded_team().crews, [](const sCrewRecord& crew) {
        return crew.asleep_since != 0;
    })) << "nobody has dropped asleep yet";
    ASSERT_TRUE(click(POPUP_OK));
    clock_at_fastest();
    ASSERT_TRUE(run_until([] { return popup_showing("popup1"); }, 10.0));
    EXPECT_EQ(region_text("popup1"), "NEW ORDERS: A MISSION IS READY TO FLY.") << "told once";
    EXPECT_EQ(test_reports(), 0u);
}

// Each of the hub's notices, the court martial's and the campaign's end fit the four lines of their pop-ups, so none
// loses its last words.
TEST_F(CampaignHub, EveryNoticeFitsItsPopUp)
{
    ASSERT_TRUE(start_menus());
    const std::string court_martial(screens_string(324));
    std::vector<std::pair<std::string_view, std::string>> notices = {{"campoverok", region_text("campoverok")}};
    for (const i32 number : {3, 4, 5, 68, 153, 414, 415, 417})
        notices.emplace_back("popup1", screens_string(number));
    for (const i32 number : {395, 398})
        notices.emplace_back("timoutdlg", screens_string(number));
    const std::string longest_name = "MIRA SOLENKO";  // of the recruits
    notices.emplace_back("popup1", fmt::format("{0} {1}, {1}...", screens_string(9), longest_name));
    for (const i32 reason : {325, 326, 327})
        notices.emplace_back("courtsmartialdlg", court_martial + std::string(screens_string(reason)));
    for (const auto& [popup, notice] : notices) {
        sRegion* region = find_region(popup);
        ASSERT_TRUE(region) << popup;
        const sWidgetText text = widget_text(*region);
        ASSERT_TRUE(text.font);
        ASSERT_FALSE(notice.empty()) << popup;
        const std::vector<std::string_view> lines = popup_lines(*text.font, notice, text.text_area.width);
        ASSERT_FALSE(lines.empty()) << notice;
        EXPECT_EQ(lines.back().data() + lines.back().size(), notice.data() + notice.size()) << notice;
    }
    EXPECT_EQ(test_reports(), 0u);
}

}  // namespace
