// The little that the whole game shares while it runs.
#pragma once

#include "SDK/GEN/Objects/ObjectTable.h"

enum class GameMode { None, Flight, FrontEnd, Editor, NetSession, Movie };

// Why the flight gives way to the front end, while its mission is kept.
enum class FlightRequest { None, Options, Map, Quit };
// How the question whether to quit stands.
enum class FlightAction { None, Asking, Abandon };

struct sGameState {
    GameMode mode = GameMode::None;
    bool paused = false;
    float sim_time = 0.0f;  // seconds since the mission began. A frame's length is `frame_clock.frame_time`
    bool mission_live = false;
    bool restart_requested = false;
    bool profiling = false;
    float demo_timer = 0.0f;  // seconds; the player's actions set it back to 0

    // In these two the flight roster says which helicopter is the player's.
    bool campaign_active = false;
    bool combat_mission_active = false;
};

inline sGameState game_state;

inline FlightRequest gui_flight_request = FlightRequest::None;
inline FlightAction gui_flight_action = FlightAction::None;

inline Handle player_heli = 0;
inline Handle main_camera = 0;
inline Handle tutor_object = 0;             // while a tutorial runs
inline bool tutor_landing_allowed = false;  // the lesson lets the player's group land him
inline Handle cockpit_object = 0;

inline GameMode game_get_mode()
{
    return game_state.mode;
}

inline bool game_is_in_flight()
{
    return game_state.mode == GameMode::Flight || game_state.mode == GameMode::NetSession;
}
