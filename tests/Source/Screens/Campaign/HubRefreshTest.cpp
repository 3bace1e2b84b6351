// The hub's refresh without its screens: how far the clock runs in a frame, when a mission is offered and warned of,
// what a lapse costs, when the court martial sits, and the wind-on after a flight.
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Core/Settings.h"
#include "Source/Screens/Campaign/CampaignHub.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "tests/Source/Campaign/CampaignFixture.h"

namespace {

constexpr double HOUR = 3600.0, DAY = 86400.0;

class HubRefresh : public CampaignTest {
protected:
    HubRefresh()
    {
        frame_clock = {};
        flight_roster = {};
        game_settings.no_cm = false;
    }
    ~HubRefresh() override
    {
        frame_clock = {};
        flight_roster = {};
        game_settings = {};
    }

    // A refresh after so many seconds of real time.
    static void refresh_after(double seconds)
    {
        frame_clock.now += static_cast<float>(seconds);
        campaign_hub_refresh();
    }

    // A new campaign at that second of its clock, whose hub has just refreshed.
    static void begin_at(double clock)
    {
        campaign_gui = {};
        ASSERT_TRUE(camp_new(1));
        campaign_gui_start();
        counter_init(CAMP_END_VIDEO_COUNTER, 0);
        counter_init(CAMP_END_TEXT_COUNTER, 0);
        campaign.clock = clock;
        campaign_gui.last_refresh = frame_clock.now;
    }

