// The campaign's stable and crew screens, driven by clicks in a running campaign: the maintenance screen, the crew
// chiefs at work, the personnel screen's care for a crew member, the crew scores and the crew room.
#include <cmath>

#include <fmt/core.h>

#include "Source/App/Modes.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/Repairs.h"
#include "Source/Campaign/Team.h"
#include "Source/Campaign/Treats.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Screen.h"
#include "Source/Gui/Toggle.h"
#include "Source/Screens/Campaign/CrewScreens.h"
#include "tests/Support/Display.h"
#include "tests/Support/Events.h"
#include "tests/Support/FrontEnd.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"

namespace {

class CrewScreens : public GameTest {
protected:
    ~CrewScreens() override
    {
        stop();
        camp_tidyup();
        campaign = {};
        campaign_gui = {};
        game_state.campaign_active = false;
        repairs = {};
        free_treats();
        maint_selected_heli = 0;
    }

    bool start_campaign()
    {
        if (!start("-appstop -nomovie -noterrain") || !run_frames(2) || !camp_new(1))
            return false;
        set_campaign_active(true);
        campaign_gui_start();
        return heli_roster_read("heli.dat", "");
    }

    bool show(std::string_view screen)
    {
        screen_show_by_name(screen);
        return run_frames(2) && screen_name() == screen;
    }

    bool click(std::string_view region_name)
    {
        const sRegion* region = find_region(region_name);
        if (!region)
            return false;
        point_at(region->area.x + region->area.width / 2, region->area.y + region->area.height / 2);
        run_frames(1);
        tap(MouseButton::Left);
        return run_frames(2);
    }

    // The row of a list, counted from its first shown.
    bool click_row(std::string_view list_name, i32 row)
    {
        const sListbox* list = listbox_get(find_region_handle(list_name));
        if (!list)
            return false;
        point_at(list->area.x + 20, list->area.y + list->slot_height * row + list->slot_height / 2);
        run_frames(1);
        tap(MouseButton::Left);
        return run_frames(2);
    }

