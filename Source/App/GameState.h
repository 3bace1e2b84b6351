// The little that the whole game shares while it runs.
#pragma once

#include "SDK/GEN/Objects/ObjectTable.h"

enum class GameMode { None, Flight, FrontEnd, Editor, NetSession, Movie };

struct sGameState {
    GameMode mode = GameMode::None;
    bool paused = false;
    float sim_time = 0.0f;  // seconds since the mission began. A frame's length is `frame_clock.frame_time`
    bool mission_live = false;

    // In these two the flight roster says which helicopter is the player's.
    bool campaign_active = false;
    bool combat_mission_active = false;
};

inline sGameState game_state;

inline Handle player_heli = 0;
inline Handle main_camera = 0;

inline GameMode game_get_mode()
{
    return game_state.mode;
}

inline bool game_is_in_flight()
{
    return game_state.mode == GameMode::Flight || game_state.mode == GameMode::NetSession;
}
