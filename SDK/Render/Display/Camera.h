// The engine's view: where it stands, the part of the screen that it fills, and its projection.
// View space has x to the right, y up and z forward.
#pragma once

#include "Platform/Rect.h"
#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/GEN/Memman/RefCounted.h"

constexpr u32 CAMERA_KEEPS_VIEWPORT = 0x1;  // making it current leaves the device's viewport as it is

// One side of the view volume: the direction (across, forward) in which it runs from the eye, of length 1.
struct sViewEdge {
    float across, forward;
};

// Anyone may read the fields and write the placement; the rest is changed through the functions below.
struct sCamera : sRefCounted {
    u32 flags = 0;
    Mat34 placement = MAT34_IDENTITY;  // its axes and position in the world

    float centre_x = 0, centre_y = 0;                // of the projection, in pixels
    float left = 0, right = 0, top = 0, bottom = 0;  // where geometry is clipped: 0.1 before each edge of the viewport
    float near = 0, far = 0;
    float aspect = 0;  // vertical scale over horizontal scale
    float focal = 0;   // pixels per unit at distance 1

    // Derived. They stay as they were while the fields above make no sense.
    float inverse_near = 0, inverse_far = 0;
    float scale_x = 0, scale_y = 0;  // screen = centre + scale * view / z; scale_y is negative
    float depth_scale = 0;           // screen z = (1 - near / z) * depth_scale
    float left_slope = 0, right_slope = 0, top_slope = 0, bottom_slope = 0;  // x / z and y / z at the edges
    sViewEdge left_edge{}, right_edge{}, top_edge{}, bottom_edge{};
};

struct sCameraParams {
    float focal;
    sRect viewport;
    Vec2 centre;
    float near, far;
    float aspect;
};

// 640 by 480 with 60 degrees across, from 1 to 1000.
Ref<sCamera> camera_create(u32 flags = 0);

sCameraParams camera_get_params(const sCamera& camera);
void camera_set_params(sCamera& camera, const sCameraParams& params);
sRect camera_get_viewport(const sCamera& camera);
void camera_set_viewport(sCamera& camera, const sRect& viewport);
void camera_set_focal(sCamera& camera, float focal);
void camera_set_depth_range(sCamera& camera, float near, float far);
void camera_set_centre(sCamera& camera, Vec2 centre);

// The focal scale that puts `field_of_view` radians between the viewport's left and right edges.
float camera_fov_scale(const sRect& viewport, float centre_x, float field_of_view);

Vec2 camera_project(const sCamera& camera, const Vec3& world_point);

// The unit direction in the world in which a point of the screen lies.
Vec3 camera_screen_to_direction(const sCamera& camera, Vec2 screen_point);

// The pairs of planes that may cut an object.
constexpr u32 VIEW_CLIP_SIDES = 1;
constexpr u32 VIEW_CLIP_TOP_BOTTOM = 2;
constexpr u32 VIEW_CLIP_NEAR_FAR = 4;
constexpr u32 VIEW_CLIP_ALL = 7;
constexpr u32 VIEW_OUTSIDE = 8;

// Tests a sphere in view space against those planes of the current camera that `planes` names. Answers the ones that
// cut it, with VIEW_OUTSIDE added when none of it can be seen.
u32 view_clip_sphere(u32 planes, const Vec3& centre, float radius);
u32 view_clip_box(const Vec3& centre, float radius);  // against all planes
