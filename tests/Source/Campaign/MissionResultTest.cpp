// What a mission does to the loaded team: before it, the pairing of each crew; after it, losses, scores, spirit,
// experience and rank; and in a campaign, the slow recovery of those who stay at home.
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/GameState.h"
#include "Source/World/WorldSymbols.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Reports.h"

namespace {

// Places 0 and 1 fly in the first stable helicopter; the others stay at home.
class MissionResults : public HeapTest {
protected:
    MissionResults()
    {
        team_state = {team_empty(), true};
        for (size_t place = 0; place < 4; ++place) {
            sCrewRecord& crew = team().crews[place];
            crew.name = fmt::format("Member {}", place);
            crew.spirit = 50.0f;
            crew.rank = 1;
            crew.temperament = 1 + static_cast<i32>(place);
        }
        flight_roster = {};
        seat_first_pair();
        team_begin_mission("taj_c01.mis");
    }
    ~MissionResults() override
    {
        team_tidyup();
        flight_roster = {};
        team_mission_flags = {};
    }

    static sTeam& team() { return loaded_team(); }

    static void seat_first_pair()
    {
        sFlightMember& member = flight_roster.stable[0];
        member.pilot = &team().crews[0];
        member.gunner = &team().crews[1];
        member.pilot->flight = member.gunner->flight = &member;
    }

