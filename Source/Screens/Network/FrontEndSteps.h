// While the front end shows a network screen, its frames run the connection steps: a running connection ends the
// front end for the network game, a failed one sends the game's screen back to the lobby.
#pragma once

#include "Source/Gui/Screen.h"

// Each GUI frame of a network screen runs a connection step.
void net_frontend_step();
// The frame of a game's screen: its widgets, unless the world is loading, then the step.
void net_game_screen_update(sScreen& screen);
// The session has ended: the game's screen that is shown goes back to the lobby.
void net_screen_lost();
