// What the flight assignment screen's files share: its regions, the flight shown and the parts that each file keeps.
// `TeamFlights.cpp` is the screen and its events, `TeamFlightPools.cpp` the pools of helicopters and crews,
// `TeamFlightHelis.cpp` the flight's rows and its helicopters, `TeamFlightSeats.cpp` the seats and their crews, and
// `TeamFlightDetails.cpp` the details of a helicopter (its fitness, loadout and crew) or of a crew member.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Source/Campaign/Crew.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Gui/Listbox.h"

// Rows of the mode-dependent region names.
constexpr i32 HELI_POOL = 3, CREW_POOL = 4, FLIGHT_LIST = 5, FLIGHT_ROWS = 6, DETAILS = 7;
constexpr i32 REMOVE_HELI = 9, ADD_HELI = 10, ADD_CREW = 11, REMOVE_CREW = 12, PILOTS = 30, GUNNERS = 31;

constexpr i32 STRING_EMPTY_SEAT = 352;  // what a seat without a crew member shows in the flight's columns

// The campaign's regions begin with a "c", the others' with an "o".
std::string teamflights_named(std::string_view name);
sListbox* teamflights_list(i32 row);
std::string teamflights_selected_text(const sListbox* list);
void teamflights_show_row(i32 row, bool shown);
// A list's items, afresh.
void teamflights_fill_list(i32 row, const std::vector<std::string>& texts);

// The roster's flights, none before it is built; the flight shown is the flight list's first visible item.
std::vector<sFlight>& teamflights_flights();
sFlight* teamflights_current_flight();
// Of the stable, by its name; of the team, by the call sign.
sFlightMember* teamflights_stable_member(std::string_view name);
sCrewRecord* teamflights_crew_with_call_sign(std::string_view call_sign);

// In service: at the base, fit to fly at least in part, and in no flight.
bool teamflights_in_pool(const sFlightMember& member);
void teamflights_fill_heli_pool();
void teamflights_fill_crew_pool();
// In a campaign a helicopter back from its repairs joins the pool on the next frame.
void teamflights_refill_changed_pool();
// A pool gains an item at its end, or loses its selected one; the selection of the others stays.
void teamflights_add_to_pool(i32 row, std::string_view text);
void teamflights_remove_pool_selection(i32 row);

// The column of the flight's helicopters' names, beside its rows.
Handle teamflights_name_column();
// The rows of one flight: its stable helicopters with their crews, then its other helicopters, at most six in all.
size_t teamflights_show_flight(const sFlight& flight, bool select_first);
void teamflights_show_current_flight(bool select_first);
void teamflights_fill_flight_list();
sFlightMember* teamflights_selected_member();
void teamflights_add_heli();
void teamflights_remove_heli();

// The crew member back into the pool, and off his helicopter.
void teamflights_return_crew(sCrewRecord* crew);
void teamflights_add_crew();
void teamflights_remove_crew();
// A seat of the `other` column's neighbour was chosen: only one seat is selected at a time.
void teamflights_seat_chosen(i32 other);
// A seat is selected, and no crew member sits in it.
bool teamflights_empty_seat_selected();

void teamflights_show_heli_details(const sFlightMember& member);
void teamflights_show_crew_details(sCrewRecord& crew);
