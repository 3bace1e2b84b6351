// The flight map screen, "flightmapscreen": the map over the paused flight, its controls and group switches, the
// briefing in its place on demand, the elapsed time and the selected waypoint's data.
#include "Source/Screens/Maps/FlightMapScreen.h"

#include <cmath>

#include <fmt/core.h>

#include "SDK/GEN/Base/TimeUnits.h"
#include "Source/Campaign/Briefing.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CombatMissions.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Settings.h"
#include "Source/Gui/Controller.h"
#include "Source/Screens/Maps/MapScreenParts.h"

namespace {

constexpr std::string_view MAP_REGION = "fmgflightmap";
constexpr std::string_view MAP_CONTROLS[] = {"fmgflightmap", "fmgmapzoomin", "fmgmapzoomout", "fmgmapscrlft",
                                             "fmgmapscrrgt", "fmgmapscrup",  "fmgmapscrdn"};
constexpr std::string_view BRIEFING_REGIONS[] = {"fmgbrieftxt", "fmbrfup", "fmbrfdn"};
constexpr std::string_view TOGGLE_BUTTON = "fmgtogglemapbrief";
constexpr std::string_view DISPLAY_REGIONS[] = {"fmgtogglemapbrief", "fmgshowenemytitle", "fmgshowfriendtitle",
                                                "fmgnatoicontitle",  "fmgshowenemy",      "fmgshowfriend",
                                                "fmgnatoicon"};
constexpr std::string_view DISPLAY_SWITCHES[] = {"fmgshowenemy", "fmgshowfriend", "fmgnatoicon"};
constexpr i32 BACK_TO_FLIGHT = 42;  // the setting of the button that leaves the map

std::string row_name(std::string_view kind, size_t n)
{
    return fmt::format("fmg{}{}", kind, n);
}

sMapState* map_of(const sFlightMapScreen& screen)
{
    return map_widget_state(screen.map);
}

void copy_selection(sFlightMapScreen& screen)
{
    if (const sMapState* map = map_of(screen)) {
        screen.selected_waypoint = map->selected_waypoint;
        screen.selected_group = map->selected_group;
    }
}

void hide_rows(sMapState& map)
{
    for (size_t n = 1; n <= MAP_GROUPS; ++n) {
        map_set_switch(row_name("showhg", n), 1);
        map_set_flags(row_name("showhg", n), REGION_SHOWN, false);
        map.group_visible[n - 1] = false;
        map_set_flags(row_name("group", n), REGION_SHOWN, false);
    }
}

// A group with helicopters gets its switch; one whose helicopters are all gone only a greyed label.
void show_rows(sMapState& map)
{
    map_name_helis(map);
    for (size_t n = 1; n <= map.groups.size() && n <= MAP_GROUPS; ++n) {
        const bool flies = !map.groups[n - 1].has_no_heli;
        if (flies) {
            map_set_switch(row_name("showhg", n), 0);
            map_set_flags(row_name("showhg", n), REGION_SHOWN, true);
        }
        map.group_visible[n - 1] = flies;
        map_set_flags(row_name("group", n), REGION_SHOWN, true);
        map_set_flags(row_name("group", n), REGION_DISABLED, !flies);
    }
}

void show_map_or_briefing(const sFlightMapScreen& screen)
{
    for (const std::string_view region : MAP_CONTROLS)
        map_set_flags(region, REGION_SHOWN, !screen.briefing_shown);
    for (const std::string_view region : BRIEFING_REGIONS)
        map_set_flags(region, REGION_SHOWN, screen.briefing_shown);
    map_set_text(TOGGLE_BUTTON, map_gui_string(screen.briefing_shown ? STRING_SHOW_MAP : STRING_SHOW_BRIEFING));
}

void show_time()
{
    const i64 t = static_cast<i64>(std::nearbyint(game_state.sim_time));
    map_set_text("fmtime", fmt::format("{:02}:{:02}:{:02}", (t / SECONDS_PER_HOUR) % HOURS_PER_DAY,
                                       (t / SECONDS_PER_MINUTE) % MINUTES_PER_HOUR, t % SECONDS_PER_MINUTE));
}

// Only a campaign or a single combat mission offers the display switches.
void set_display_switches(const sMapState& map)
{
    const bool offered = campaign_is_active() || combat_mission_is_active();
    for (const std::string_view region : DISPLAY_REGIONS)
        map_set_flags(region, REGION_DISABLED, !offered);
    if (!offered) {
        for (const std::string_view region : DISPLAY_SWITCHES)
            map_set_switch(region, 0);
        return;
    }
    map_set_switch("fmgshowenemy", map.show_enemy ? 1 : 0);
    map_set_switch("fmgshowfriend", map.show_friendly ? 1 : 0);
    map_set_switch("fmgnatoicon", map.alternative_icons ? 0 : 1);
}

bool flightmap_screen_enter(sFlightMapScreen& screen)
{
    const bool entered = screen_enter(screen);
    screen.map = find_region_handle(MAP_REGION);
    copy_selection(screen);
    screen.waypoint_count = 1;
    screen.briefing_shown = false;
    load_briefing_text(briefing_path(game_settings.mission_file));
    map_set_text(BRIEFING_REGIONS[0], briefing_text());
    sMapState* map = map_of(screen);
    if (!map)
        return entered;
    hide_rows(*map);
    show_rows(*map);
    show_map_or_briefing(screen);
    show_time();
    set_display_switches(*map);
    map_set_switch("fmgtrackmode", map->centre_on_group ? 1 : 0);
    return entered;
}

void flightmap_screen_update(sFlightMapScreen& screen)
{
    copy_selection(screen);
    flightmapGUI_draw_wpt_data(screen);
    form_send(screen, form_Screen, MSG_UPDATE);
}

// The group switches show a group while they are off.
void flightmap_screen_inform(sFlightMapScreen& screen, Handle region, GuiNotice notice)
{
    sMapState* map = map_of(screen);
    if (notice != GuiNotice::ToggleSet || !map)
        return;
    const u32 state = map_switch_state(region);
    for (size_t n = 1; n <= MAP_GROUPS; ++n) {
        if (map_region_named(region, row_name("showhg", n)))
            map->group_visible[n - 1] = state == 0;
    }
    if (map_region_named(region, "fmgshowenemy"))
        map->show_enemy = state != 0;
    else if (map_region_named(region, "fmgshowfriend"))
        map->show_friendly = state != 0;
    else if (map_region_named(region, "fmgnatoicon"))
        map->alternative_icons = state == 0;
    else if (map_region_named(region, "fmgtrackmode"))
        map->centre_on_group = state != 0;
}

void toggle_briefing(sFlightMapScreen& screen, sMapState& map)
{
    screen.briefing_shown = !screen.briefing_shown;
    map.briefing_shown = screen.briefing_shown;
    show_map_or_briefing(screen);
}

void flightmap_screen_setting_change(sFlightMapScreen& screen, i32 argument)
{
    sMapState* map = map_of(screen);
    if (argument == BACK_TO_FLIGHT) {
        handle_send(gui_controller, MSG_GUI_SET_REQUEST, GuiRequest::Flight);
        return;
    }
    if (!map)
        return;
    if (argument == 0)
        toggle_briefing(screen, *map);
    else if (!screen.briefing_shown)
        map_button_press(screen.map, argument, map->centre_on_group);
}

bool flightmap_screen_leave(sFlightMapScreen& screen)
{
    missmap_unload_pictures(screen.map);
    return screen_leave(screen);
}

void flightmap_screen_destroy(sFlightMapScreen& screen)
{
    missmap_unload_pictures(screen.map);
    screen_destroy_own(screen);
}

}  // namespace

bool flightmap_screen_register()
{
    return screen_register()
           && form_define<sFlightMapScreen>(
               form_Screen_Flight_Map, "Flight_Map_Screen", form_Screen,
               {method<flightmap_screen_enter>(MSG_SCREEN_ENTER), method<flightmap_screen_update>(MSG_UPDATE),
                method<flightmap_screen_setting_change>(CB_SETTING_CHANGE),
                method<flightmap_screen_inform>(CB_INFORM_SCREEN), method<flightmap_screen_leave>(MSG_SCREEN_LEAVE),
                method<flightmap_screen_destroy>(MSG_DESTROY)});
}
