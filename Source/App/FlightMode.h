// The flight: the mode in which a mission runs.
#pragma once

#include "Source/Core/GameState.h"

bool flight_mode_enter(GameMode previous);
void flight_mode_frame();
bool flight_mode_exit(GameMode next);

// While the game is paused, the frame that was last drawn is shown under the message line.
void game_set_paused(bool paused);
