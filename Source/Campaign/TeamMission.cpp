// The loaded team at the start of a mission, and its resets.
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Campaign/Team.h"

void team_reset_place(sCrewRecord& crew)
{
    crew.fitness = crew.stored_fitness = CREW_DEFAULT_FITNESS;
    crew.asleep_since = crew.rest_until = crew.talked_to = 0;
    flight_member_unlink(crew);
    crew.pairing_bonus = crew.comments_chosen = 0;
    crew.partner = CREW_EMPTY_NAME;
}

void team_begin_mission(std::string_view mission)
{
    sTeam& team = team_state.team;
    team.mission_name = mission;
    team.lost_count = team.missing_count = 0;
    if (!team_state.loaded)
        return;
    for (sCrewRecord& crew : team.crews) {
        if (crew.flight) {
            crew_apply_pairing(crew);
            crew.lost_with_heli = crew.second_penalty = 0;
        }
        crew.comments_chosen = 0;
    }
}

void team_reset_crews()
{
    if (!team_state.loaded)
        return;
    for (sCrewRecord& crew : team_state.team.crews)
        team_reset_place(crew);
}

void team_reset_crews_campaign()
{
    if (!team_state.loaded)
        return;
    for (sCrewRecord& crew : team_state.team.crews) {
        team_reset_place(crew);
        crew.fitness_time = camp_get_clock();
        crew.missing = crew.killed = 0;
    }
}
