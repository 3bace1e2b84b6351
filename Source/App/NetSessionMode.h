// The network game's mode: the connection steps of -nethost and -netclient over the game's window, then the flight of
// every machine, whose messages go out and come in each frame.
#pragma once

#include <string_view>

#include "Source/Core/GameState.h"

bool netsession_mode_enter(GameMode previous);
void netsession_mode_frame();
bool netsession_mode_exit(GameMode next);
// Once, after a head-to-head or co-operative flight that ended as a game: the debriefing that the front end opens on;
// empty for none.
std::string_view netsession_take_debrief();

// What the session asks of the program: the mission's start and end, and the way back to the front end.
void netsession_install_hooks();