    static float spirit_after(float spirit, float fitness, i32 last_score, i32 delta)
    {
        const float x = (fitness - 50) * 0.2f + static_cast<float>(last_score);
        const float moved = x > 0 ? spirit + (1 - spirit * 0.01f) * x : spirit + spirit * 0.01f * x;
        return std::clamp(moved + static_cast<float>(delta), 0.0f, 100.0f);
    }
};

TEST_F(MissionResults, AVictoryWithoutLossRaisesThoseWhoFlewMostAndUnlinksThem)
{
    team_apply_mission_result({600.0f, 4, true});
    const sCrewRecord &flew = team().crews[0], &stayed = team().crews[2];
    EXPECT_EQ(flew.last_score, 10);
    EXPECT_EQ(stayed.last_score, 0);
    EXPECT_FLOAT_EQ(flew.spirit, spirit_after(50, 100, 10, 10));
    EXPECT_FLOAT_EQ(stayed.spirit, spirit_after(50, 100, 0, 5));
    EXPECT_EQ(flew.missions_flown, 1);
    EXPECT_FALSE(flew.flight || flight_roster.stable[0].pilot);
    ASSERT_EQ(team().missions.size(), 1u);
    EXPECT_EQ(team().missions[0].view(), "taj_c01.mis");
}

TEST_F(MissionResults, LossesTakeFromEveryonesSpirit)
{
    team().crews[2].killed = 1;  // lost: -10 and -5
    team().crews[3].missing = 1;
    team().crews[4].name = "Member 4";
    team().crews[4].missing = 1;  // two missing: -10 and -4
    team().crews[5].name = "Member 5";
    team().crews[5].spirit = 50;
    team().lost_count = 1;
    team().missing_count = 2;
    team_apply_mission_result({600.0f, 3, false});
    EXPECT_FLOAT_EQ(team().crews[0].spirit, spirit_after(50, 100, 5, 5 - 10 - 10));
    EXPECT_FLOAT_EQ(team().crews[5].spirit, spirit_after(50, 100, 0, 2 - 4 - 5));

    // Missing with none to come back: nothing left, but rank and experience stay.
    const sCrewRecord& missing = team().crews[3];
    EXPECT_EQ(missing.spirit, 0);
    EXPECT_EQ(missing.fitness, 0);
    EXPECT_EQ(missing.last_score, -10);
    EXPECT_EQ(missing.rank, 1);
    EXPECT_EQ(team().crews[2].missions_flown, 0);  // the dead fly no more
}

// The campaign's missing counter, which opens its scripts' rescue, is the number of crews that a helicopter lost far
// from home left out there; a rescue's own lost helicopter leaves nobody missing.
TEST_F(MissionResults, InACampaignTheMissingCounterCountsTheCrewsLeftOutThere)
{
    ASSERT_TRUE(world_symbol_table_init(16));
    game_state.campaign_active = true;
    counter_init(CAMP_MIA_COUNTER, 7);
    struct sCase {
        StableState state;
        bool rescue;
        i32 missing;
    };
    for (const sCase& one : {sCase{StableState::Available, false, 0}, sCase{StableState::Lost, false, 2},
                             sCase{StableState::Lost, true, 0}}) {
        seat_first_pair();
        flight_roster.stable[0].state = one.state;
        team_mission_flags.rescue = one.rescue;
        team_begin_mission("taj_c01.mis");
        team_apply_mission_result({600.0f, 3, true});
        EXPECT_EQ(get_counter(CAMP_MIA_COUNTER), one.missing) << static_cast<int>(one.state) << one.rescue;
    }
    game_state = {};
    world_symbol_table_tidyup();
}

TEST_F(MissionResults, ExperienceGrowsByScoreAndResultAndRanksNeverFall)
{
    team().experience_threshold = 10;
    team().crews[0].mission_score = 20;  // beyond the threshold: 50, doubled for a disaster, halved outside a campaign
    team().crews[0].experience = 79.0f;
    team().crews[1].mission_score = 5;  // half of 50, times 1.5 for a failure, halved
    team().crews[2].rank = 5;
    team().crews[2].experience = 3.0f;
    team_apply_mission_result({600.0f, 1, false});
    EXPECT_FLOAT_EQ(team().crews[0].experience, 79.0f + 50 * (1 - 0.79f) * 0.01f);
    EXPECT_EQ(team().crews[0].rank, 6);  // 79.1 is not above 80
    EXPECT_EQ(team().crews[2].rank, 5);
    EXPECT_EQ(team().crews[0].mission_score, 0);

    // The same mission again gives a quarter.
    const float before = team().crews[1].experience;
    team().crews[1].mission_score = 5;
    team_apply_mission_result({600.0f, 2, false});
    EXPECT_FLOAT_EQ(team().crews[1].experience, before + 25 * 1.5f * 0.5f * 0.25f * (1 - before * 0.01f) * 0.01f);
    EXPECT_EQ(team().missions.size(), 1u);
}

TEST_F(MissionResults, AnUnknownResultIsReportedAndLeavesTheScore)
{
    team().crews[0].last_score = 5;
    team_apply_mission_result({600.0f, 0, false});
    EXPECT_EQ(team().crews[0].last_score, 5);
    EXPECT_EQ(test_reports(), 2u);  // once for each who flew
}

TEST_F(MissionResults, APairingByTemperamentMovesTheRatings)
{
    constexpr i32 BONUS[4][4] = {{0, -10, 10, -10}, {-10, 0, -10, 10}, {10, -10, 0, 0}, {-10, 10, 0, 0}};
    for (i32 pilot = 0; pilot <= 5; ++pilot) {
        for (i32 gunner = 0; gunner <= 5; ++gunner) {
            const bool known = pilot >= 1 && pilot <= 4 && gunner >= 1 && gunner <= 4;
            EXPECT_EQ(crew_pairing_bonus(pilot, gunner), known ? BONUS[pilot - 1][gunner - 1] : 0);
        }
    }
    // Pilot 1 and gunner 2 do not get on.
    sCrewRecord& pilot = team().crews[0];
    pilot.ratings[0].base = 60.0f;
    crew_apply_pairing(pilot);
    EXPECT_EQ(pilot.pairing_bonus, -10);
    EXPECT_EQ(pilot.partner.view(), "Member 1");
    EXPECT_FLOAT_EQ(pilot.ratings[0].derived, 60.0f);  // the bonus takes away what full fitness gives
}

}  // namespace
