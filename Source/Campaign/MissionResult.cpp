// What a mission does to the loaded team: before it, the pairing of each crew; after it, losses, scores, spirit,
// experience and rank; and in a campaign, the slow recovery of those who stay at home.
#include "Source/Campaign/MissionResult.h"

#include <algorithm>
#include <cmath>

#include "Platform/Text.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/Reports.h"
#include "Source/World/Random.h"

namespace {

constexpr i32 PAIRING_BONUS[4][4] = {{0, -10, 10, -10}, {-10, 0, -10, 10}, {10, -10, 0, 0}, {-10, 10, 0, 0}};
constexpr i32 LAST_SCORES[RESULT_LEVEL_COUNT] = {0, -10, -5, 5, 10};
constexpr float EXPERIENCE_BY_LEVEL[RESULT_LEVEL_COUNT] = {1.0f, 2.0f, 1.5f, 1.0f, 0.5f};
constexpr float FULL_EXPERIENCE = 50.0f;
constexpr float STATE_WEIGHT = 0.2f, STATE_MIDDLE = 50.0f, EXPERIENCE_WEIGHT = 0.1f;
constexpr i32 PENALTY_SPIRIT = 10;
constexpr i32 RESCUE_SWING = 5;
constexpr float RANK_STEPS[] = {80.0f, 40.0f, 20.0f, 10.0f, 5.0f, 2.0f};  // experience above which ranks 7 down to 2
constexpr i32 HIGHEST_RANK = 7;
constexpr float FLIGHT_FATIGUE = 30.0f;

// The change of spirit of those who flew (a) and of those who stayed (b).
struct sDeltas {
    i32 flown, stayed;
};

// What each crew that is missing, or lost, takes from the scores of those who flew and of those who stayed.
constexpr sDeltas MISSING_CREW_COST = {5, 2}, LOST_CREW_COST = {10, 5};
constexpr i32 MISSING_LAST_SCORE = -10;
// A campaign flight's fatigue without the team mode: a base and a random part of up to 7.
constexpr u32 FLIGHT_WEAR = 5, FLIGHT_WEAR_SPREAD = 7;
// Between missions a crew's fitness and spirit drift towards the middle: a low one climbs, a high fitness falls, and
// one in four of the others gains a little. Each step adds a random part of up to 3.
constexpr float LOW_STATE = 25.0f, HIGH_STATE = 75.0f;
constexpr float LOW_STATE_GAIN = 10.0f, HIGH_FITNESS_LOSS = 5.0f, DRIFT_GAIN = 1.0f;
constexpr u32 RANDOM_LOW_BITS = 3;  // the lowest bits of the generator are the least random
constexpr u32 RECOVERY_SPREAD = 3;
constexpr u32 ONE_IN_FOUR_BITS = 0x18;

struct sResultStep {
    const sMissionOutcome& outcome;
    double now;
    bool campaign;
    bool repeat;
    bool rescued;
    sDeltas deltas;
};

bool valid_level(i32 level)
{
    return level >= 1 && level < RESULT_LEVEL_COUNT;
}

void count_losses(sTeam& team)
{
    for (sFlightMember& member : flight_roster.stable) {
        for (sCrewRecord* crew : {member.pilot, member.gunner}) {
            if (!crew)
                continue;
            if (crew->killed)
                ++team.lost_count;
            else if (member.state == StableState::Lost && team_mission_flags.rescue) {
                crew->killed = 1;
                ++team.lost_count;
            } else if (member.state == StableState::Lost) {
                crew->lost_with_heli = crew->missing = 1;
                ++team.missing_count;
            }
        }
    }
}

// Appended unless the team has flown it before.
bool note_mission(sTeam& team)
{
    const bool repeat = std::ranges::any_of(
        team.missions, [&](const auto& flown) { return equal_nocase(flown.view(), team.mission_name); });
    if (!repeat)
        team.missions.emplace_back() = team.mission_name;
    return repeat;
}

sDeltas score_deltas(const sTeam& team, i32 level, bool rescue, bool rescued)
{
    constexpr sDeltas BY_LEVEL[RESULT_LEVEL_COUNT] = {{0, 0}, {-10, -5}, {-5, -2}, {5, 2}, {10, 5}};
    sDeltas deltas = valid_level(level) ? BY_LEVEL[level] : sDeltas{0, 0};
    deltas.flown -= MISSING_CREW_COST.flown * team.missing_count + LOST_CREW_COST.flown * team.lost_count;
    deltas.stayed -= MISSING_CREW_COST.stayed * team.missing_count + LOST_CREW_COST.stayed * team.lost_count;
    if (rescue) {
        const i32 swing = rescued ? RESCUE_SWING : -RESCUE_SWING;
        deltas.flown += swing;
        deltas.stayed += swing;
    }
    return deltas;
}

// False when he stays missing, and has been dealt with.
bool comes_back(sTeam& team, sCrewRecord& crew, const sResultStep& step)
{
    if (!crew.missing)
        return true;
    if (team.returning_count > 0) {
        --team.returning_count;
        crew.missing = 0;
        return true;
    }
    if (team_mission_flags.rescue) {
        crew.killed = 1;
        ++team.lost_count;
        return true;
    }
    crew.last_score = MISSING_LAST_SCORE;
    crew.fitness = crew.stored_fitness = crew.spirit = 0.0f;
    crew.fitness_time = step.now;
    flight_member_unlink(crew);
    return false;
}

i32 after_flying(sCrewRecord& crew, const sResultStep& step)
{
    flight_member_unlink(crew);
    if (step.campaign && campaign_get_team_mode()) {
        crew.fitness = std::max(time_decay_percent_b(step.outcome.time, crew.stored_fitness) - FLIGHT_FATIGUE, 0.0f);
        crew.stored_fitness = crew.fitness;
        crew.fitness_time = step.now;
    } else if (step.campaign) {
        crew.fitness = std::max(
            crew.fitness - static_cast<float>(FLIGHT_WEAR + ((random_next() >> RANDOM_LOW_BITS) & FLIGHT_WEAR_SPREAD)),
            0.0f);
    }
    if (valid_level(step.outcome.level))
        crew.last_score = LAST_SCORES[step.outcome.level];
    else
        app_error_box("bad mission score!");
    return step.deltas.flown;
}

i32 after_staying(sCrewRecord& crew, const sResultStep& step)
{
    crew.last_score = 0;
    if (step.campaign && campaign_get_team_mode()) {
        crew.fitness = crew.stored_fitness = time_decay_percent_a(step.outcome.time, crew.stored_fitness);
        crew.fitness_time = step.now;
    }
    return step.deltas.stayed;
}

void change_spirit(sCrewRecord& crew, i32 delta)
{
    const float x = (crew.fitness - STATE_MIDDLE) * STATE_WEIGHT + static_cast<float>(crew.last_score);
    float spirit = x > 0.0f ? crew.spirit + (1.0f - crew.spirit * 0.01f) * x : crew.spirit + crew.spirit * 0.01f * x;
    spirit -= static_cast<float>(PENALTY_SPIRIT * ((crew.lost_with_heli != 0) + (crew.second_penalty != 0)));
    crew.spirit = std::clamp(spirit + static_cast<float>(delta), 0.0f, CREW_RATING_MAX);
}

void gain_experience(const sTeam& team, sCrewRecord& crew, const sResultStep& step)
{
    if (crew.mission_score == 0 && !team_mission_flags.all_gain_experience)
        return;
    const i32 threshold = team.experience_threshold;
    float gain = crew.mission_score > threshold ? FULL_EXPERIENCE
                 : threshold != 0
                     ? static_cast<float>(crew.mission_score) / static_cast<float>(threshold) * FULL_EXPERIENCE
                     : 0.0f;
    gain *= EXPERIENCE_BY_LEVEL[valid_level(step.outcome.level) ? step.outcome.level : 0];
    if (!step.campaign)
        gain *= 0.5f;
    if (step.repeat)
        gain *= 0.25f;
    crew.experience += gain * (1.0f - crew.experience * 0.01f) * 0.01f;
}

void raise_rank(sCrewRecord& crew)
{
    for (size_t step = 0; step < std::size(RANK_STEPS); ++step) {
        if (crew.experience > RANK_STEPS[step]) {
            crew.rank = std::max(crew.rank, HIGHEST_RANK - static_cast<i32>(step));
            return;
        }
    }
}

void update_member(sTeam& team, sCrewRecord& crew, const sResultStep& step)
{
    ++crew.missions_flown;
    crew.previous_score = crew.last_score;
    if (!comes_back(team, crew, step))
        return;
    change_spirit(crew, crew.flight ? after_flying(crew, step) : after_staying(crew, step));
    if (step.campaign)
        crew.talked_to = 0;
    gain_experience(team, crew, step);
    raise_rank(crew);
    crew.mission_score = 0;
}

}  // namespace

