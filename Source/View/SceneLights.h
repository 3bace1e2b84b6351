// The scene's ambient and main light. A sky with a sun or a moon overrides both as it is drawn.
#pragma once

#include "SDK/GEN/Maths/Vector.h"

inline bool infrared_view = false;

bool scene_lights_init();
void scene_light_release_all();

// From `game_settings.ambient_light`, before each frame is drawn.
void scene_ambient_apply();

// By the pointer's movement in pixels: once across the picture is a full turn.
void main_light_turn_x(float delta);
void main_light_turn_y(float delta);
