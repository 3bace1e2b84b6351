// The single combat missions: an area, one mission of its list with its time of day and weather, and the flight.
#include "Source/Screens/CombatScreen.h"

#include "Source/Campaign/CombatMissions.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Listbox.h"
#include "Source/Screens/MissionLaunch.h"
#include "Source/Screens/MissionLists.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Screens.h"

namespace {

constexpr std::string_view MISSION_LIST = "bellb", RESULT_LIST = "scorelb";
constexpr std::string_view TIME_FIELD = "todset", WEATHER_FIELD = "wthrset";
constexpr std::string_view FLY_BUTTON = "flycom", REPLAY_BUTTON = "replaycom";
constexpr std::string_view BEL_BUTTON = "selbel", BEL_LABEL = "selbellab", TAJ_BUTTON = "seltaj";

Handle add_row(std::string_view list, std::string_view text, bool disabled)
{
    const Handle row = screens_add_row(list, text);
    set_region_flags(row, REGION_DISABLED, disabled);
    return row;
}

// Only the first available mission's rows may be chosen.
void rebuild_lists()
{
    for (const std::string_view list : {MISSION_LIST, RESULT_LIST})
        handle_send(find_region_handle(list), MSG_LIST_CLEAR);
    const MissionSet* missions = combat_mission_list(combat_missions.area);
    Handle remembered = 0, first = 0;
    i32 row = 0;
    for (size_t index = 0; missions && index < missions->size(); ++index) {
        const sMissionSetEntry& entry = *(*missions)[index];
        if (!entry.done)
            continue;
        const Handle added = add_row(MISSION_LIST, entry.display_name, first != 0);
        add_row(RESULT_LIST, screens_string(combat_result_string(entry.best_level)), first != 0);
        first = first ? first : added;
        if (row++ == combat_missions.selected)
            remembered = added;
    }
    for (const std::string_view list : {MISSION_LIST, RESULT_LIST})
        handle_send(find_region_handle(list), MSG_WIDGET_INIT);
    handle_send(remembered ? remembered : first, MSG_ONOFF_SET_STATE, 1);
}

// The button leads on to the flights, where the crews are seated: it needs only a mission.
void update_fly_button()
{
    set_region_flags_by_name(FLY_BUTTON, REGION_DISABLED, !combat_missions_selected());
}

void show_settings(const sMissionSetEntry& entry)
{
    screens_set_text(TIME_FIELD, combat_time_text(entry.time_of_day));
    screens_set_text(WEATHER_FIELD, screens_string(combat_weather_string(entry.weather)));
}

void first_entry(sScreen& screen)
{
    screen.first_entry_done = true;
    combat_missions.refill = true;
    combat_missions.area = CombatArea::Taj;
    handle_send(find_region_handle(TAJ_BUTTON), MSG_ONOFF_SET_STATE, 1);
}

bool combat_screen_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    set_region_flags_by_name(BEL_BUTTON, REGION_DISABLED, true);
    set_region_flags_by_name(BEL_LABEL, REGION_DISABLED, true);
    combat_missions_load();
    if (!screen.first_entry_done)
        first_entry(screen);
    combat_mission_set_active(true);  // instant action clears it
    if (std::exchange(combat_missions.refill, false))
        rebuild_lists();
    // A campaign played since the mission was chosen has freed its flights: they are made again.
    if (const sMissionSetEntry* entry = combat_missions_selected(); entry && !flight_roster.flights)
        mission_lists_load(*entry);
    update_fly_button();
    return entered;
}

void combat_screen_inform(sScreen&, Handle region, GuiNotice notice)
{
    const sListbox* list = listbox_get(region);
    if (notice != GuiNotice::SelectionChanged || !screens_region_is(region, MISSION_LIST) || !list
        || list->selected < 0)
        return;
    combat_mission_sync_selection();
    const sMissionSetEntry* entry = combat_missions_selected();
    if (!entry)
        return;
    show_settings(*entry);
    mission_lists_load(*entry);
    update_fly_button();
}

void combat_screen_setting_change(sScreen&, i32 setting)
{
    if (sMissionSetEntry* entry = combat_missions_selected())
        combat_change_setting(*entry, setting);
    combat_mission_sync_selection();
    if (const sMissionSetEntry* entry = combat_missions_selected())
        show_settings(*entry);
}

void combat_screen_select_area(sScreen&, i32 argument)
{
    if (argument != 0 && argument != 1)
        return;
    const CombatArea area = argument == 0 ? CombatArea::Bel : CombatArea::Taj;
    if (area == combat_missions.area)
        return;
    combat_missions.area = area;
    combat_missions.selected = -1;
    rebuild_lists();
}

void combat_screen_fly(sScreen&)
{
    combat_mission_sync_selection();
    const sMissionSetEntry* entry = combat_missions_selected();
    if (!entry)
        return;
    combat_mission_set_active(true);
    set_region_flags_by_name(REPLAY_BUTTON, REGION_DISABLED, false);
    mission_launch(*entry, static_cast<i32>(combat_missions.area), LaunchLight::FromEntry);
}

void combat_screen_replay(sScreen&) {}

// Both lists move together.
template <Method<void(i32)> WHICH>
void forward_to_lists(sScreen&, i32 argument)
{
    for (const std::string_view list : {MISSION_LIST, RESULT_LIST})
        handle_send(find_region_handle(list), WHICH, argument);
}

}  // namespace

void combat_mission_sync_selection()
{
    const sListbox* list = listbox_get(find_region_handle(MISSION_LIST));
    combat_missions_select_done_row(list ? list->selected : -1);
}

bool combat_screen_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Combat_Missions, "Screen_Combat_Missions", form_Screen,
               {method<combat_screen_enter>(MSG_SCREEN_ENTER), method<combat_screen_inform>(CB_INFORM_SCREEN),
                method<combat_screen_setting_change>(CB_SETTING_CHANGE),
                method<combat_screen_select_area>(CB_SELECT_AREA), method<combat_screen_fly>(CB_FLY_MISSION),
                method<combat_screen_replay>(CB_REPLAY), method<forward_to_lists<CB_LIST_UP>>(CB_LIST_UP),
                method<forward_to_lists<CB_LIST_DN>>(CB_LIST_DN),
                method<forward_to_lists<CB_LIST_SCROLL_UP>>(CB_LIST_SCROLL_UP),
                method<forward_to_lists<CB_LIST_SCROLL_DN>>(CB_LIST_SCROLL_DN)});
}

void combat_screen_tidy()
{
    combat_missions = {};
}