    // The hub's message, which stops the clock until it is read.
    static bool popup_showing()
    {
        const sRegion* popup = find_region("popup1");
        return popup && popup->is_shown();
    }
};

// A moderately damaged upper rotor, a severely damaged transmission and the crew's own rows, which no list shows.
void damage_first_heli()
{
    sRepairHeli& heli = repairs.helis[0];
    const float moderate = repair_hooks.row(1).moderate, severe = repair_hooks.row(25).severe;
    heli.jobs[1] = {moderate, RepairLevel::Moderate,  HeliFitness::Partial, 0, 1200.0f,
                    3000.0f,  RepairJobState::Waiting};
    heli.jobs[25] = {severe, RepairLevel::Severe, HeliFitness::NotCapable, 0, 9000.0f, 600.0f, RepairJobState::Waiting};
    heli.jobs[REPAIR_ROW_NOT_STORED_1].level = RepairLevel::Light;
    repairs.repair_list = {{0, 1}, {0, 25}};
}

TEST_F(CrewScreens, MaintenanceListsEachDamagedComponentAndMarksItOnThePicture)
{
    ASSERT_TRUE(start_campaign());
    damage_first_heli();
    flight_roster.stable[3].state = StableState::Lost;
    repairs.helis[3].jobs[1].level = RepairLevel::Light;
    ASSERT_TRUE(show("maintenance"));
    EXPECT_EQ(region_text("mtnheli1lab"), "Falcon 1");
    EXPECT_EQ(region_text("mtnheliname"), "Falcon 1");
    EXPECT_EQ(list_texts("mpartslb"), (std::vector<std::string>{"UPPER ROTOR", "TRANSMISSION"}));
    EXPECT_EQ(list_texts("mpstatlb"), (std::vector<std::string>{"MODERATE", "SEVERE"}));
    EXPECT_EQ(find_region("helicomp01")->surface, find_region_handle("damlv02"));
    EXPECT_EQ(find_region("helicomp25")->surface, find_region_handle("damlv03"));
    EXPECT_EQ(find_region("helicomp02")->surface, 0u);

    struct sCase {
        const char* heli;
        std::vector<std::string> parts;
        const char* status;
    };
    const sCase cases[] = {{"mtnheli2", {"NO DAMAGE"}, "READY"},
                           {"mtnheli4", {"NOT AT THE BASE"}, "LOST"},
                           {"mtnheli1", {"UPPER ROTOR", "TRANSMISSION"}, "READY"}};
    for (const sCase& seen : cases) {
        ASSERT_TRUE(click(seen.heli)) << seen.heli;
        EXPECT_EQ(list_texts("mpartslb"), seen.parts) << seen.heli;
        EXPECT_EQ(region_text("mtnhelistatus"), seen.status) << seen.heli;
    }
    ASSERT_TRUE(click("mtnheli4"));
    EXPECT_EQ(find_region("helicomp01")->surface, 0u) << "away from the base, nothing is marked";
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(CrewScreens, ARepairThatFinishesShowsAtOnceAndTheNamesAreTheCampaignsOwn)
{
    ASSERT_TRUE(start_campaign());
    damage_first_heli();
    ASSERT_TRUE(show("maintenance"));
    ASSERT_EQ(list_texts("mpartslb").size(), 2u);
    for (sRepairJob& job : repairs.helis[0].jobs)
        job.work_left = job.time_left = 0.0f;
    for (int second = 0; second < 180; ++second)  // the automatic chiefs start in a minute and finish in the next
        repairs_tick();
    ASSERT_TRUE(run_frames(2));
    EXPECT_EQ(list_texts("mpartslb"), (std::vector<std::string>{"NO DAMAGE"}));

    ASSERT_TRUE(show("person"));
    flight_roster.stable[0].name = "Kite 1";
    ASSERT_TRUE(show("maintenance"));
    EXPECT_EQ(region_text("mtnheli1lab"), "Kite 1") << "a second campaign's names replace the first's";
    ASSERT_TRUE(show("crewchiefs"));
    EXPECT_EQ(region_text("ccheli1lab"), "Kite 1");
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(CrewScreens, TheChiefsGoOnAndOffTheJobChosenInTheManualMode)
{
    ASSERT_TRUE(start_campaign());
    damage_first_heli();
    campaign_set_maintenance_mode(true);
    ASSERT_TRUE(show("crewchiefs"));
    EXPECT_EQ(list_texts("ccreplb"), (std::vector<std::string>{"UPPER ROTOR", "TRANSMISSION"}));
    const u32 needed = repair_hooks.row(25).crew_chiefs;
    ASSERT_GT(needed, 1u);
    const i32 minutes = static_cast<i32>(std::ceil(9000.0 / (60.0 * needed)));
    EXPECT_EQ(list_texts("cctimelb"),
              (std::vector<std::string>{"0:00:50", fmt::format("0:{:02}:{:02}", minutes / 60, minutes % 60)}))
        << "the time to pass, or the work at this workload for the chiefs that the job needs";
    EXPECT_EQ(region_text("ccresting"), "18");
    EXPECT_TRUE(region_disabled("addchf") && region_disabled("remchf") && region_disabled("restchfs"));

    ASSERT_TRUE(click_row("ccreplb", 1));
    EXPECT_FALSE(region_disabled("addchf"));
    EXPECT_TRUE(region_disabled("remchf"));
    const u32 most = repair_hooks.row(25).crew_chiefs;  // the job starts once it has them all
    for (u32 chief = 0; chief < most; ++chief)
        ASSERT_TRUE(click("addchf"));
    EXPECT_EQ(list_texts("ccworkerlb")[1], fmt::format("{:02}  [ {:02} ]", most, most));
    EXPECT_EQ(region_text("ccresting"), fmt::format("{:02}", 18 - most));
    EXPECT_EQ(repairs.helis[0].jobs[25].crew_chiefs, most);

    const std::string time = list_texts("cctimelb")[1];
    campaign_set_time_rate(1);
    ASSERT_TRUE(
        run_until([&] { return list_texts("cctimelb").size() == 2 && list_texts("cctimelb")[1] != time; }, 10.0))
        << "the job counts down";
    EXPECT_EQ(repairs.helis[0].jobs[25].crew_chiefs, most) << "and its chiefs stay where they were put";
    EXPECT_EQ(repairs.helis[0].jobs[1].crew_chiefs, 0u);
    campaign_set_time_rate(0);
    ASSERT_TRUE(click_row("ccreplb", 1));
    ASSERT_TRUE(click("remchf"));
    EXPECT_EQ(list_texts("ccworkerlb")[1], fmt::format("{:02}  [ {:02} ]", most - 1, most));
    EXPECT_FALSE(region_disabled("restchfs"));
    ASSERT_TRUE(click("restchfs"));
    EXPECT_EQ(region_text("ccresting"), "18");
    EXPECT_EQ(repairs.assigned_chiefs, 0);
    EXPECT_TRUE(region_disabled("restchfs") && region_disabled("remchf"));

    ASSERT_TRUE(click("automan"));
    EXPECT_FALSE(campaign_get_maintenance_mode()) << "automatic";
    EXPECT_TRUE(region_disabled("ccreplb") && region_disabled("addchf") && region_disabled("restchfs"));
    ASSERT_TRUE(click("automan"));
    EXPECT_FALSE(region_disabled("ccreplb"));
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(CrewScreens, TheChosenHelicopterIsSharedAndOneAwayShowsNoJobs)
{
    ASSERT_TRUE(start_campaign());
    damage_first_heli();
    repairs.helis[4].jobs[2].level = RepairLevel::Light;
    ASSERT_TRUE(show("maintenance"));
    ASSERT_TRUE(click("mtnheli5"));
    ASSERT_TRUE(show("crewchiefs"));
    EXPECT_EQ(list_texts("ccreplb"), (std::vector<std::string>{"LOWER ROTOR"})) << "the maintenance screen's choice";
    flight_roster.stable[0].state = StableState::Recovering;
    ASSERT_TRUE(click("ccheli1"));
    EXPECT_EQ(maint_selected_heli, 0u);
    EXPECT_TRUE(list_texts("ccreplb").empty() && list_texts("cctimelb").empty() && list_texts("ccworkerlb").empty());
    ASSERT_TRUE(show("maintenance"));
    EXPECT_EQ(region_text("mtnheliname"), "Falcon 1");
    EXPECT_EQ(region_text("mtnhelistatus"), "BEING RECOVERED");
    EXPECT_EQ(test_reports(), 0u);
}

// Pixels of a region's place as drawn: a portrait's skin is warm, the empty place's silhouette cold.
bool warm_at(std::string_view region_name, int dx, int dy)
{
    const sRegion* region = find_region(region_name);
    const Colour seen = grab().at(region->area.x + dx, region->area.y + dy);
    return colour_red(seen) > colour_blue(seen) + 40;
}

TEST_F(CrewScreens, ChoosingAMemberShowsPortraitRankKillsAndText)
{
    ASSERT_TRUE(start_campaign());
    loaded_team().crews[0].kills[4] = 100000;
    ASSERT_TRUE(show("personnel"));
    EXPECT_FALSE(warm_at("pcrewface", 64, 60)) << "no one chosen";
    EXPECT_EQ(region_text("blerktxt"), "");
    EXPECT_TRUE(list_texts("crewscolist").empty());
    EXPECT_FALSE(region_shown("pswake"));
    for (const char* button : {"pssleep", "psencourage", "psdisipline", "psaward", "psgivetreat"})
        EXPECT_TRUE(region_disabled(button)) << button;
    EXPECT_EQ(region_text("pscrew12"), "") << "an empty place";
    EXPECT_TRUE(region_disabled("pscrew12"));
    EXPECT_FALSE(region_disabled("psrecruit"));

    loaded_team().crews[0].fitness = 100.0f;  // as he began, whatever the crews' first recovery step has done
    ASSERT_TRUE(click("pscrew0"));
    EXPECT_TRUE(warm_at("pcrewface", 64, 60)) << "the member's portrait";
    const std::string text = region_text("blerktxt");
    EXPECT_TRUE(text.starts_with("Arlen Voss\nRANK SERGEANT\n")) << text;
    EXPECT_NE(text.find("AWAKE\n\nMORALE 50\nFATIGUE 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("KILLS: 100000"), std::string::npos) << text;
    EXPECT_EQ(list_texts("crewscolist").size(), CREW_KILL_CLASSES);
    EXPECT_EQ(list_texts("crewscolist")[4], "TANKS");
    EXPECT_EQ(list_texts("csnumkillslb")[4], "00001") << "shown modulo 99999";
    EXPECT_FALSE(region_disabled("psencourage") || region_disabled("psaward") || region_disabled("psgivetreat"));
    EXPECT_TRUE(region_disabled("pssleep")) << "rested";
    EXPECT_EQ(test_reports(), 0u);
}

// Each action on a member whose morale is 50: what morale becomes, and which buttons it leaves usable.
TEST_F(CrewScreens, EncouragementDisciplineAwardsAndTreatsDoWhatTheMemberDeserves)
{
    struct sCase {
        const char* what;
        size_t place;
        const char* button;
        float morale;
        std::vector<const char*> now_disabled, still_enabled;
    };
    const sCase cases[] = {
        {"encouraging a temper of 1", 0, "psencourage", 60, {"psencourage", "psdisipline"}, {"psaward"}},
        {"encouraging a temper of 3", 1, "psencourage", 50, {"psencourage", "psdisipline"}, {"psaward"}},
        {"disciplining a temper of 3", 1, "psdisipline", 60, {"psencourage", "psdisipline"}, {}},
        {"disciplining a temper of 4", 3, "psdisipline", 45, {"psencourage", "psdisipline"}, {}},
        {"a second award", 0, "psaward", 60, {"psaward"}, {"psencourage"}},
        {"a first award", 1, "psaward", 57, {}, {"psaward"}},
        {"a chocolate ration", 2, "psgivetreat", 55, {}, {"psgivetreat", "psencourage"}},
    };
    ASSERT_TRUE(start_campaign());
    ASSERT_TRUE(show("personnel"));
    for (const sCase& row : cases) {
        sCrewRecord& crew = loaded_team().crews[row.place];
        crew.spirit = 50.0f;
        crew.talked_to = 0;
        crew.award_grade = row.place == 1 ? 1 : 2;
        ASSERT_TRUE(click(fmt::format("pscrew{}", row.place)));
        ASSERT_TRUE(click(row.button)) << row.what;
        EXPECT_FLOAT_EQ(crew.spirit, row.morale) << row.what;
        EXPECT_NE(region_text("blerktxt").find(fmt::format("MORALE {}\n", row.morale)), std::string::npos) << row.what;
        for (const char* button : row.now_disabled)
            EXPECT_TRUE(region_disabled(button)) << row.what << ": " << button;
        for (const char* button : row.still_enabled)
            EXPECT_FALSE(region_disabled(button)) << row.what << ": " << button;
    }
    EXPECT_EQ(treat_table[0].quantity, 5) << "one ration given";
    EXPECT_EQ(region_text("pstreatnum"), "5 IN STOCK");
    EXPECT_EQ(loaded_team().crews[0].award_grade, 3);
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(CrewScreens, ATiredMemberSleepsAndWakesAndTheTreatsGoRound)
{
    ASSERT_TRUE(start_campaign());
    sCrewRecord& crew = loaded_team().crews[2];
    crew.fitness = crew.stored_fitness = 60.0f;
    ASSERT_TRUE(show("personnel"));
    ASSERT_TRUE(click("pscrew2"));
    EXPECT_FALSE(region_disabled("pssleep"));
    ASSERT_TRUE(click("pssleep"));
    EXPECT_NE(crew.asleep_since, 0);
    EXPECT_TRUE(region_shown("pswake") && !region_shown("pssleep"));
    for (const char* button : {"psencourage", "psdisipline", "psaward", "psgivetreat"})
        EXPECT_TRUE(region_disabled(button)) << button;
    EXPECT_NE(region_text("blerktxt").find("ASLEEP SINCE: "), std::string::npos);
    ASSERT_TRUE(click("pswake"));
    EXPECT_EQ(crew.asleep_since, 0);
    EXPECT_TRUE(region_shown("pssleep") && !region_shown("pswake"));
    EXPECT_FALSE(region_disabled("psgivetreat"));
    EXPECT_NE(region_text("blerktxt").find("AWAKE"), std::string::npos);

    crew.asleep_since = 100;
    crew.rest_until = 28900;  // an eight hours' collapse
    ASSERT_TRUE(click("pscrew2"));
    EXPECT_TRUE(region_shown("pswake") && region_disabled("pswake"));
    crew.rest_until = 0;
    ASSERT_TRUE(run_frames(1));
    EXPECT_FALSE(region_disabled("pswake")) << "once the rest is over";
    crew.asleep_since = 0;  // woken by the hub's clock
    ASSERT_TRUE(run_frames(1));
    EXPECT_NE(region_text("blerktxt").find("AWAKE"), std::string::npos);

    const std::string first = treat_table.front().name, last = treat_table.back().name;
    EXPECT_EQ(region_text("pstreatname"), first);
    ASSERT_TRUE(click("pstrtdn"));
    EXPECT_EQ(region_text("pstreatname"), last);
    ASSERT_TRUE(click("pstrtup"));
    EXPECT_EQ(region_text("pstreatname"), first);
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(CrewScreens, TheScoreListNamesThePlacesInOrderAndTheChosenOnesKills)
{
    ASSERT_TRUE(start_campaign());
    loaded_team().crews[1].kills[3] = 7;
    ASSERT_TRUE(show("crewlist"));
    const std::vector<std::string> names = list_texts("cscrewlist");
    ASSERT_EQ(names.size(), TEAM_CREW_PLACES);
    EXPECT_EQ(names[0], "Arlen Voss");
    EXPECT_EQ(names[1], "Dario Kesh");
    EXPECT_EQ(names[15], "-") << "an empty place";
    for (int twice = 0; twice < 2; ++twice) {
        ASSERT_TRUE(click_row("cscrewlist", 1));
        const std::vector<std::string> kills = list_texts("cskillslist");
        ASSERT_EQ(kills.size(), CREW_KILL_CLASSES);
        EXPECT_EQ(kills[3], "CARRIERS : 7");
        EXPECT_EQ(kills[0], "AIRCRAFT : 0");
    }
    EXPECT_EQ(test_reports(), 0u);
}

// The highlight of the row under the pointer reaches to the end of its row and no further: the crew scores' names
// lie in a list narrower than the highlight's picture, beside the panel of the kills.
TEST_F(CrewScreens, TheRowUnderThePointerIsLitToItsEndAndNoFurther)
{
    ASSERT_TRUE(start_campaign());
    ASSERT_TRUE(show("crewlist"));
    const sListbox* list = listbox_get(find_region_handle("cscrewlist"));
    ASSERT_TRUE(list);
    const i32 y = list->area.y + list->slot_height + list->slot_height / 2;  // the second row
    const i32 end = list->area.x + list->area.width - 6, beyond = list->area.x + list->area.width + 12;
    point_at(20, 470);
    ASSERT_TRUE(run_seconds(0.5));
    const sBitmap resting = grab();
    point_at(list->area.x + 20, y);
    ASSERT_TRUE(run_seconds(0.5));
    const sBitmap lit = grab();
    EXPECT_FALSE(colour_near(lit.at(end, y), resting.at(end, y), 8)) << "the row is lit to its end";
    EXPECT_TRUE(colour_near(lit.at(beyond, y), resting.at(beyond, y), 8)) << "and no further";
}

TEST_F(CrewScreens, TheCrewRoomRecruitsOnlyIntoAFreePlace)
{
    ASSERT_TRUE(start_campaign());
    for (sCrewRecord& crew : loaded_team().crews) {
        if (crew_is_empty_place(crew))
            crew.name = "Recruit";
    }
    loaded_team().crews[2].asleep_since = 1;
    ASSERT_TRUE(show("person"));
    EXPECT_TRUE(region_disabled("cpersonbut"));
    EXPECT_EQ(region_text("prstate0"), "15") << "ready to fly";
    EXPECT_EQ(region_text("prstate1"), "1") << "asleep";
    loaded_team().crews[5].killed = 1;
    ASSERT_TRUE(run_frames(1));
    EXPECT_FALSE(region_disabled("cpersonbut"));
    EXPECT_EQ(region_text("prstate3"), "1") << "a free place";
    campaign_set_team_mode(true);
    ASSERT_TRUE(click("prpersonnel") && click("ccpersonbut"));
    EXPECT_EQ(screen_name(), "personnel");
    EXPECT_TRUE(region_disabled("pscrew5")) << "killed";
    EXPECT_FALSE(region_disabled("psrecruit"));
    EXPECT_EQ(test_reports(), 0u);
}

// The hub's clock runs on the crew chiefs screen too: the automatic chiefs' jobs count down and finish, and the
// maintenance screen then shows the helicopter whole.
TEST_F(CrewScreens, TheChiefsWorkTheJobsOffWhileTheHubsClockRuns)
{
    ASSERT_TRUE(start_campaign());
    damage_first_heli();
    ASSERT_TRUE(show("crewchiefs"));
    ASSERT_EQ(list_texts("ccreplb").size(), 2u);
    const std::vector<std::string> before = list_texts("cctimelb");
    const double start = camp_get_clock();
    const auto done = [&] {
        if (popup_showing())
            click("popup1ok");  // the hub's message waits for the player, and the clock goes back to its pace
        if (campaign_get_time_rate() == CAMP_RATE_NORMAL)
            campaign_set_time_rate(1);
        return list_texts("ccreplb").empty();
    };
    bool counted_down = false;
    ASSERT_TRUE(run_until(
        [&] {
            counted_down |= list_texts("cctimelb").size() == 2 && list_texts("cctimelb") != before;
            return done();
        },
        30))
        << "at " << camp_get_clock() - start << " campaign seconds";
    EXPECT_TRUE(counted_down) << "the times fall as the chiefs work";
    EXPECT_TRUE(repairs.repair_list.empty()) << "every job done";
    EXPECT_GT(camp_get_clock() - start, 3000.0);
    ASSERT_TRUE(show("maintenance"));
    EXPECT_EQ(list_texts("mpartslb"), (std::vector<std::string>{"NO DAMAGE"}));
    EXPECT_EQ(test_reports(), 0u);
}

// From the main menu by clicks: a new campaign's hub leads to the stable's and the crew's screens, and they lead on
// to each other and back to the hub.
TEST_F(CrewScreens, TheHubLeadsToEachScreenByClicks)
{
    ASSERT_TRUE(start("-appstop -nomovie -noterrain") && run_frames(2));
    for (const char* button : {"gocamp", "claunchnew", "cncreatecamp"})
        ASSERT_TRUE(click(button)) << button << " on " << screen_name();
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::Movie; }, 2.0));
    tap(Key::Space);  // the opening movie
    ASSERT_TRUE(run_until([] { return game_get_mode() == GameMode::FrontEnd && screen_name() == "campaign"; }, 5.0));
    const std::pair<const char*, const char*> steps[] = {
        {"chubmaint", "maintenance"},  {"mtntochiefs", "crewchiefs"}, {"chfback", "maintenance"},
        {"mtntochiefs", "crewchiefs"}, {"chftomtn", "maintenance"},   {"mtnback", "campaign"},
        {"chubcrew", "person"},        {"prpersonnel", "crewcare"},   {"ccpersonbut", "personnel"},
        {"psrecruit", "kiacrew"},      {"kiadone", "person"},         {"prpersonnel", "crewcare"},
        {"ccpersonbut", "personnel"},  {"persback", "crewcare"},      {"ccback", "person"},
        {"prscores", "crewlist"},      {"clback", "person"},          {"goops", "campaign"},
    };
    for (const auto& [button, screen] : steps) {
        ASSERT_TRUE(run_frames(3));
        if (popup_showing()) {
            ASSERT_TRUE(click("popup1ok"));
        }
        ASSERT_TRUE(click(button)) << button;
        EXPECT_EQ(screen_name(), screen) << button;
    }
    EXPECT_EQ(region_text("chubmaint"), "MAINTENANCE");
    EXPECT_EQ(test_reports(), 0u);
}

}  // namespace
