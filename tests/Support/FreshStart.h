// The game's settings, options, data folders and state as a fresh process has them, for a test that starts the game
// again in the same one.
#pragma once

#include "SDK/GEN/Streams/DataPaths.h"
#include "Source/Core/ControlWords.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Options.h"
#include "Source/Core/Settings.h"
#include "Source/World/Random.h"

// What the command line, "options.dat" and the last mission's area left behind goes.
inline void settings_make_fresh()
{
    game_settings = {};
    data_paths = {};
    game_options = {};
}

// The mode, the pause and the requests of the last game, what its controls left for the flight, and the random
// sequences.
inline void game_state_make_fresh()
{
    game_state = {};
    random_seed_for_replay();
    cosmetic_rand = {1};
    gui_flight_request = FlightRequest::None;
    gui_flight_action = FlightAction::None;
    input_pitch = input_roll = input_collective = input_yaw = 0.0f;
    keyboard_collective = fire_request = fire_new_press = ground_unit_view = chat_active = false;
    chat_line.clear();
}
