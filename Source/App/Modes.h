// The game is in one mode at a time. A change is asked for, and takes place in the next pass of the frame loop.
#pragma once

#include "Source/Core/GameState.h"

// The mode that the game starts in. Without the front end's files it starts in the flight.
constexpr GameMode FIRST_MODE = GameMode::FrontEnd;

bool game_has_mode(GameMode mode);

// Replaces a request that is pending. Any mode but the flight cancels the replay request. Answers the current mode.
GameMode game_request_mode(GameMode mode);

// When the old mode refuses to end, it goes on; when the new one cannot begin, the old one begins again.
void game_switch_mode();
void game_end_mode();

// Once the content is known: a front end that it does not hold, or that -skipgui leaves out, gives way to the flight.
void game_choose_first_mode();

// Ends the program after this pass, with a failing exit code.
void game_give_up();
