// The two map widgets: `FlightMap`, which shows the running world over the paused flight, and `MissMap`, which shows
// the mission about to be flown from the front end's view of its file, and lets a rally point be dragged. Both draw
// the helicopter groups with their numbered waypoints and routes, the rally points and the ground units as icons.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "SDK/Render/Display/Surface.h"
#include "Source/Gui/Region.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Screens/Maps/MapView.h"

constexpr size_t MAP_GROUPS = 5;                           // groups beyond are not drawn
constexpr size_t MAP_WAYPOINTS = 64;                       // of a group
constexpr size_t MAP_POINTS = 64;                          // rally points and ground units
constexpr size_t MAP_ICON_KINDS = 42;                      // 1 to 21 friendly, 22 to 42 the same kinds of the enemy
constexpr size_t MAP_ICON_SLOTS = 2 * MAP_ICON_KINDS + 1;  // by icon index; 43 to 84 the alternative set
constexpr u32 MAP_FRIENDLY_LAST = 21;
constexpr u32 MAP_GROUP_SYMBOL = 5678;  // the selected waypoint when the group's own symbol is selected
constexpr u32 MAP_NOTHING_SELECTED = 1234;
constexpr i32 MAP_HIT_DISTANCE = 7;    // pixels, on both axes
constexpr i32 MAP_GRAB_DISTANCE = 28;  // layout pixels from a rally point that start its drag

enum class MapKind { Flight, Mission };

// A group as the map shows it; on the flight map its record is a copy of the live group's.
struct sMapGroup {
    sGuiHeliGroup* record;
    std::vector<float> etas;  // seconds, by waypoint
    u32 heading;              // the number of the waypoint it heads for; 0 for none
    bool has_no_heli;         // set by the flight map screen
    Handle live;              // the running group
};

struct sMapHeli {
    Vec3 position;
    bool owned;  // the player's
    Handle group;
    u32 group_number;  // 1 to 5 as the screen numbers the groups; 0 draws nothing
};

struct sMapPulse {
    i32 state;  // 1 brightening, 2 darkening
    std::array<float, 3> channels;
    Colour colour;
    float blink_timer;
    bool blink;
};

struct sMapDrag {
    bool map, rally;
    sMapPoint last;  // layout pixels
    sMapPoint grab;  // from the rally point to the cursor
};

struct sMapState {
    MapKind kind;
    sMapView view;
    std::vector<std::unique_ptr<sGuiHeliGroup>> copies;
    std::vector<sMapGroup> groups;
    std::vector<sGuiSargeWaypoint*> rally_points;
    std::vector<sGuiSargeGroup*> units;
    std::vector<sMapHeli> helis;
    std::array<std::array<sMapPoint, MAP_WAYPOINTS>, MAP_GROUPS> waypoint_at;
    std::array<sMapPoint, MAP_POINTS> rally_at, unit_at;
    std::array<sMapPoint, MAP_GROUPS> symbol_at;
    u32 area;
    std::array<bool, MAP_GROUPS> group_visible;
    bool show_enemy, show_friendly, alternative_icons, centre_on_group;
    u32 selected_waypoint, selected_rally, selected_group;
    bool briefing_shown;
    bool etas_stale;
    sMapPulse pulse;
    sMapDrag drag;
    std::vector<sGuiSargeGroup*> stack;
    bool stack_shown;
    sMapPoint stack_click;
    Handle map_bitmap;
    Ref<sSurface> map_surface;
    std::array<Handle, MAP_ICON_SLOTS> icons;
    std::array<Handle, 4> heli_icons;  // "fr_rwing", "fr_rwing2", then their alternative versions
};

struct sMapWidget : sRegion {
    std::array<Word, 2> copied;  // carried to a copy of the widget, and nothing else
    float step_interval;         // seconds, from the file
    sMapState* state;            // owned; made at the first init
};

inline Handle form_FlightMap = 0;
inline Handle form_MissMap = 0;
bool flightmap_register();
bool missmap_register();

constexpr Method<void(i32 direction)> MSG_MAP_MOVE{212};  // 1 to 4 left, right, up, down; 5 to 8 the same held
constexpr Method<void(i32 how)> MSG_MAP_ZOOM{213};        // 1 in, 2 out; 3 and 4 the same held
constexpr Method<void()> MSG_FLIGHTMAP_214{214};          // select at the cursor
constexpr Method<void()> MSG_FLIGHTMAP_215{215};          // drag at the cursor, while the button is held

// The state of a map widget of either kind, or null.
sMapState* map_widget_state(Handle widget);
// Frees the pictures of the map and of its icons, and what the planning map's lists point at.
void missmap_unload_pictures(Handle widget);

// What the forms share.
void map_build_live(sMapState& state);
void map_build_planned(sMapState& state);
void map_find_bitmaps(sMapState& state, std::string_view who);
void map_compute_etas(sMapState& state);
void map_draw(sMapWidget& widget);
void map_select(sMapState& state);
void map_drag(sMapState& state);
void map_toggle_stack(sMapState& state);
void map_move(sMapState& state, i32 direction);
void map_zoom(sMapState& state, i32 how);
u32 map_icon_size(const sMapState& state);
// The area's map picture: 1 Bel, 2 Taj; others none.
std::string_view map_bitmap_name(u32 area);
// Of the mission flown, or that the front end has chosen.
u32 map_flight_area();
u32 map_planned_area();
