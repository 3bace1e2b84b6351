// The flight assignment screen's seats: the pilot's and the gunner's of each helicopter in the flight shown, which a
// crew member of the pool takes and leaves. Only one seat is selected at a time.
#include <optional>
#include <string>

#include "Source/Gui/Toggle.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Team/TeamFlights.h"

namespace {

// The seat selected, in the pilots' column or else the gunners'.
struct sSeat {
    sFlightMember* member;
    CrewSeat seat;
    Handle item;
};

std::optional<sSeat> selected_seat()
{
    const sFlight* flight = teamflights_current_flight();
    for (const i32 row : {PILOTS, GUNNERS}) {
        const sListbox* list = teamflights_list(row);
        if (!flight || !list || list->selected < 0 || static_cast<size_t>(list->selected) >= flight->members.size())
            continue;
        return sSeat{flight->members[static_cast<size_t>(list->selected)],
                     row == PILOTS ? CrewSeat::Pilot : CrewSeat::Gunner, listbox_get_selected_data(list->handle)};
    }
    return std::nullopt;
}

sCrewRecord* seat_crew(const sSeat& seat)
{
    return seat.seat == CrewSeat::Pilot ? seat.member->pilot : seat.member->gunner;
}

void set_item_text(Handle item, std::string_view text)
{
    const std::string copy(text);
    handle_send(item, MSG_SET_TEXT, copy.c_str());
}

void deselect(i32 row)
{
    sListbox* list = teamflights_list(row);
    if (!list || list->selected < 0)
        return;
    if (sOnOff* item = onoff_get(listbox_get_selected_data(list->handle)))
        onoff_quiet_off(*item, HighlightMode::Idle);
    list->selected = -1;
}

}  // namespace

void teamflights_return_crew(sCrewRecord* crew)
{
    if (!crew)
        return;
    teamflights_add_to_pool(CREW_POOL, crew->call_sign.view());
    flight_member_unlink(*crew);
}

void teamflights_add_crew()
{
    const std::optional<sSeat> seat = selected_seat();
    sCrewRecord* crew = teamflights_crew_with_call_sign(teamflights_selected_text(teamflights_list(CREW_POOL)));
    if (!seat || !crew || !crew_is_free(*crew) || seat_crew(*seat))
        return;
    teamflights_remove_pool_selection(CREW_POOL);
    flight_member_link(*seat->member, seat->seat, *crew);
    set_item_text(seat->item, crew->call_sign.view());
    teamflights_show_row(ADD_CREW, false);
    teamflights_show_row(REMOVE_CREW, true);
}

void teamflights_remove_crew()
{
    const std::optional<sSeat> seat = selected_seat();
    if (!seat || !seat_crew(*seat))
        return;
    teamflights_return_crew(seat_crew(*seat));
    set_item_text(seat->item, screens_string(STRING_EMPTY_SEAT));
    teamflights_show_row(REMOVE_CREW, false);
    const sListbox* pool = teamflights_list(CREW_POOL);
    teamflights_show_row(ADD_CREW, pool && pool->selected >= 0);
}

void teamflights_seat_chosen(i32 other)
{
    deselect(other);
    const std::optional<sSeat> seat = selected_seat();
    const bool filled = seat && seat_crew(*seat);
    const sListbox* pool = teamflights_list(CREW_POOL);
    teamflights_show_row(REMOVE_CREW, filled);
    teamflights_show_row(ADD_CREW, !filled && pool && pool->selected >= 0);
}

bool teamflights_empty_seat_selected()
{
    const std::optional<sSeat> seat = selected_seat();
    return seat && !seat_crew(*seat);
}
