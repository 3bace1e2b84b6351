// The map widgets' answers to the pointer and the controls: selecting a waypoint, a group or a rally point,
// dragging the map or a rally point, the box of stacked units, scrolling and zooming.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Source/Core/Reports.h"
#include "Source/Gui/FrameTime.h"
#include "Source/Gui/GuiScale.h"
#include "Source/Gui/Mouse.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Screens/Maps/MapShades.h"
#include "Source/Screens/Maps/MapWidget.h"

namespace {

// The flight map's window is in pixels of the display; the planning map's in layout pixels.
sMapPoint cursor(const sMapState& state)
{
    if (state.kind == MapKind::Flight)
        return {gui_mouse.x, gui_mouse.y};
    const sGuiPoint at = gui_get_mouse_pos();
    return {at.x, at.y};
}

sMapPoint cursor_layout()
{
    const sGuiPoint at = gui_get_mouse_pos();
    return {at.x, at.y};
}

bool near(sMapPoint a, sMapPoint b, i32 distance)
{
    return std::abs(a.x - b.x) <= distance && std::abs(a.y - b.y) <= distance;
}

bool in_window(const sMapView& view, sMapPoint at)
{
    const float x = static_cast<float>(at.x), y = static_cast<float>(at.y);
    return x >= view.window_left && x < view.window_left + view.window_width && y >= view.window_top
           && y < view.window_top + view.window_height;
}

bool select_waypoint(sMapState& state, size_t group, sMapPoint at)
{
    const size_t count = std::min(state.groups[group].record->waypoints.size(), MAP_WAYPOINTS);
    for (size_t k = 0; k < count; ++k) {
        if (near(state.waypoint_at[group][k], at, MAP_HIT_DISTANCE)) {
            state.selected_waypoint = static_cast<u32>(k);
            state.selected_group = static_cast<u32>(group);
            map_pulse_start(state, group);
            return true;
        }
    }
    if (!near(state.symbol_at[group], at, MAP_HIT_DISTANCE))
        return false;
    state.selected_group = static_cast<u32>(group);
    state.selected_waypoint = MAP_GROUP_SYMBOL;
    map_pulse_start(state, group);
    return true;
}

bool uses(const sGuiSargeWaypoint& point, u32 group)
{
    return group < point.used_by.size() && point.used_by[group];
}

sGuiSargeWaypoint* selected_rally(sMapState& state)
{
    return state.selected_rally < state.rally_points.size() ? state.rally_points[state.selected_rally] : nullptr;
}

void move_rally(sMapState& state, sGuiSargeWaypoint& point, sMapPoint at)
{
    if (point.non_alterable || !uses(point, state.selected_group))
        return;
    const Vec3 world = map_from_window(state.view, static_cast<float>(at.x - state.drag.grab.x),
                                       static_cast<float>(at.y - state.drag.grab.y));
    point.position.x = world.x;
    point.position.z = world.z;
    for (const sMapGroup& group : state.groups) {
        for (sGuiWaypoint& waypoint : group.record->waypoints) {
            if (waypoint.marker_name.view() == point.name) {
                waypoint.position.x = world.x;
                waypoint.position.z = world.z;
            }
        }
    }
    state.etas_stale = true;
}

// Answers whether a rally point's drag holds the pointer.
bool drag_rally(sMapState& state)
{
    sGuiSargeWaypoint* point = selected_rally(state);
    const sMapPoint at = cursor_layout();
    const bool visible = state.selected_group < MAP_GROUPS && state.group_visible[state.selected_group];
    if (!state.drag.rally) {
        if (!point || !visible || state.drag.map || state.selected_rally >= MAP_POINTS
            || !near(state.rally_at[state.selected_rally], at, MAP_GRAB_DISTANCE))
            return false;
        map_select(state);
        point = selected_rally(state);
        if (!point)
            return false;
        const sMapPoint origin = state.rally_at[state.selected_rally];
        state.drag.grab = {at.x - origin.x, at.y - origin.y};
        state.drag.rally = true;
    }
    move_rally(state, *point, at);
    if (!gui_mouse.left_held) {
        state.drag.rally = false;
        state.drag.grab = {};
    }
    return true;
}

void drag_view(sMapState& state)
{
    const sMapPoint at = cursor_layout();
    sMapView& view = state.view;
    if (state.drag.map) {
        view.left += MAP_DRAG_FACTOR * static_cast<float>(at.x - state.drag.last.x) / view.zoom;
        view.right += MAP_DRAG_FACTOR * static_cast<float>(at.x - state.drag.last.x) / view.zoom;
        view.top += MAP_DRAG_FACTOR * static_cast<float>(at.y - state.drag.last.y) / view.zoom;
        view.bottom += MAP_DRAG_FACTOR * static_cast<float>(at.y - state.drag.last.y) / view.zoom;
        map_view_clamp(view);
        view.changed = true;
    }
    state.drag.map = gui_mouse.left_held;
    state.drag.last = at;
}

const sMapHeli* own_heli(const sMapState& state)
{
    for (const sMapHeli& heli : state.helis) {
        if (heli.owned)
            return &heli;
    }
    return nullptr;
}

bool unit_shown(const sMapState& state, u32 kind)
{
    return (kind >= 1 && kind <= MAP_FRIENDLY_LAST && state.show_friendly)
           || (kind > MAP_FRIENDLY_LAST && kind <= MAP_ICON_KINDS && state.show_enemy);
}

}  // namespace