    // The first mission opens an hour in and is offered; its window ends at day 3.
    static void offer_first()
    {
        begin_at(HOUR);
        refresh_after(1.0);
        ASSERT_TRUE(campaign_gui.mission_offered);
        ASSERT_EQ(campaign_gui.current_mission, 1u);
    }
};

TEST_F(HubRefresh, AFrameMovesTheClockByItsTimeAtMostFiveSecondsTimesTheRate)
{
    const struct {
        u32 faster_steps;
        double real_seconds, moved;
    } cases[] = {
        {0, 0.5, 0.0},        // whole seconds only
        {0, 3.0, 3.0},        //
        {0, 30.0, 5.0},       // a long gap counts five seconds
        {1, 2.0, 2002.0},     // 1001 times as fast
        {15, 0.125, 1875.0},  // at the fastest
    };
    for (const auto& one : cases) {
        begin_at(100.0);
        for (u32 step = 0; step < one.faster_steps; ++step)
            campaign_set_time_rate(1);
        refresh_after(one.real_seconds);

        EXPECT_DOUBLE_EQ(camp_get_clock() - 100.0, one.moved) << one.faster_steps << " " << one.real_seconds;
    }
}

// At the fastest rate the clock stops just past the warning point, so that the warning is not passed unseen.
TEST_F(HubRefresh, TheFastClockStopsAtTheWarningWhichSetsTheRateBack)
{
    offer_first();
    const double deadline = campaign_gui.mission_deadline;
    EXPECT_DOUBLE_EQ(deadline, 3 * DAY);
    campaign.clock = deadline - 1000.0;
    for (int step = 0; step < 15; ++step)
        campaign_set_time_rate(1);
    refresh_after(1.0);
    EXPECT_DOUBLE_EQ(camp_get_clock(), deadline - 119.0);
    EXPECT_TRUE(campaign_gui.warning_shown);
    EXPECT_FLOAT_EQ(campaign_get_time_rate(), CAMP_RATE_NORMAL);
}

TEST_F(HubRefresh, AnOfferedMissionLeftToLapseCostsTheMissingCrewsOrTheCourtMartial)
{
    const struct {
        i32 missing_counter;
        bool court_martial_off;
        bool court_martial, crews_lost;
    } cases[] = {{0, false, true, false}, {2, false, false, true}, {0, true, false, false}};
    for (const auto& one : cases) {
        offer_first();
        game_settings.no_cm = one.court_martial_off;
        set_counter(CAMP_MIA_COUNTER, one.missing_counter);
        loaded_team().crews[3].missing = 1;
        campaign.clock = 3 * DAY + 10;  // past the window: the mission has gone
        refresh_after(1.0);
        EXPECT_EQ(campaign_gui.court_martial_shown, one.court_martial) << one.missing_counter;
        EXPECT_FALSE(campaign_gui.mission_offered);
        EXPECT_EQ(campaign_gui.current_mission, 0u);
        EXPECT_EQ(loaded_team().crews[3].killed != 0, one.crews_lost);
        EXPECT_EQ(get_counter(CAMP_MIA_COUNTER), 0);
        loaded_team().crews[3] = {};
        game_settings.no_cm = false;
    }
}

TEST_F(HubRefresh, FiveHelicoptersOutOfActionBringTheCourtMartialUnlessItIsOff)
{
    for (const bool off : {false, true}) {
        game_settings.no_cm = off;
        begin_at(HOUR);
        for (size_t heli = 0; heli < 5; ++heli)
            flight_roster.stable[heli].damage_score = HeliFitness::NotCapable;
        refresh_after(1.0);
        EXPECT_EQ(campaign_gui.court_martial_shown, !off);
        EXPECT_EQ(campaign_gui.mission_offered, off);
        const double clock = camp_get_clock();
        refresh_after(2.0);
        EXPECT_EQ(camp_get_clock() == clock, !off) << "a court martial stops the hub";
    }
}

// After a flight the clock runs on past the window, and a mission that opens at once is offered at once.
TEST_F(HubRefresh, AfterAFlightTheClockIsWoundOnAndTheNextMissionOffered)
{
    write_area("bel", "initial", "missions.lst", "0:0:0:0 1:0:0:0 bmis1_1 1 !5\n1:0:20:0 2:0:0:0 bmis2_1 2 !5\n\n");
    write_area("bel", "sta", "bmis2_1.msf", "WHILE_NOT_AVAILABLE\nDOIF ( TIME > 0 )\n");
    offer_first();
    ASSERT_TRUE(camp_start_mission(1));
    campaign_gui.fly_pending = true;
    campaign_gui.warning_shown = true;
    refresh_after(0.0);
    EXPECT_GE(camp_get_clock(), DAY + 1800.0);
    EXPECT_LT(camp_get_clock(), DAY + 1802.0);
    EXPECT_FALSE(campaign_gui.fly_pending);
    EXPECT_TRUE(campaign_gui.mission_offered) << "offered in the same refresh";
    EXPECT_EQ(campaign_gui.current_mission, 2u);
    EXPECT_FALSE(campaign_gui.warning_shown);
}

// The offered rescue lapses in the same second as the next mission opens: the missing are struck and the lapse is
// told first; the newcomer is offered by a later refresh, not over the lapse's message.
TEST_F(HubRefresh, ALapseWhileTheNextMissionOpensIsToldBeforeTheNextIsOffered)
{
    write_area("bel", "initial", "missions.lst", "0:0:0:0 3:0:0:0 bmis1_1 1 !5\n2:0:0:0 5:0:0:0 bmis2_1 2 !5\n\n");
    write_area("bel", "sta", "bmis2_1.msf", "WHILE_NOT_AVAILABLE\nDOIF ( TIME > DAYS 3 )\n");
    offer_first();
    set_counter(CAMP_MIA_COUNTER, 2);
    loaded_team().crews[3].missing = 1;
    campaign.clock = 3 * DAY;
    refresh_after(1.0);
    ASSERT_TRUE(camp_mission_is_open(2)) << "opened in the second that the first closed";
    EXPECT_EQ(loaded_team().crews[3].killed, 1);
    EXPECT_FALSE(campaign_gui.mission_offered);
    EXPECT_FALSE(campaign_gui.court_martial_shown);
    refresh_after(1.0);
    EXPECT_TRUE(campaign_gui.mission_offered);
    EXPECT_EQ(campaign_gui.current_mission, 2u);
}

// Thirteen of the sixteen places out: the places that nobody fills count with the missing, killed and resting.
TEST_F(HubRefresh, TheCrewsCourtMartialCountsThePlacesThatNobodyFills)
{
    begin_at(HOUR - 5.0);
    std::array<sCrewRecord, TEAM_CREW_PLACES>& crews = loaded_team().crews;
    auto empty = static_cast<size_t>(std::ranges::count_if(crews, crew_is_empty_place));
    ASSERT_GT(empty, 0u) << "the default team leaves places empty";
    for (sCrewRecord& crew : crews) {
        if (!crew_is_empty_place(crew) && empty < 13) {
            crew.killed = 1;
            ++empty;
        }
    }
    refresh_after(5.0);
    refresh_after(1.0);
    EXPECT_TRUE(campaign_gui.court_martial_shown);
    EXPECT_FALSE(campaign_gui.mission_offered);
}

// With no mission left the campaign ends with the movie and the text that its counters choose; a final mission ends
// it before a court martial can sit, and the clock stands from then on.
TEST_F(HubRefresh, TheEndComesWithItsMovieAndTextWhetherAFinalMissionOrNoneLeftBringsIt)
{
    const struct {
        std::string_view missions;
        i32 video, text;
        i32 movie;
        std::string_view end_text;
    } cases[] = {
        {"0:0:0:0 0:1:0:0 bmis1_1 1\n\n", 1, 2, 5, "cend2.brf"},
        {"0:0:0:0 0:1:0:0 bmis1_1 1\n\n", 0, 3, 6, "cend3.brf"},
        {"0:0:0:0 3:0:0:0 bmis1_1 1 f !5\n\n", 1, 4, 5, "cend4.brf"},
    };
    for (const auto& one : cases) {
        write_area("bel", "initial", "missions.lst", one.missions);
        begin_at(HOUR - 2.0);
        hub_state = {};
        set_counter(CAMP_END_VIDEO_COUNTER, one.video);
        set_counter(CAMP_END_TEXT_COUNTER, one.text);
        for (size_t heli = 0; heli < 5; ++heli)
            flight_roster.stable[heli].damage_score = HeliFitness::NotCapable;
        for (int frame = 0; frame < 4; ++frame)
            refresh_after(5.0);
        EXPECT_FALSE(campaign_gui.court_martial_shown) << one.missions;
        EXPECT_EQ(campaign.end_movie, one.movie) << one.missions;
        EXPECT_EQ(hub_state.end_text, one.end_text) << one.missions;
        const double ended = camp_get_clock();
        camp_tick(100.0);
        if (campaign.ended) {
            EXPECT_EQ(camp_get_clock(), ended) << "nothing runs after a final mission";
        }
        flight_roster = {};
        hub_state = {};
    }
}

// The crews at home recover half an hour into each campaign, the second of a run as much as the first.
TEST_F(HubRefresh, TheCrewsRecoveryStartsAgainWithEachCampaign)
{
    for (int run = 0; run < 2; ++run) {
        begin_at(0.0);
        EXPECT_DOUBLE_EQ(campaign.next_recovery, CREW_RECOVERY_STEP);
        sCrewRecord& crew = loaded_team().crews[0];
        crew.fitness = 10.0f;
        campaign.clock = CREW_RECOVERY_STEP + 1.0;
        team_crews_recover();
        EXPECT_GT(crew.fitness, 10.0f) << "campaign " << run;
        campaign.clock = 2 * DAY;  // the first campaign runs on before the next begins
        team_crews_recover();
    }
}

TEST_F(HubRefresh, NothingMovesOnceTheCampaignIsOver)
{
    begin_at(HOUR);
    game_state.campaign_active = false;
    refresh_after(3.0);
    EXPECT_EQ(camp_get_clock(), HOUR);
    EXPECT_FALSE(campaign_gui.mission_offered);
}

}  // namespace
