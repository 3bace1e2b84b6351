// The editor's place in the mode table: its enter, frame and leave around the editor's own steps.
#pragma once

#include "Source/Core/GameState.h"

bool editor_mode_enter(GameMode previous);
void editor_mode_frame();
bool editor_mode_exit(GameMode next);

// Fills the hooks by which the lower floors ask for the editor.
void editor_mode_connect();
