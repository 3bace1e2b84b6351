// From view space to the screen, with the first limit of the view that a point breaks.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/Render/Display/Camera.h"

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

inline float project_x(const sCamera& camera, float view_x, float rhw)
{
    return view_x * (rhw * camera.scale_x) + camera.centre_x;
}

inline float project_y(const sCamera& camera, float view_y, float rhw)
{
    return view_y * (rhw * camera.scale_y) + camera.centre_y;
}

inline float project_z(const sCamera& camera, float rhw)
{
    return (1.0f - rhw * camera.near) * camera.depth_scale;
}

// For a point in front of the eye.
inline sScreenPoint project_view_point(const sCamera& camera, const Vec3& view)
{
    const float rhw = 1.0f / view.z;
    return {project_x(camera, view.x, rhw), project_y(camera, view.y, rhw), project_z(camera, rhw), rhw};
}

inline Outcode outcode_of_y(const sCamera& camera, float screen_y)
{
    return screen_y < camera.top ? OUTCODE_TOP : screen_y > camera.bottom ? OUTCODE_BOTTOM : OUTCODE_INSIDE;
}

inline Outcode outcode_on_screen(const sCamera& camera, const sScreenPoint& screen)
{
    if (screen.x < camera.left)
        return OUTCODE_LEFT;
    return screen.x > camera.right ? OUTCODE_RIGHT : outcode_of_y(camera, screen.y);
}

// `view` is always filled; `screen` is left alone when the point is outside the depth range.
inline Outcode project_point_outcode(const sCamera& camera, const Mat34& to_view, const Vec3& point, Vec3& view,
                                     sScreenPoint& screen)
{
    view = point * to_view;
    if (view.z > camera.far)
        return OUTCODE_FAR;
    if (!(view.z >= camera.near))
        return OUTCODE_NEAR;
    screen = project_view_point(camera, view);
    return outcode_on_screen(camera, screen);
}
