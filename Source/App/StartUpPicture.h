// What the player sees while the game starts.
#pragma once

// Needs an open display. Whatever is missing of the picture is left out.
void show_startup_picture();
