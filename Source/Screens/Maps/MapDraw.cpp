// Drawing a map widget: the area's picture through the window, the ground units' and helicopters' icons, and each
// visible group's rally symbol, route and numbered waypoints; the planning map adds the box of stacked units.
#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/core.h>

#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/FrameTime.h"
#include "Source/Gui/Graphic.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Screens/Maps/MapShades.h"
#include "Source/Screens/Maps/MapWidget.h"

namespace {

constexpr i32 RALLY_RADIUS = 8;
constexpr float TRIANGLE_SIZE = 26.0f, BOX_SIZE = 14.0f, GROUP_BOX = 4.0f;
constexpr i32 LABEL_FONT = 3;
constexpr Colour WHITE = 0xFFFFFFFF;
constexpr float BLINK_TIME = 0.5f;  // seconds
constexpr i32 STACK_WIDTH = 42, STACK_ROW = 42, STACK_MARGIN = 10, STACK_ICON = 32;

u32 pack(Colour colour)
{
    const sSurface* target = render_target();
    return target ? surface_pack_colour(*target, colour) : colour;
}

bool is_flight(const sMapState& state)
{
    return state.kind == MapKind::Flight;
}

void draw_label(sMapPoint at, Colour colour, std::string_view text)
{
    const sFont* font = gui_font(LABEL_FONT);
    if (!font)
        return;
    const i32 width = font_text_width(*font, text), height = font_get_height(*font);
    font_draw_text(*font, at.x - width / 2, at.y - height / 2, colour, text);
}

void fill_box(sMapPoint at, float width, float height, Colour colour)
{
    const i32 half_x = static_cast<i32>(width / 2), half_y = static_cast<i32>(height / 2);
    draw2d_fill_rect(at.x - half_x, at.y - half_y, at.x + half_x, at.y + half_y, pack(colour));
}

void fill_triangle(sMapPoint at, float width, float height, Colour colour)
{
    const i32 half_x = static_cast<i32>(width / 2), half_y = static_cast<i32>(height / 2);
    const sPoint corners[] = {{at.x, at.y - half_y}, {at.x + half_x, at.y + half_y}, {at.x - half_x, at.y + half_y}};
    draw2d_polygon(corners, pack(colour));
}

// The midpoint circle, filled with lines and outlined.
void draw_rally_symbol(sMapPoint at, Colour fill, Colour letter)
{
    std::vector<sPoint> outline;
    for (i32 x = 0, y = RALLY_RADIUS, error = 1 - RALLY_RADIUS; x <= y; ++x) {
        for (const auto& [dx, dy] : {std::pair{x, y}, {y, x}}) {
            draw2d_hline(at.x - dx, at.x + dx, at.y + dy, pack(fill));
            draw2d_hline(at.x - dx, at.x + dx, at.y - dy, pack(fill));
            for (const i32 sx : {-1, 1})
                for (const i32 sy : {-1, 1})
                    outline.push_back({at.x + sx * dx, at.y + sy * dy});
        }
        error += error < 0 ? 2 * x + 3 : 2 * (x - --y) + 5;
    }
    px2d_pixels(outline, pack(WHITE));
    draw_label(at, letter, "R");
}

void draw_icon(const sMapState& state, Handle icon, sMapPoint at, float size)
{
    sGuiBitmap* bitmap = bitmap_get(icon);
    const float sx = is_flight(state) ? gui_scale_x() : 1.0f, sy = is_flight(state) ? gui_scale_y() : 1.0f;
    const float left = static_cast<float>(at.x) - size * sx / 2, top = static_cast<float>(at.y) - size * sy / 2;
    const sMapView& view = state.view;
    // Only an icon that lies wholly inside the window.
    if (!bitmap || left <= view.window_left || top <= view.window_top
        || left + size * sx >= view.window_left + view.window_width
        || top + size * sy >= view.window_top + view.window_height)
        return;
    const sGuiPosition layout = {left / sx, top / sy};
    if (!bitmap_place(*bitmap, layout))
        return;
    gui_picture_resize(bitmap->picture, size, size);
    gui_picture_move(bitmap->picture, layout);
    gui_picture_draw(bitmap->picture);
}

Handle unit_icon(const sMapState& state, u32 kind)
{
    const bool friendly = kind >= 1 && kind <= MAP_FRIENDLY_LAST;
    const bool enemy = kind > MAP_FRIENDLY_LAST && kind <= MAP_ICON_KINDS;
    if (!(friendly && state.show_friendly) && !(enemy && state.show_enemy))
        return 0;
    return state.icons[kind + (state.alternative_icons ? MAP_ICON_KINDS : 0)];
}

void draw_units(sMapState& state)
{
    const float size = static_cast<float>(map_icon_size(state));
    for (size_t k = 0; k < state.units.size() && k < MAP_POINTS; ++k) {
        state.unit_at[k] = map_to_window(state.view, state.units[k]->position);
        if (const Handle icon = unit_icon(state, state.units[k]->unit_type))
            draw_icon(state, icon, state.unit_at[k], size);
    }
}

void draw_helis(sMapState& state)
{
    sMapPulse& pulse = state.pulse;
    pulse.blink_timer -= gui_frame_elapsed;
    if (pulse.blink_timer <= 0.0f) {
        pulse.blink = !pulse.blink;
        pulse.blink_timer = BLINK_TIME;
    }
    const float size = static_cast<float>(map_icon_size(state));
    for (const sMapHeli& heli : state.helis) {
        if (heli.group_number < 1 || heli.group_number > MAP_GROUPS || !state.group_visible[heli.group_number - 1])
            continue;
        if (heli.group_number > 2 || (heli.owned && !pulse.blink))
            continue;
        const Handle icon = state.heli_icons[heli.group_number - 1 + (state.alternative_icons ? 2 : 0)];
        draw_icon(state, icon, map_to_window(state.view, heli.position), size);
    }
}

void draw_waypoint(const sMapState& state, size_t group, size_t k, Colour colour)
{
    const sGuiWaypoint& waypoint = state.groups[group].record->waypoints[k];
    const float sx = is_flight(state) ? gui_scale_x() : 1.0f, sy = is_flight(state) ? gui_scale_y() : 1.0f;
    const sMapPoint at = state.waypoint_at[group][k];
    if (!waypoint.orders.empty())
        fill_triangle(at, TRIANGLE_SIZE * sx, TRIANGLE_SIZE * sy, colour);
    else
        fill_box(at, BOX_SIZE * sx, BOX_SIZE * sy, colour);
    draw_label(at, map_text_colour(group), fmt::format("{}", waypoint.number));
}

void draw_route(sMapState& state, size_t group)
{
    const sMapGroup& entry = state.groups[group];
    const std::vector<sGuiWaypoint>& waypoints = entry.record->waypoints;
    if (waypoints.size() > MAP_WAYPOINTS)
        app_error_box("MAX_NUM_WPTS exceeded in {}", is_flight(state) ? "flightmap_draw" : "missmap_draw");
    const size_t count = std::min(waypoints.size(), MAP_WAYPOINTS);
    sMapPoint from = map_to_window(state.view, entry.record->position);
    const Colour line = map_shade(state.kind, group, MapShade::Route);
    for (size_t k = 0; k < count; ++k) {
        const sMapPoint to = state.waypoint_at[group][k] = map_to_window(state.view, waypoints[k].position);
        draw2d_line(from.x, from.y, to.x, to.y, pack(line));
        from = to;
    }
    for (size_t k = 0; k < count; ++k) {
        const bool selected = state.selected_group == group && state.selected_waypoint == k;
        const bool passed = entry.heading && waypoints[k].number < entry.heading;
        draw_waypoint(
            state, group, k,
            selected ? state.pulse.colour : map_shade(state.kind, group, passed ? MapShade::Passed : MapShade::Route));
    }
}

void draw_group(sMapState& state, size_t group)
{
    if (state.selected_group == group)
        map_pulse_step(state);
    if (!state.group_visible[group])
        return;
    const sGuiHeliGroup& record = *state.groups[group].record;
    fill_box(map_to_window(state.view, record.position), GROUP_BOX, GROUP_BOX,
             map_shade(state.kind, group, MapShade::Route));
    const sMapPoint symbol = state.symbol_at[group] = map_to_window(state.view, record.rally_point_position);
    const bool selected = state.selected_group == group && state.selected_waypoint == MAP_GROUP_SYMBOL;
    draw_rally_symbol(symbol, selected ? state.pulse.colour : map_shade(state.kind, group, MapShade::Route),
                      map_text_colour(group));
    draw_route(state, group);
}

void draw_stack(const sMapState& state)
{
    if (!state.stack_shown || state.stack.size() < 2)
        return;
    const i32 count = static_cast<i32>(state.stack.size());
    const i32 height = 37 * count + STACK_MARGIN, top = state.stack_click.y - (STACK_ROW * count + STACK_MARGIN) / 2;
    const sMapPoint at = state.stack_click;
    const sPoint box[] = {{at.x - STACK_WIDTH / 2, top},
                          {at.x + STACK_WIDTH / 2, top},
                          {at.x + STACK_WIDTH / 2, top + height},
                          {at.x - STACK_WIDTH / 2, top + height},
                          {at.x - STACK_WIDTH / 2, top}};
    draw2d_polyline(box, pack(WHITE));
    for (i32 k = 0; k < count; ++k) {
        sGuiBitmap* bitmap = bitmap_get(unit_icon(state, state.stack[static_cast<size_t>(k)]->unit_type));
        const sGuiPosition corner = {static_cast<float>(at.x - STACK_ICON / 2),
                                     static_cast<float>(top + STACK_MARGIN + STACK_ROW * k)};
        if (bitmap && bitmap_place(*bitmap, corner)) {
            gui_picture_resize(bitmap->picture, STACK_ICON, STACK_ICON);
            gui_picture_move(bitmap->picture, corner);
            gui_picture_draw(bitmap->picture);
        }
    }
}

// Loaded at the first draw.
sGuiBitmap* load_picture(sMapState& state)
{
    sGuiBitmap* bitmap = bitmap_get(state.map_bitmap);
    if (!bitmap || bitmap->picture.loaded)
        return bitmap;
    sMapView& view = state.view;
    if (!map_picture_load(bitmap->picture, {}, graphic_file_name(*bitmap), state.map_surface,
                          {view.window_left, view.window_top}))
        return nullptr;
    view.changed = true;
    return bitmap;
}

void draw_picture(sMapState& state)
{
    sGuiBitmap* bitmap = load_picture(state);
    if (!bitmap || !bitmap->picture.loaded)
        return;
    sMapView& view = state.view;
    if (view.changed && state.map_surface) {
        map_view_clamp(view);
        const auto whole = [](float value) { return static_cast<i32>(std::nearbyint(value)); };
        map_picture_recut(
            bitmap->picture, *state.map_surface, {view.window_left, view.window_top},
            sRect{whole(view.left), whole(view.top), whole(view.right - view.left), whole(view.bottom - view.top)});
        view.changed = false;
    }
    if (is_flight(state))
        gui_picture_resize(bitmap->picture, view.window_width, view.window_height);
    gui_picture_draw(bitmap->picture);
}

}  // namespace

u32 map_icon_size(const sMapState& state)
{
    return static_cast<u32>(32.0f / std::max(1.0f, 5.0f - state.view.zoom));
}

void map_draw(sMapWidget& widget)
{
    sMapState* state = widget.state;
    if (!state)
        return;
    if (state->briefing_shown) {
        load_picture(*state);
        return;
    }
    const sClipRect saved = draw2d_get_clip();
    const sMapView& view = state->view;
    draw_picture(*state);
    draw2d_set_clip({static_cast<i32>(view.window_left), static_cast<i32>(view.window_top),
                     static_cast<i32>(view.window_left + view.window_width) - 1,
                     static_cast<i32>(view.window_top + view.window_height) - 1});
    map_compute_etas(*state);
    draw_units(*state);
    if (is_flight(*state))
        draw_helis(*state);
    for (size_t k = 0; k < state->rally_points.size() && k < MAP_POINTS; ++k)
        state->rally_at[k] = map_to_window(view, state->rally_points[k]->position);
    for (size_t group = std::min(state->groups.size(), MAP_GROUPS); group-- > 0;)
        draw_group(*state, group);
    draw2d_set_clip(saved);
    draw_stack(*state);
}
