// The flight assignment screen: the stable's helicopters put into the mission's flights, each with a pilot and a
// gunner from the team. What the player changes goes straight into the flight roster, which the flight then uses.
// Its parts are in the files that TeamFlights.h names.
#include "Source/Screens/Team/TeamFlights.h"

#include <algorithm>
#include <string>

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CampaignGui.h"
#include "Source/Campaign/Repairs.h"
#include "Source/Gui/Toggle.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Team/TeamScreens.h"

namespace {

enum Command : i32 { AddHeli = 3, RemoveHeli = 4, AddCrew = 5, RemoveCrew = 6 };

constexpr std::string_view FLY_BUTTON = "otfflybut";

// In a campaign the hub's own buttons fly.
void apply_fly_rule()
{
    if (campaign_is_active())
        update_campaign_hub_buttons();
    else
        set_region_flags_by_name(FLY_BUTTON, REGION_DISABLED, !flight_roster_set_player());
}

bool team_flights_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    main_menu_grey_buttons();
    apply_fly_rule();
    teamflights_fill_heli_pool();
    teamflights_fill_crew_pool();
    teamflights_fill_flight_list();
    teamflights_show_current_flight(true);
    for (const i32 row : {ADD_HELI, ADD_CREW, REMOVE_CREW})
        teamflights_show_row(row, false);
    for (const std::string_view arrow : {"tfflightup", "tfflightdn"})
        set_region_flags_by_name(teamflights_named(arrow), REGION_DISABLED, teamflights_flights().size() < 2);
    return entered;
}

void team_flights_update(sScreen& screen)
{
    if (campaign_is_active())
        teamflights_refill_changed_pool();
    campaign_screen_update(screen);
}

bool team_flights_leave(sScreen& screen)
{
    for (const i32 row : {HELI_POOL, CREW_POOL, FLIGHT_LIST, FLIGHT_ROWS, PILOTS, GUNNERS})
        handle_send(find_mode_region_handle(row), MSG_LIST_CLEAR);
    handle_send(teamflights_name_column(), MSG_LIST_CLEAR);
    return screen_leave(screen);
}

void team_flights_command(sScreen&, i32 argument)
{
    switch (argument) {
    case AddHeli: teamflights_add_heli(); break;
    case RemoveHeli: teamflights_remove_heli(); break;
    case AddCrew: teamflights_add_crew(); break;
    case RemoveCrew: teamflights_remove_crew(); break;
    default: break;
    }
    apply_fly_rule();
}

void selection_changed(Handle region, const sListbox& list)
{
    const std::string_view name = obj_get<sRegion>(region)->name.view();
    if (name == get_mode_region_name(FLIGHT_ROWS))
        teamflights_show_row(REMOVE_HELI, list.selected >= 0);
    else if (name == get_mode_region_name(HELI_POOL))
        teamflights_show_row(ADD_HELI, list.selected >= 0);
    else if (name == get_mode_region_name(CREW_POOL))
        teamflights_show_row(ADD_CREW, list.selected >= 0 && teamflights_empty_seat_selected());
    else if (name == get_mode_region_name(PILOTS))
        teamflights_seat_chosen(GUNNERS);
    else if (name == get_mode_region_name(GUNNERS))
        teamflights_seat_chosen(PILOTS);
}

// An item of one of the lists was switched, by a click or by the screen: the details of what it names. A flight's row
// names its helicopter by its place in the flight; an empty seat names nobody.
// The crew member whom a row of the seats or of the crew pool names; none for an empty seat.
sCrewRecord* crew_of_row(std::string_view text)
{
    return text == screens_string(STRING_EMPTY_SEAT) ? nullptr : teamflights_crew_with_call_sign(text);
}

void item_switched(const sRegion& item)
{
    const sRegion* list = obj_as<sRegion>(item.parent, form_Listbox);
    const std::string_view text = item.text ? item.text : "";
    if (!list)
        return;
    const std::string_view name = list->name.view();
    if (name == get_mode_region_name(FLIGHT_ROWS)) {
        if (const sFlightMember* member = teamflights_selected_member())
            teamflights_show_heli_details(*member);
    } else if (name == get_mode_region_name(HELI_POOL)) {
        if (const sFlightMember* member = teamflights_stable_member(text))
            teamflights_show_heli_details(*member);
    } else if (name == get_mode_region_name(PILOTS) || name == get_mode_region_name(GUNNERS)
               || name == get_mode_region_name(CREW_POOL)) {
        if (sCrewRecord* crew = crew_of_row(text))
            teamflights_show_crew_details(*crew);
    }
}

// The flight list has scrolled: its first visible flight is shown.
void flight_scrolled()
{
    const sListbox* list = teamflights_list(FLIGHT_LIST);
    if (list && list->offset >= 0 && listbox_item_count(*list) > 0) {
        teamflights_show_current_flight(true);
        const sListbox* pool = teamflights_list(HELI_POOL);
        if (pool && pool->selected >= 0)
            teamflights_show_row(ADD_HELI, true);
    } else {
        teamflights_show_row(ADD_HELI, false);
        teamflights_show_row(REMOVE_HELI, false);
    }
    teamflights_show_row(ADD_CREW, false);
    teamflights_show_row(REMOVE_CREW, false);
}

void team_flights_inform(sScreen&, Handle region, GuiNotice notice)
{
    if (const sListbox* list = listbox_get(region); list && notice == GuiNotice::SelectionChanged)
        selection_changed(region, *list);
    else if (const sRegion* item = obj_get<sRegion>(region); item && notice == GuiNotice::ToggleSet)
        item_switched(*item);
    else if (notice == GuiNotice::ButtonPressed
             && (screens_region_is(region, teamflights_named("tfflightup"))
                 || screens_region_is(region, teamflights_named("tfflightdn"))))
        flight_scrolled();
}

}  // namespace

std::string teamflights_named(std::string_view name)
{
    return (campaign_is_active() ? "c" : "o") + std::string(name);
}

sListbox* teamflights_list(i32 row)
{
    return listbox_get(find_mode_region_handle(row));
}

std::string teamflights_selected_text(const sListbox* list)
{
    const sRegion* item = list ? obj_get<sRegion>(listbox_get_selected_data(list->handle)) : nullptr;
    return list && list->selected >= 0 && item && item->text ? item->text : "";
}

void teamflights_show_row(i32 row, bool shown)
{
    screens_show(get_mode_region_name(row), shown);
}

std::vector<sFlight>& teamflights_flights()
{
    static std::vector<sFlight> none;
    return flight_roster.flights ? *flight_roster.flights : none;
}

sFlight* teamflights_current_flight()
{
    const sListbox* list = teamflights_list(FLIGHT_LIST);
    const size_t index = list ? static_cast<size_t>(std::max(list->offset, 0)) : 0;
    return index < teamflights_flights().size() ? &teamflights_flights()[index] : nullptr;
}

bool team_flights_register()
{
    repair_links.flightscreen_set_changed = flightscreen_set_changed;
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Team_Flights, "Screen_Team_Flights", form_Screen,
               {method<team_flights_enter>(MSG_SCREEN_ENTER), method<team_flights_leave>(MSG_SCREEN_LEAVE),
                method<team_flights_update>(MSG_UPDATE), method<team_flights_command>(CB_SCREEN_SPECIFIC),
                method<team_flights_inform>(CB_INFORM_SCREEN)});
}
