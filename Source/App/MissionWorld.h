// Loading the mission's terrain and environment, which are `world_terrain` and `world_env`.
#pragma once

#include "SDK/GEN/Base/Word.h"

struct sSky;

// From the folders of `data_paths`, with every tile. A failure is reported.
bool mission_load_world();
void mission_free_world();
// When the clock has been moved in flight (the time key), the ground is lit again for the new hour: by the sun's
// light baked into it by day, as it is drawn at night.
void mission_follow_time_of_day();

// Objects can be stood on the ground only where it is loaded; in flight it is enough to have what lies near the camera.
bool mission_load_all_tiles();
void mission_load_tiles_by_distance();

void water_level_update();

// Hides the sun's lens flare while the ground is in the way.
void sun_occlusion_hook(sSky& sky, Word unused);

// Shaders of the terrain and the environment name it as callback 1, to have their texture flow.
const float* uv_scroll_callback();
