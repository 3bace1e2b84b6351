// The window of a map widget onto the 512-pixel picture of an area: zoom, scrolling and the transform between the
// world's ground plane and the window. North is up; the ground plane spans -16000 to +16000 units on x and z.
#pragma once

#include "Platform/Types.h"
#include "SDK/GEN/Maths/Vector.h"

constexpr float MAP_WORLD_HALF = 16000.0f;  // world units
constexpr float MAP_WORLD_SPAN = 32000.0f;
constexpr float MAP_PICTURE_SIZE = 512.0f;  // picture pixels
constexpr float MAP_ZOOM_LEAST = 1.0f, MAP_ZOOM_MOST = 5.0f, MAP_ZOOM_START = 2.0f, MAP_ZOOM_STEP = 0.1f;
constexpr float MAP_MOVE_STEP = 5.0f;      // picture pixels at zoom 1
constexpr float MAP_DRAG_FACTOR = 3.0f;    // picture pixels a layout pixel at zoom 1
constexpr float MAP_STEP_INTERVAL = 0.5f;  // seconds between held steps, when the file gives none
constexpr float MAP_EDGE_MARGIN = 1.0f;    // scrolling stops this far inside the picture

struct sMapPoint {
    i32 x, y;
};

struct sMapView {
    float zoom;
    float window_left, window_top, window_width, window_height;  // where the window is drawn, in pixels
    float left, top, right, bottom;                              // what it shows, in picture pixels
    float step_interval, step_timer;                             // seconds
    bool changed;                                                // the window's picture must be cut again
};

// How a move or zoom method's argument is taken: at once, or under the step timer while a control is held.
enum class MapStep { Now, Held };

// Zoom 2, centred; the window at the position with the size, in pixels.
void map_view_reset(sMapView& view, float left, float top, float width, float height);
void map_view_set_zoom(sMapView& view, float zoom, const Vec3* centre);
// Keeps the view inside the picture.
void map_view_clamp(sMapView& view);
// A held step answers whether its time has come, taking the interval off the timer.
bool map_view_step_due(sMapView& view, MapStep step, float elapsed);
// By picture pixels: left and up are negative. Nothing moves at zoom 1.
void map_view_move(sMapView& view, float dx, float dy);

sMapPoint map_to_window(const sMapView& view, const Vec3& world);
// The inverse, for a point in the window's pixels; y of the answer is 0.
Vec3 map_from_window(const sMapView& view, float x, float y);
// Picture pixels of a world point.
float map_picture_x(float world_x);
float map_picture_y(float world_z);
