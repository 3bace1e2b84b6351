// The forms `FlightMap` and `MissMap`: loading, set-up each time their screen shows them, drawing, the controls'
// methods, and freeing their pictures.
#include <utility>

#include "SDK/GEN/Memman/Memman.h"
#include "Source/Gui/Graphic.h"
#include "Source/Gui/GuiScale.h"
#include "Source/Screens/Maps/MapShades.h"
#include "Source/Screens/Maps/MapWidget.h"
#include "Source/World/Loading.h"

namespace {

constexpr i32 PULSE_RISING = 1;

sMapWidget* widget_of(Handle handle)
{
    if (sMapWidget* map = obj_as<sMapWidget>(handle, form_FlightMap))
        return map;
    return obj_as<sMapWidget>(handle, form_MissMap);
}

bool map_load(sMapWidget& map, sTokenFile& file, std::string_view who)
{
    map.step_interval = 0.0f;
    const bool read = read_form_blocks(
        map, file, who, [&](TokenId id) { return id != KR_Mission_Map_Scroll || read_value(file, map.step_interval); });
    if (map.step_interval <= 0.0f)
        map.step_interval = MAP_STEP_INTERVAL;
    return read;
}

bool flightmap_load(sMapWidget& map, sTokenFile& file)
{
    return map_load(map, file, "FlightMap");
}

bool missmap_load(sMapWidget& map, sTokenFile& file)
{
    return map_load(map, file, "MissMap");
}

void flightmap_copy_to(sMapWidget& map, Handle target)
{
    form_send(map, form_Region, MSG_REGION_COPY_TO, target);
    if (sMapWidget* copy = widget_of(target))
        copy->copied = map.copied;
}

sMapState& first_state(sMapWidget& map, MapKind kind)
{
    if (!map.state) {
        map.state = new sMapState{};
        map.state->kind = kind;
        map.state->show_enemy = map.state->show_friendly = true;
        map.state->centre_on_group = true;
    }
    return *map.state;
}

void reset_state(sMapWidget& map, sMapState& state)
{
    const bool flight = state.kind == MapKind::Flight;
    const float sx = flight ? gui_scale_x() : 1.0f, sy = flight ? gui_scale_y() : 1.0f;
    map_view_reset(state.view, static_cast<float>(map.area.x) * sx, static_cast<float>(map.area.y) * sy,
                   MAP_WINDOW_SIZE * sx, MAP_WINDOW_SIZE * sy);
    state.view.step_interval = map.step_interval > 0.0f ? map.step_interval : MAP_STEP_INTERVAL;
    state.selected_waypoint = state.selected_rally = state.selected_group = 0;
    state.pulse.state = PULSE_RISING;
    state.briefing_shown = false;
    state.drag = {};
    state.stack.clear();
    state.stack_shown = false;
}

bool map_init(sMapWidget& map, MapKind kind)
{
    const bool shown = form_send(map, form_Region, MSG_WIDGET_INIT);
    sMapState& state = first_state(map, kind);
    reset_state(map, state);
    state.area = kind == MapKind::Flight ? map_flight_area() : map_planned_area();
    map_find_bitmaps(state, kind == MapKind::Flight ? "flightmap" : "missmap");
    if (state.map_bitmap)
        map.surface = state.map_bitmap;
    if (kind == MapKind::Flight)
        map_build_live(state);
    else
        map_build_planned(state);
    if (!state.groups.empty())
        map_pulse_start(state, 0);  // the first group's first waypoint stands selected
    return shown;
}

bool flightmap_init(sMapWidget& map)
{
    return map_init(map, MapKind::Flight);
}

bool missmap_init(sMapWidget& map)
{
    return map_init(map, MapKind::Mission);
}

void free_pictures(sMapWidget& map)
{
    sMapState* state = map.state;
    if (!state)
        return;
    handle_send(state->map_bitmap, MSG_BITMAP_UNLOAD);
    state->map_surface = nullptr;
    for (const Handle icon : state->icons)
        handle_send(icon, MSG_BITMAP_UNLOAD);
    for (const Handle icon : state->heli_icons)
        handle_send(icon, MSG_BITMAP_UNLOAD);
}

// The mission map's form takes the flight map's destroy and draw: the map's state knows which of the two it is.
void flightmap_destroy(sMapWidget& map)
{
    free_pictures(map);
    delete std::exchange(map.state, nullptr);
    region_destroy(map);
}

void flightmap_draw(sMapWidget& map)
{
    map_draw(map);
}

void map_move_method(sMapWidget& map, i32 direction)
{
    if (map.state)
        map_move(*map.state, direction);
}

void map_zoom_method(sMapWidget& map, i32 how)
{
    if (map.state)
        map_zoom(*map.state, how);
}

// A press starts afresh: the held events that drag stop without a call when the button comes up.
void flightmap_select(sMapWidget& map)
{
    if (!map.state)
        return;
    map.state->drag = {};
    map_select(*map.state);
}

void missmap_select(sMapWidget& map)
{
    if (!map.state)
        return;
    map.state->drag = {};
    map_select(*map.state);
    map_toggle_stack(*map.state);
}

void map_drag_method(sMapWidget& map)
{
    if (map.state)
        map_drag(*map.state);
}

}  // namespace

sMapState* map_widget_state(Handle widget)
{
    sMapWidget* map = widget_of(widget);
    return map ? map->state : nullptr;
}

void missmap_unload_pictures(Handle widget)
{
    sMapWidget* map = widget_of(widget);
    if (!map)
        return;
    free_pictures(*map);
    map->surface = 0;
}

bool flightmap_register()
{
    return region_register()
           && form_define<sMapWidget>(
               form_FlightMap, "FlightMap", form_Region,
               {method<flightmap_load>(MSG_LOAD), method<flightmap_copy_to>(MSG_REGION_COPY_TO),
                method<flightmap_init>(MSG_WIDGET_INIT), method<flightmap_draw>(MSG_DRAW),
                method<flightmap_destroy>(MSG_DESTROY), method<map_move_method>(MSG_MAP_MOVE),
                method<map_zoom_method>(MSG_MAP_ZOOM), method<flightmap_select>(MSG_FLIGHTMAP_214),
                method<map_drag_method>(MSG_FLIGHTMAP_215)});
}

bool missmap_register()
{
    return region_register()
           && form_define<sMapWidget>(form_MissMap, "MissMap", form_Region,
                                      {method<missmap_load>(MSG_LOAD), method<flightmap_copy_to>(MSG_REGION_COPY_TO),
                                       method<missmap_init>(MSG_WIDGET_INIT), method<flightmap_draw>(MSG_DRAW),
                                       method<flightmap_destroy>(MSG_DESTROY), method<map_move_method>(MSG_MAP_MOVE),
                                       method<map_zoom_method>(MSG_MAP_ZOOM), method<missmap_select>(MSG_FLIGHTMAP_214),
                                       method<map_drag_method>(MSG_FLIGHTMAP_215)});
}
