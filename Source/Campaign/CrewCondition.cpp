// A crew member's condition between campaign missions as the personnel screen changes it: sleep and waking,
// encouragement and discipline, awards and treats, and alertness that follows the campaign clock.
#include "Source/Campaign/CrewCondition.h"

#include <algorithm>
#include <cmath>

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Campaign/Team.h"
#include "Source/Campaign/Treats.h"

namespace {

constexpr float MORALE_MAX = 100.0f;
constexpr float TALK_GAIN = 10.0f, TALK_LOSS = 5.0f;
constexpr std::array<float, CREW_HIGHEST_AWARD> AWARD_GAIN = {0.0f, 7.0f, 10.0f};  // on reaching grades 2 and 3

void raise_morale(sCrewRecord& crew, float amount)
{
    crew.spirit = std::min(crew.spirit + amount, MORALE_MAX);
}

void lower_morale(sCrewRecord& crew, float amount)
{
    crew.spirit = std::max(crew.spirit - amount, 0.0f);
}

void stamp(sCrewRecord& crew, float alertness, double clock)
{
    crew.stored_fitness = alertness;
    crew.fitness_time = clock;
}

i32 whole_seconds(double clock)
{
    return static_cast<i32>(std::nearbyint(clock));
}

// 0 means awake: one who falls asleep in the campaign's first half second is asleep since second 1.
i32 sleep_start(double clock)
{
    return std::max(whole_seconds(clock), 1);
}

// Temperaments 1 and 4 take encouragement well and discipline badly; the others the other way round.
bool takes_encouragement(const sCrewRecord& crew)
{
    return crew.temperament == 1 || crew.temperament == 4;
}

// By the sign of the last two results: a good result after a bad one asks for discipline, two bad ones for a word.
void talk(sCrewRecord& crew, bool encouraging)
{
    crew.talked_to = 1;
    const bool history = crew.missions_flown > 1;
    if (history && crew.last_score < 0 && crew.previous_score > 0) {
        if (!encouraging)
            raise_morale(crew, TALK_GAIN);
    } else if (history && crew.last_score < 0 && crew.previous_score < 0) {
        encouraging ? raise_morale(crew, TALK_GAIN) : lower_morale(crew, TALK_LOSS);
    } else if (takes_encouragement(crew)) {
        encouraging ? raise_morale(crew, TALK_GAIN) : lower_morale(crew, TALK_LOSS);
    } else if (!encouraging) {
        raise_morale(crew, TALK_GAIN);
    }
}

}  // namespace

float crew_alertness_at(const sCrewRecord& crew, double clock)
{
    const double since = clock - crew.fitness_time;
    return crew_is_asleep(crew) ? time_recover_percent(since, crew.stored_fitness)
                                : time_decay_percent_a(static_cast<float>(since), crew.stored_fitness);
}

sCrewConditionChange crew_condition_update(sCrewRecord& crew, double clock)
{
    sCrewConditionChange change{};
    crew.fitness = crew_alertness_at(crew, clock);
    if (crew_is_asleep(crew)) {
        if (crew.rest_until != 0 && crew.rest_until < clock)
            crew.rest_until = 0;
        if (crew.fitness > CREW_WAKES_ABOVE) {
            stamp(crew, crew.fitness, clock);
            crew.asleep_since = 0;
            change.text = true;
        }
    } else if (crew.fitness < CREW_COLLAPSES_BELOW) {
        stamp(crew, crew.fitness, clock);
        crew.asleep_since = sleep_start(clock);
        crew.rest_until = whole_seconds(clock + CREW_COLLAPSE_REST);
        if (crew.flight) {
            flight_member_unlink(crew);
            change.off_flight = true;
        }
    }
    return change;
}

sCrewConditionChange team_condition_refresh(bool team_mode, double clock)
{
    sCrewConditionChange all{};
    if (!team_state.loaded)
        return all;
    if (!team_mode) {
        team_crews_recover();
        return all;
    }
    for (sCrewRecord& crew : team_state.team.crews) {
        if (!crew_is_at_hand(crew))
            continue;
        const sCrewConditionChange change = crew_condition_update(crew, clock);
        all.text = all.text || change.text;
        all.off_flight = all.off_flight || change.off_flight;
    }
    return all;
}

bool team_seats_wait_for_sleepers()
{
    const auto sleeper = [](const sCrewRecord& crew) { return crew_is_at_hand(crew) && crew_is_asleep(crew); };
    const auto& crews = team_state.team.crews;
    return team_state.loaded && std::ranges::any_of(crews, sleeper) && std::ranges::none_of(crews, crew_is_free);
}

bool crew_can_sleep(const sCrewRecord& crew)
{
    return !crew_is_asleep(crew) && crew.fitness <= CREW_SLEEP_OFFERED_AT_MOST;
}

bool crew_can_wake(const sCrewRecord& crew)
{
    return crew_is_asleep(crew) && crew.rest_until == 0;
}

bool crew_go_to_sleep(sCrewRecord& crew, double clock)
{
    crew.asleep_since = sleep_start(clock);
    stamp(crew, time_decay_percent_a(static_cast<float>(clock - crew.fitness_time), crew.stored_fitness), clock);
    const bool flew = crew.flight != nullptr;
    flight_member_unlink(crew);
    return flew;
}

bool crew_wake(sCrewRecord& crew, double clock)
{
    if (crew.rest_until != 0)
        return false;
    crew.asleep_since = 0;
    stamp(crew, time_recover_percent(clock - crew.fitness_time, crew.stored_fitness), clock);
    return true;
}

bool crew_encourage(sCrewRecord& crew)
{
    if (crew.talked_to)
        return false;
    talk(crew, true);
    return true;
}

bool crew_discipline(sCrewRecord& crew)
{
    if (crew.talked_to)
        return false;
    talk(crew, false);
    return true;
}

bool crew_award(sCrewRecord& crew)
{
    if (crew.award_grade < 1 || crew.award_grade >= CREW_HIGHEST_AWARD)
        return false;
    raise_morale(crew, AWARD_GAIN[static_cast<size_t>(crew.award_grade)]);
    ++crew.award_grade;
    return crew.award_grade < CREW_HIGHEST_AWARD;
}

// A treat has no lower bound: one of negative value may take morale below 0.
bool crew_give_treat(sCrewRecord& crew, size_t index)
{
    if (index >= treat_table.size() || treat_table[index].quantity <= 0)
        return false;
    --treat_table[index].quantity;
    crew.spirit = std::min(crew.spirit + static_cast<float>(treat_table[index].morale), MORALE_MAX);
    return true;
}
