// What the rest of the game asks of the campaign while none can be played: its clock stands at 0.
#pragma once

#include "Source/Core/GameState.h"

inline float camp_get_clock()
{
    return 0.0f;
}

inline bool campaign_is_active()
{
    return game_state.campaign_active;
}

// The player runs the team's rest and fitness.
inline bool campaign_get_team_mode()
{
    return false;
}

// What is left of a percentage after so many seconds: fitness at rest (a) and after flying (b). 0 to 100.
float time_decay_percent_a(float seconds, float value);
float time_decay_percent_b(float seconds, float value);
