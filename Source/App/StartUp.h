// Starting the engine's modules and the game's, and stopping them in the reverse order.
#pragma once

// When it fails, nothing is left running.
bool game_init();
void game_tidy();
