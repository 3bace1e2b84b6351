// From view space to the screen, with the first limit of the view that a point breaks.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"

struct sCamera;

// One of these, never several: depth is tested first, then x, then y. A point on a limit is inside.
enum Outcode : u32 {
    OUTCODE_INSIDE = 0,
    OUTCODE_NEAR = 1,
    OUTCODE_FAR = 2,
    OUTCODE_LEFT = 4,
    OUTCODE_RIGHT = 8,
    OUTCODE_TOP = 16,
    OUTCODE_BOTTOM = 32,
};

struct sScreenPoint {
    float x, y;  // pixels
    float z;     // 0 at the near plane, 1 at the far one
    float rhw;   // 1 / view depth
};

struct sViewVertex {
    Vec3 position;
    Outcode outcode;
};

// `view` is always filled; `screen` only as far as the tests got, and not at all outside the depth range.
Outcode project_point_outcode(const sCamera& camera, const Mat34& to_view, const Vec3& point, Vec3& view,
                              sScreenPoint& screen);
