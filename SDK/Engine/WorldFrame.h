// The fixed order in which one view of the world is drawn.
#pragma once

#include <functional>

struct sWorldEnv;

// Inside a 3-D scene, for the current camera: sky, water and terrain, then `draw_objects` if there is one, then lens
// flares and precipitation. `time_of_day` is in seconds since midnight, and `error_tolerance` is the terrain's.
// False when the terrain could not be loaded; nothing after it is drawn then.
bool frame_render_world(sWorldEnv& env, const std::function<void()>& draw_objects, float time_of_day,
                        float error_tolerance);
