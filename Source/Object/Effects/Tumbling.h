// How a loose piece flies, bounces and comes to rest.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"

struct sTumble {
    Vec3 axis;
    float rate;  // radians a second
    bool at_rest;
};

sTumble tumble_at_random(float highest_rate);

// One frame. `size` scales the dust or spray that it raises.
void tumble_step(Mat34& matrix, Vec3& velocity, sTumble& tumble, float size);