i32 crew_pairing_bonus(i32 pilot, i32 gunner)
{
    const auto in_range = [](i32 type) { return type >= 1 && type <= 4; };
    return in_range(pilot) && in_range(gunner) ? PAIRING_BONUS[pilot - 1][gunner - 1] : 0;
}

void team_apply_mission_result(const sMissionOutcome& outcome)
{
    sTeam& team = team_state.team;
    sResultStep step = {outcome, camp_get_clock(), campaign_is_active(), false, false, {}};
    if (team_state.loaded)
        count_losses(team);
    // The rescue that the campaign's scripts offer next is for these crews.
    if (step.campaign)
        set_counter(CAMP_MIA_COUNTER, team.missing_count);
    step.rescued = team_mission_flags.rescue && outcome.first_objective_achieved;
    if (team_mission_flags.rescue && !step.rescued)
        team.returning_count = 0;
    step.repeat = note_mission(team);
    step.deltas = score_deltas(team, outcome.level, team_mission_flags.rescue, step.rescued);
    if (!team_state.loaded)
        return;
    for (sCrewRecord& crew : team.crews) {
        if (!crew.killed)
            update_member(team, crew, step);
    }
}

void crew_apply_pairing(sCrewRecord& crew)
{
    const double now = camp_get_clock();
    if (campaign_get_team_mode()) {
        crew.fitness = crew.stored_fitness = time_decay_percent_a(now - crew.fitness_time, crew.stored_fitness);
        crew.fitness_time = now;
    }
    float bonus = 0.0f;
    const sFlightMember* member = crew.flight;
    if (member && member->pilot && member->gunner) {
        bonus = static_cast<float>(crew_pairing_bonus(member->pilot->temperament, member->gunner->temperament));
        crew.partner = (member->pilot == &crew ? member->gunner : member->pilot)->name.view();
    }
    crew.pairing_bonus = static_cast<i32>(std::nearbyint(bonus));
    crew_derive_ratings(crew, bonus + crew.experience * EXPERIENCE_WEIGHT + (crew.fitness - STATE_MIDDLE) * STATE_WEIGHT
                                  + (crew.spirit - STATE_MIDDLE) * STATE_WEIGHT);
}

void team_crews_recover()
{
    if (camp_get_clock() <= campaign.next_recovery)
        return;
    const auto step = [] { return static_cast<float>((random_next() >> RANDOM_LOW_BITS) & RECOVERY_SPREAD); };
    const auto one_in_four = [] { return (random_next() & ONE_IN_FOUR_BITS) == 0; };
    for (sCrewRecord& crew : team_state.team.crews) {
        if (crew.killed || crew.missing)
            continue;
        if (crew.fitness < LOW_STATE)
            crew.fitness += LOW_STATE_GAIN + step();
        else if (crew.fitness > HIGH_STATE)
            crew.fitness -= HIGH_FITNESS_LOSS + step();
        else if (one_in_four())
            crew.fitness += DRIFT_GAIN + step();
        if (crew.spirit < LOW_STATE)
            crew.spirit += LOW_STATE_GAIN + step();
        else if (one_in_four())
            crew.spirit += DRIFT_GAIN + step();
        crew.fitness = std::clamp(crew.fitness, 0.0f, CREW_RATING_MAX);
        crew.spirit = std::clamp(crew.spirit, 0.0f, CREW_RATING_MAX);
    }
    campaign.next_recovery = camp_get_clock() + CREW_RECOVERY_STEP;
}
