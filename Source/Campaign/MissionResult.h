// What a mission does to the loaded team: before it, the pairing of each crew; after it, losses, scores, spirit,
// experience and rank; and in a campaign, the slow recovery of those who stay at home.
#pragma once

#include "Source/Campaign/Crew.h"

constexpr i32 RESULT_LEVEL_COUNT = 5;          // 0 none, 1 disaster, 2 failure, 3 success, 4 victory
constexpr double CREW_RECOVERY_STEP = 1800.0;  // campaign seconds

struct sMissionOutcome {
    float time;                     // flown, in seconds
    i32 level;                      // 1 to 4
    bool first_objective_achieved;  // which a rescue needs
};

struct sTeamMissionFlags {
    bool rescue;               // the campaign sends the team to fetch its missing
    bool all_gain_experience;  // even those who scored nothing
};

inline sTeamMissionFlags team_mission_flags{};

void team_apply_mission_result(const sMissionOutcome& outcome);
void crew_apply_pairing(sCrewRecord& crew);
void team_crews_recover();

// -10 to +10 by the pilot's temperament and the gunner's, each 1 to 4; 0 for any other.
i32 crew_pairing_bonus(i32 pilot, i32 gunner);

// Before a mission: its name, and the pairing of those who fly. Also outside campaigns.
void team_begin_mission(std::string_view mission);
// Before a single combat mission.
void team_reset_crews();
// One place as a new campaign finds it: rested, in no helicopter, with no partner.
void team_reset_place(sCrewRecord& crew);
// At a new campaign.
void team_reset_crews_campaign();
