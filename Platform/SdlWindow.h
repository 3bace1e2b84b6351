// What the files of the platform layer share about the window. Nothing above the layer includes this.
#pragma once

#include <SDL.h>

#include "Platform/Keys.h"

// Starts SDL's video and events on first use.
bool sdl_start_video();

// Null until the window has been made.
SDL_Window* sdl_window();

Key key_from_scancode(SDL_Scancode scancode);
