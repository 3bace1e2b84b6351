// The window of a map widget onto the 512-pixel picture of an area: zoom, scrolling and the transform between the
// world's ground plane and the window.
#include "Source/Screens/Maps/MapView.h"

#include <algorithm>
#include <cmath>

namespace {

float view_width(const sMapView& view)
{
    return MAP_PICTURE_SIZE / view.zoom;
}

// The same picture pixel size on both axes; each axis of the window is scaled by its own size, so that a window that
// is not square still shows the square map where its picture lies.
float units_per_pixel_x(const sMapView& view)
{
    return MAP_WORLD_SPAN / (view.window_width * view.zoom);
}

float units_per_pixel_y(const sMapView& view)
{
    return MAP_WORLD_SPAN / (view.window_height * view.zoom);
}

void centre_on(sMapView& view, float x, float y)
{
    const float size = view_width(view);
    view.left = std::max(0.0f, x - size / 2);
    view.top = std::max(0.0f, y - size / 2);
    view.right = view.left + size;
    view.bottom = view.top + size;
}

}  // namespace

void map_view_reset(sMapView& view, float left, float top, float width, float height)
{
    view.window_left = left;
    view.window_top = top;
    view.window_width = width;
    view.window_height = height;
    view.changed = false;
    view.left = view.top = 0.0f;
    map_view_set_zoom(view, MAP_ZOOM_START, nullptr);
    view.changed = false;
}

void map_view_set_zoom(sMapView& view, float zoom, const Vec3* centre)
{
    // In tenths, so that forty steps from 1 reach 5 exactly.
    view.zoom = std::clamp(std::nearbyint(zoom / MAP_ZOOM_STEP) * MAP_ZOOM_STEP, MAP_ZOOM_LEAST, MAP_ZOOM_MOST);
    if (view.zoom == MAP_ZOOM_LEAST) {
        view.left = view.top = 0.0f;
        view.right = view.bottom = MAP_PICTURE_SIZE;
    } else if (centre) {
        centre_on(view, std::nearbyint(map_picture_x(centre->x)), std::nearbyint(map_picture_y(centre->z)));
    } else {
        const float old = view.right > view.left ? view.right - view.left : MAP_PICTURE_SIZE;
        centre_on(view, view.left + old / 2, view.top + old / 2);
    }
    view.changed = true;
}

void map_view_clamp(sMapView& view)
{
    const float size = view_width(view);
    if (view.left < 0.0f) {
        view.left = 0.0f;
        view.right = size;
    }
    if (view.top < 0.0f) {
        view.top = 0.0f;
        view.bottom = size;
    }
    if (view.right > MAP_PICTURE_SIZE) {
        view.right = MAP_PICTURE_SIZE;
        view.left = view.right - size;
    }
    if (view.bottom > MAP_PICTURE_SIZE) {
        view.bottom = MAP_PICTURE_SIZE;
        view.top = view.bottom - size;
    }
}

bool map_view_step_due(sMapView& view, MapStep step, float elapsed)
{
    if (step == MapStep::Now)
        return true;
    view.step_timer += elapsed;
    if (view.step_timer <= view.step_interval)
        return false;
    view.step_timer -= view.step_interval;
    return true;
}

void map_view_move(sMapView& view, float dx, float dy)
{
    if (view.zoom == MAP_ZOOM_LEAST)
        return;
    const float size = view_width(view);
    view.left = std::clamp(view.left + dx, MAP_EDGE_MARGIN, MAP_PICTURE_SIZE - MAP_EDGE_MARGIN - size);
    view.top = std::clamp(view.top + dy, MAP_EDGE_MARGIN, MAP_PICTURE_SIZE - MAP_EDGE_MARGIN - size);
    view.right = view.left + size;
    view.bottom = view.top + size;
    view.changed = true;
}

sMapPoint map_to_window(const sMapView& view, const Vec3& world)
{
    const float size = view_width(view);
    const float x = (world.x + MAP_WORLD_HALF) / units_per_pixel_x(view) + view.window_left
                    - (view.window_width / size) * view.left;
    const float y =
        (MAP_WORLD_HALF - world.z) / units_per_pixel_y(view) + view.window_top - (view.window_height / size) * view.top;
    return {static_cast<i32>(std::nearbyint(x)), static_cast<i32>(std::nearbyint(y))};
}

Vec3 map_from_window(const sMapView& view, float x, float y)
{
    const float size = view_width(view);
    const float world_x =
        (x + (view.window_width / size) * view.left - view.window_left) * units_per_pixel_x(view) - MAP_WORLD_HALF;
    const float world_z =
        -((y + (view.window_height / size) * view.top - view.window_top) * units_per_pixel_y(view) - MAP_WORLD_HALF);
    return {world_x, 0.0f, world_z};
}

float map_picture_x(float world_x)
{
    return (world_x + MAP_WORLD_HALF) * MAP_PICTURE_SIZE / MAP_WORLD_SPAN;
}

float map_picture_y(float world_z)
{
    return (MAP_WORLD_HALF - world_z) * MAP_PICTURE_SIZE / MAP_WORLD_SPAN;
}
