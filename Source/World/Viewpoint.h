// Where the world is heard and judged from: the player's helicopter while the view is inside it, or else the camera.
// The frame's time step notes it (`frame_viewpoint_update`).
#pragma once

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/GEN/Objects/ObjectTable.h"

struct sFrameViewpoint {
    Handle object = 0;
    Mat34 matrix = MAT34_IDENTITY;
    Vec3 velocity{};
    Vec3 position{};
    bool is_player = false;
};
inline sFrameViewpoint frame_viewpoint;
