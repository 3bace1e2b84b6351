// The flight assignment screen's flight: its rows, the stable's helicopters in it with their crews and the group's
// other helicopters, and the stable's helicopters put into it or taken out.
#include <algorithm>
#include <array>
#include <vector>

#include <fmt/core.h>

#include "Source/Gui/Toggle.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Team/TeamFlights.h"
#include "Source/World/Classes.h"

namespace {

constexpr size_t FLIGHT_MOST_ROWS = 6;
constexpr i32 STRING_NO_PLACE = 405, STRING_FLIGHT_FULL = 406;
constexpr std::string_view MESSAGE_POPUP = "timoutdlg", NAME_COLUMN = "tfhlnamelb";

// The friendly helicopters of the flight's group that the stable does not fly.
std::vector<CommonType> others_of(const sFlight& flight)
{
    std::vector<CommonType> others;
    for (const sGuiFriendlyHeli& heli : gui_mission.friendly_helis) {
        if (heli.group_name == flight.name)
            others.push_back(heli.type);
    }
    return others;
}

// A mission helicopter of the flight's group that no helicopter of the flight flies yet.
const sGuiPlayerHeli* free_place(const sFlight& flight)
{
    for (const sGuiPlayerHeli* entry : gui_world_list_collect<sGuiPlayerHeli>()) {
        const bool taken =
            std::ranges::any_of(flight.members, [&](const sFlightMember* one) { return one->entry == entry; });
        if (entry->group_name == flight.name && !taken)
            return entry;
    }
    return nullptr;
}

std::string seat_text(const sCrewRecord* crew)
{
    return crew ? std::string(crew->call_sign.view()) : std::string(screens_string(STRING_EMPTY_SEAT));
}

// The stable's helicopters of the flight, a row each, and the first of those rows.
Handle add_member_rows(Handle rows, const sFlight& flight)
{
    Handle first = 0;
    for (const sFlightMember* member : flight.members) {
        const Handle row = handle_send(rows, MSG_LIST_ADD_ITEM, -1);  // without a text, so that its picture shows
        first = first ? first : row;
        screens_add_item(teamflights_name_column(), member->name.view());
        screens_add_item(find_mode_region_handle(PILOTS), seat_text(member->pilot));
        screens_add_item(find_mode_region_handle(GUNNERS), seat_text(member->gunner));
    }
    return first;
}

// The group's other helicopters after them, by their types, which cannot be picked; the rows in all.
size_t add_other_rows(Handle rows, const sFlight& flight)
{
    size_t count = flight.members.size();
    for (const CommonType type : others_of(flight)) {
        if (count == FLIGHT_MOST_ROWS)
            break;
        const Handle row = screens_add_item(rows, fmt::format("[{}]", classes_get_type_name(type)));
        if (sOnOff* item = onoff_get(row))
            item->always_off = true;
        ++count;
    }
    return count;
}

void show_row_buttons(const sFlight& flight, bool select_first, Handle first)
{
    if (flight.members.empty()) {
        for (const i32 row : {REMOVE_HELI, ADD_CREW, REMOVE_CREW})
            teamflights_show_row(row, false);
    } else if (select_first) {
        handle_send(first, MSG_ONOFF_SET_STATE, 1);
        teamflights_show_row(REMOVE_HELI, true);
    } else
        teamflights_show_row(REMOVE_HELI, false);
}

void show_popup(i32 string)
{
    screens_popup(MESSAGE_POPUP, screens_string(string));
}

// The place in the mission that a helicopter added to the flight takes, none (told) when the flight cannot take it.
const sGuiPlayerHeli* place_for_another(const sFlight& flight)
{
    const sGuiPlayerHeli* place = free_place(flight);
    if (flight.members.size() + others_of(flight).size() >= FLIGHT_MOST_ROWS) {
        show_popup(STRING_FLIGHT_FULL);
        return nullptr;
    }
    // Every helicopter of the flight flies one of its group's in the mission, and the group has no more.
    if (!place)
        show_popup(STRING_NO_PLACE);
    return place;
}

// The last of the flight's helicopters switched on in its rows.
void select_last_member(const sFlight& flight)
{
    const sListbox* list = teamflights_list(FLIGHT_ROWS);
    const std::vector<Handle> rows = list ? listbox_items(*list) : std::vector<Handle>{};
    if (flight.members.size() <= rows.size())
        handle_send(rows[flight.members.size() - 1], MSG_ONOFF_SET_STATE, 1);
}

}  // namespace

Handle teamflights_name_column()
{
    return find_region_handle(teamflights_named(NAME_COLUMN));
}

// The flight's rows are picked in their own column, under the names, which only show: a row that is on shows its
// picture across the line.
size_t teamflights_show_flight(const sFlight& flight, bool select_first)
{
    const std::array<Handle, 4> columns = {find_mode_region_handle(FLIGHT_ROWS), teamflights_name_column(),
                                           find_mode_region_handle(PILOTS), find_mode_region_handle(GUNNERS)};
    for (const Handle column : columns)
        handle_send(column, MSG_LIST_CLEAR);
    const Handle first = add_member_rows(columns[0], flight);
    const size_t count = add_other_rows(columns[0], flight);
    for (const Handle column : columns)
        handle_send(column, MSG_WIDGET_INIT);
    show_row_buttons(flight, select_first, first);
    return count;
}

void teamflights_show_current_flight(bool select_first)
{
    if (const sFlight* flight = teamflights_current_flight())
        teamflights_show_flight(*flight, select_first);
}

void teamflights_fill_flight_list()
{
    std::vector<std::string> labels;
    for (const sFlight& flight : teamflights_flights())
        labels.push_back(flight.label);
    teamflights_fill_list(FLIGHT_LIST, labels);
}

sFlightMember* teamflights_selected_member()
{
    const sListbox* rows = teamflights_list(FLIGHT_ROWS);
    const sFlight* flight = teamflights_current_flight();
    if (!rows || !flight || rows->selected < 0 || static_cast<size_t>(rows->selected) >= flight->members.size())
        return nullptr;
    return flight->members[static_cast<size_t>(rows->selected)];
}

void teamflights_add_heli()
{
    sFlight* flight = teamflights_current_flight();
    sFlightMember* member = teamflights_stable_member(teamflights_selected_text(teamflights_list(HELI_POOL)));
    if (!flight || !member || !teamflights_in_pool(*member))
        return;
    const sGuiPlayerHeli* place = place_for_another(*flight);
    if (!place)
        return;
    member->entry = place;
    member->heli_name = place->object_name;
    if (member->loadout.empty())
        member->loadout = place->weapon_system;
    flight->members.push_back(member);
    teamflights_remove_pool_selection(HELI_POOL);
    teamflights_show_flight(*flight, false);
    select_last_member(*flight);
    teamflights_show_row(ADD_HELI, false);
}

void teamflights_remove_heli()
{
    sFlight* flight = teamflights_current_flight();
    sFlightMember* member = teamflights_selected_member();
    if (!flight || !member)
        return;
    std::erase(flight->members, member);
    teamflights_add_to_pool(HELI_POOL, member->name.view());
    teamflights_return_crew(member->pilot);
    teamflights_return_crew(member->gunner);
    teamflights_show_flight(*flight, true);
    if (const sListbox* pilots = teamflights_list(PILOTS); !pilots || pilots->selected < 0) {
        teamflights_show_row(ADD_CREW, false);
        teamflights_show_row(REMOVE_CREW, false);
    }
}