void map_select(sMapState& state)
{
    const sMapPoint at = cursor(state);
    if (!in_window(state.view, at))
        return;
    for (size_t k = 0; k < state.rally_points.size() && k < MAP_POINTS; ++k) {
        if (near(state.rally_at[k], at, MAP_HIT_DISTANCE) && uses(*state.rally_points[k], state.selected_group))
            state.selected_rally = static_cast<u32>(k);
    }
    for (size_t group = 0; group < state.groups.size() && group < MAP_GROUPS; ++group) {
        if (state.group_visible[group] && select_waypoint(state, group, at))
            return;
    }
}

void map_drag(sMapState& state)
{
    if (state.kind == MapKind::Mission && drag_rally(state))
        return;
    drag_view(state);
}

void map_toggle_stack(sMapState& state)
{
    if ((!state.show_friendly && !state.show_enemy) || state.units.empty())
        return;
    const sMapPoint at = cursor(state);
    if (!in_window(state.view, at) || state.stack_shown) {
        state.stack_shown = false;
        state.stack.clear();
        return;
    }
    const i32 half = static_cast<i32>(map_icon_size(state) / 2);
    state.stack.clear();
    for (size_t k = 0; k < state.units.size() && k < MAP_POINTS; ++k) {
        if (unit_shown(state, state.units[k]->unit_type) && near(state.unit_at[k], at, half))
            state.stack.push_back(state.units[k]);
    }
    state.stack_shown = state.stack.size() > 1;
    state.stack_click = cursor_layout();
}

void map_move(sMapState& state, i32 direction)
{
    if (direction < 1 || direction > 8) {
        app_error_box("Unrecognised argument in {}", state.kind == MapKind::Flight ? "flightmap_move" : "missmap_move");
        return;
    }
    const MapStep step = direction > 4 ? MapStep::Held : MapStep::Now;
    if (state.view.zoom == MAP_ZOOM_LEAST || !map_view_step_due(state.view, step, gui_frame_elapsed))
        return;
    const float amount = MAP_MOVE_STEP / state.view.zoom;
    switch ((direction - 1) % 4) {
    case 0: map_view_move(state.view, -amount, 0.0f); break;
    case 1: map_view_move(state.view, amount, 0.0f); break;
    case 2: map_view_move(state.view, 0.0f, -amount); break;
    default: map_view_move(state.view, 0.0f, amount); break;
    }
}

void map_zoom(sMapState& state, i32 how)
{
    if (how < 1 || how > 4) {
        app_error_box("Bad map zoom arg (should be in or out)");
        return;
    }
    if (!map_view_step_due(state.view, how > 2 ? MapStep::Held : MapStep::Now, gui_frame_elapsed))
        return;
    const float zoom = state.view.zoom + (how % 2 == 1 ? MAP_ZOOM_STEP : -MAP_ZOOM_STEP);
    const sMapHeli* own = state.kind == MapKind::Flight && state.centre_on_group ? own_heli(state) : nullptr;
    map_view_set_zoom(state.view, zoom, own ? &own->position : nullptr);
}
