// What every mode's frame begins with: the time step, the replay, the input and the viewpoint.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/GEN/Objects/ObjectTable.h"

// Where the world is heard and judged from: the player's helicopter while the view is inside it, or else the camera.
struct sFrameViewpoint {
    Handle object = 0;
    Mat34 matrix = MAT34_IDENTITY;
    Vec3 velocity{};
    Vec3 position{};
    bool is_player = false;
};
inline sFrameViewpoint frame_viewpoint;

// False when a mission that was to start again has failed, and the frame must not go on.
bool game_frame_time_step();

void frame_viewpoint_update();
