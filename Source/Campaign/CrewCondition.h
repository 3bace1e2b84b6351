// A crew member's condition between campaign missions as the personnel screen changes it: sleep and waking,
// encouragement and discipline, awards and treats, and alertness that follows the campaign clock. Morale is the crew
// record's spirit, alertness its fitness, the stamped alertness its stored fitness at its fitness time.
#pragma once

#include "Source/Campaign/Crew.h"

constexpr float CREW_SLEEP_OFFERED_AT_MOST = 74.5f;  // alertness
constexpr float CREW_WAKES_ABOVE = 99.5f, CREW_COLLAPSES_BELOW = 0.5f;
constexpr i32 CREW_COLLAPSE_REST = 28800;  // seconds: 8 hours
constexpr i32 CREW_HIGHEST_AWARD = 3;

// The stamped alertness carried forward to the clock: down while awake, up while asleep.
float crew_alertness_at(const sCrewRecord& crew, double clock);

// What the hub's periodic refresh did to a member.
struct sCrewConditionChange {
    bool text;        // the personnel screen's text is to be rebuilt
    bool off_flight;  // the member collapsed and left a flight: the hub's buttons are to be evaluated again
};
// The hub's refresh in the team-management mode, for a member neither vacant nor unavailable.
sCrewConditionChange crew_condition_update(sCrewRecord& crew, double clock);

// The hub's periodic refresh of the loaded team: in the team-management mode every member that is neither vacant nor
// unavailable follows the clock; otherwise the team's slow recovery runs (team_crews_recover).
sCrewConditionChange team_condition_refresh(bool team_mode, double clock);

// A seat that nobody fills can only wait for a sleeper: some member of the loaded team sleeps, and no other is free
// to take it.
bool team_seats_wait_for_sleepers();

bool crew_can_sleep(const sCrewRecord& crew);
bool crew_can_wake(const sCrewRecord& crew);
// False when it leaves the member on a flight (never) or changes nothing: for the hub's buttons.
bool crew_go_to_sleep(sCrewRecord& crew, double clock);
bool crew_wake(sCrewRecord& crew, double clock);
// Either once; false when the member was talked to already.
bool crew_encourage(sCrewRecord& crew);
bool crew_discipline(sCrewRecord& crew);
// False when the grade is already the highest (the award button is then disabled).
bool crew_award(sCrewRecord& crew);
// False when that treat is gone or there is none of that index.
bool crew_give_treat(sCrewRecord& crew, size_t treat);
