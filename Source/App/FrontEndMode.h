// The front end: the GUI's screens, whole or over a flight that waits.
#pragma once

#include "Source/Core/GameState.h"

bool frontend_mode_enter(GameMode previous);
void frontend_mode_frame();
bool frontend_mode_exit(GameMode next);

// Whether the content has a front end to show.
bool frontend_is_available();
