// The mission planning screen: the chosen mission's map before the flight, where the player edits the selected
// waypoint's height band, speed, actions and responses, and may drag a rally point.
#include "Source/Screens/Maps/MissionPlan.h"

#include <utility>

#include <fmt/core.h>

#include "Platform/Keys.h"
#include "Source/Campaign/Briefing.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CombatMissions.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Gui/Toggle.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/Screens/CombatScreen.h"
#include "Source/Screens/Maps/MapScreenParts.h"

namespace {

constexpr std::string_view MAP_CONTROLS[] = {"mpmapzoomin", "mpmapzoomout", "mpmapscrlft",
                                             "mpmapscrrgt", "mpmapscrup",   "mpmapscrdn"};
constexpr std::string_view BRIEFING_BUTTONS[] = {"mbrfup", "mbrfdn"};
constexpr std::string_view BRIEFING_TEXT = "mpbrieftxt";
constexpr std::string_view TOGGLE_BUTTON = "mptogglemapbrief";
constexpr std::string_view FLY_BUTTON = "ompflymiss";
constexpr i32 FIRST_EDIT = 20, LAST_EDIT = 28;

bool briefing_first = false;  // the next entry shows the briefing

struct sKeyAction {
    Key key;
    bool zoom;
    i32 argument;
};
constexpr sKeyAction KEYS[] = {{Key::Left, false, 1}, {Key::Up, false, 3},     {Key::Right, false, 2},
                               {Key::Down, false, 4}, {Key::PadPlus, true, 1}, {Key::PadMinus, true, 2}};

std::string row_name(std::string_view kind, size_t n)
{
    return missplan_region(fmt::format("mp{}{}", kind, n));
}

sMapState* map_of(const sMissionPlanScreen& screen)
{
    return map_widget_state(screen.map);
}

void copy_selection(sMissionPlanScreen& screen)
{
    if (const sMapState* map = map_of(screen)) {
        screen.selected_waypoint = map->selected_waypoint;
        screen.selected_group = map->selected_group;
    }
}

// Set without a notice; a switch that is on pulses.
void set_display_switch(std::string_view name, bool on)
{
    sOnOff* toggle = onoff_get(find_region_handle(missplan_region(name)));
    if (!toggle)
        return;
    toggle->state = on ? 1 : 0;
    if (on)
        toggle->highlight.mode = HighlightMode::PulseUp;
}

// Does not toggle: shows what briefing shown says.
void apply_mode(const sMissionPlanScreen& screen)
{
    const bool briefing = screen.briefing_shown;
    map_set_text(missplan_region(TOGGLE_BUTTON), map_gui_string(briefing ? STRING_SHOW_MAP : STRING_SHOW_BRIEFING));
    for (const std::string_view region : MAP_CONTROLS)
        map_set_flags(missplan_region(region), REGION_DISABLED, briefing);
    for (const std::string_view region : BRIEFING_BUTTONS)
        map_set_flags(missplan_region(region), REGION_DISABLED, !briefing);
    map_set_flags(missplan_region(BRIEFING_TEXT), REGION_SHOWN, briefing);
}

void reset_rows(sMapState& map)
{
    for (size_t n = 1; n <= MAP_GROUPS; ++n) {
        if (sOnOff* toggle = onoff_get(find_region_handle(row_name("showhg", n))))
            toggle->state = 1;
        map_set_flags(row_name("showhg", n), REGION_DISABLED, true);
        map_set_flags(row_name("showhg", n), REGION_SHOWN, false);
        map.group_visible[n - 1] = false;
        map_set_switch(row_name("showhg", n), 1);
        map_set_flags(row_name("group", n), REGION_DISABLED, true);
        map_set_flags(row_name("group", n), REGION_SHOWN, false);
    }
}

// A group whose flight has members gets its switch, shown on; the others only a greyed label.
void show_rows(sMapState& map)
{
    for (size_t n = 1; n <= map.groups.size() && n <= MAP_GROUPS; ++n) {
        const bool flies = !flight_roster_is_empty(n - 1);
        if (flies) {
            if (sOnOff* toggle = onoff_get(find_region_handle(row_name("showhg", n))))
                toggle->state = 0;
            map.group_visible[n - 1] = true;
            map_set_flags(row_name("showhg", n), REGION_DISABLED, false);
            map_set_flags(row_name("showhg", n), REGION_SHOWN, true);
            map_set_switch(row_name("showhg", n), 0);
        }
        map_set_flags(row_name("group", n), REGION_SHOWN, true);
        map_set_flags(row_name("group", n), REGION_DISABLED, !flies);
    }
}

bool missplan_screen_enter(sMissionPlanScreen& screen)
{
    const bool entered = screen_enter(screen);
    screen.map = find_mode_region_handle(0);
    copy_selection(screen);
    screen.waypoint_count = 1;
    screen.requests = {};
    screen.briefing_shown = std::exchange(briefing_first, false);
    sMapState* map = map_of(screen);
    if (map) {
        set_display_switch("mpshowenemy", map->show_enemy);
        set_display_switch("mpshowfriend", map->show_friendly);
        set_display_switch("mpnatoicon", !map->alternative_icons);
        map->briefing_shown = screen.briefing_shown;
    }
    obj_send(screen, CB_SETTING_CHANGE, 0);
    if (map) {
        reset_rows(*map);
        show_rows(*map);
    }
    if (campaign_is_active())
        update_campaign_hub_buttons();
    else
        combat_mission_sync_selection();
    if (const sMissionSetEntry* entry = campaign_is_active() ? nullptr : combat_missions_selected())
        load_briefing_text(briefing_path(entry->mission_file));
    map_set_text(missplan_region(BRIEFING_TEXT), briefing_text());
    map_set_flags(missplan_region(BRIEFING_TEXT), REGION_SHOWN, screen.briefing_shown);
    // A single combat mission flies only with a whole roster, whose first member is then the player's.
    if (!campaign_is_active())
        map_set_flags(FLY_BUTTON, REGION_DISABLED, !flight_roster_set_player());
    return entered;
}

void missplan_screen_update(sMissionPlanScreen& screen)
{
    copy_selection(screen);
    missplan_draw_wpt_data(screen);
    // The campaign's clock runs while its planner is up.
    if (campaign_is_active())
        campaign_hub_refresh();
    form_send(screen, form_Screen, MSG_UPDATE);
}

void missplan_screen_setting_change(sMissionPlanScreen& screen, i32 argument)
{
    if (argument == 0)
        apply_mode(screen);
    else if (argument >= FIRST_EDIT && argument <= LAST_EDIT)
        screen.requests[static_cast<size_t>(argument - FIRST_EDIT)] = true;
    else if (!screen.briefing_shown)
        map_button_press(screen.map, argument);
}

// The group switches show a group while they are off.
void inform_switch(sMapState& map, Handle region)
{
    const u32 state = map_switch_state(region);
    for (size_t n = 1; n <= MAP_GROUPS; ++n) {
        if (map_region_named(region, row_name("showhg", n)))
            map.group_visible[n - 1] = state == 0;
    }
    if (map_region_named(region, missplan_region("mpshowenemy")))
        map.show_enemy = state != 0;
    else if (map_region_named(region, missplan_region("mpshowfriend")))
        map.show_friendly = state != 0;
    else if (map_region_named(region, missplan_region("mpnatoicon")))
        map.alternative_icons = state == 0;
}

void missplan_screen_inform(sMissionPlanScreen& screen, Handle region, GuiNotice notice)
{
    sMapState* map = map_of(screen);
    if (notice == GuiNotice::ButtonPressed && map_region_named(region, missplan_region(TOGGLE_BUTTON))) {
        screen.briefing_shown = !screen.briefing_shown;
        if (map)
            map->briefing_shown = screen.briefing_shown;
        obj_send(screen, CB_SETTING_CHANGE, 0);
    } else if (notice == GuiNotice::ToggleSet && map) {
        inform_switch(*map, region);
    }
}

bool missplan_screen_key(sMissionPlanScreen& screen, i32 code)
{
    if (screen.briefing_shown)
        return false;
    for (const sKeyAction& action : KEYS) {
        if (code == static_cast<i32>(action.key))
            handle_send(screen.map, action.zoom ? MSG_MAP_ZOOM : MSG_MAP_MOVE, action.argument);
    }
    return false;
}

bool missplan_screen_leave(sMissionPlanScreen& screen)
{
    missmap_unload_pictures(screen.map);
    return screen_leave(screen);
}

void missplan_screen_destroy(sMissionPlanScreen& screen)
{
    missmap_unload_pictures(screen.map);
    screen_destroy_own(screen);
}

}  // namespace

void missplan_open_on_briefing()
{
    briefing_first = true;
}

std::string missplan_region(std::string_view campaign_name)
{
    if (campaign_is_active())
        return std::string(campaign_name);
    return fmt::format("o{}", campaign_name.starts_with("mbrf") ? campaign_name.substr(1) : campaign_name);
}

bool missplan_screen_register()
{
    return screen_register()
           && form_define<sMissionPlanScreen>(
               form_Screen_Mission_Planner, "Screen_Mission_Planner", form_Screen,
               {method<missplan_screen_enter>(MSG_SCREEN_ENTER), method<missplan_screen_update>(MSG_UPDATE),
                method<missplan_screen_setting_change>(CB_SETTING_CHANGE),
                method<missplan_screen_inform>(CB_INFORM_SCREEN), method<missplan_screen_key>(MSG_GUI_KEY),
                method<missplan_screen_leave>(MSG_SCREEN_LEAVE), method<missplan_screen_destroy>(MSG_DESTROY)});
}
