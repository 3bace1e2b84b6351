// The flight assignment screen: the stable's helicopters put into the mission's flights, each with a pilot and a
// gunner from the team. What the player changes goes straight into the flight roster, which the flight then uses.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CampaignGui.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/LoadoutList.h"
#include "Source/Campaign/Repairs.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Toggle.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Team/TeamScreens.h"
#include "Source/World/Classes.h"

namespace {

// Rows of the mode-dependent region names.
constexpr i32 HELI_POOL = 3, CREW_POOL = 4, FLIGHT_LIST = 5, FLIGHT_ROWS = 6, DETAILS = 7;
constexpr i32 REMOVE_HELI = 9, ADD_HELI = 10, ADD_CREW = 11, REMOVE_CREW = 12, PILOTS = 30, GUNNERS = 31;

enum Command : i32 { AddHeli = 3, RemoveHeli = 4, AddCrew = 5, RemoveCrew = 6 };

constexpr size_t FLIGHT_MOST_ROWS = 6;
constexpr i32 STRING_RATING_ACCURACY = 47, STRING_RATING_REACTIONS = 46, STRING_RATING_FLYING = 45;
constexpr i32 STRING_MORALE = 48, STRING_FATIGUE = 49, STRING_EXPERIENCE = 50;
constexpr i32 STRING_PILOT = 152, STRING_NONE = 154, STRING_GUNNER = 166, STRING_EMPTY_SEAT = 352;
constexpr i32 STRING_READY = 213, STRING_PARTLY_FIT = 164, STRING_UNFIT = 168;
constexpr i32 STRING_HELI_TITLE = 370, STRING_CREW_TITLE = 371, STRING_NAME = 377, STRING_LOADOUT = 378;
constexpr i32 STRING_CALLSIGN = 379, STRING_NO_PLACE = 405, STRING_FLIGHT_FULL = 406;
constexpr std::string_view FLY_BUTTON = "otfflybut", MESSAGE_POPUP = "timoutdlg", NAME_COLUMN = "tfhlnamelb";

// Set when a helicopter of the campaign comes back from its repairs, so that an open screen offers it.
bool heli_pool_changed = false;

// The campaign's regions begin with a "c", the others' with an "o".
std::string named(std::string_view name)
{
    return (campaign_is_active() ? "c" : "o") + std::string(name);
}

sListbox* list_of(i32 row)
{
    return listbox_get(find_mode_region_handle(row));
}

std::string selected_text(const sListbox* list)
{
    const sRegion* item = list ? obj_get<sRegion>(listbox_get_selected_data(list->handle)) : nullptr;
    return list && list->selected >= 0 && item && item->text ? item->text : "";
}

std::vector<sFlight>& flights()
{
    static std::vector<sFlight> none;
    return flight_roster.flights ? *flight_roster.flights : none;
}

// The flight shown: the flight list's first visible item.
sFlight* current_flight()
{
    const sListbox* list = list_of(FLIGHT_LIST);
    const size_t index = list ? static_cast<size_t>(std::max(list->offset, 0)) : 0;
    return index < flights().size() ? &flights()[index] : nullptr;
}

bool in_a_flight(const sFlightMember& member)
{
    return std::ranges::any_of(flights(), [&](const sFlight& flight) {
        return std::ranges::find(flight.members, &member) != flight.members.end();
    });
}

// In service: at the base, and fit to fly at least in part.
bool in_the_pool(const sFlightMember& member)
{
    return !member.name.empty() && member.state == StableState::Available
           && member.damage_score != HeliFitness::NotCapable && !in_a_flight(member);
}

sFlightMember* member_named(std::string_view name)
{
    const auto found = std::ranges::find_if(
        flight_roster.stable, [&](const sFlightMember& one) { return team_screens_same_text(one.name.view(), name); });
    return found == flight_roster.stable.end() ? nullptr : &*found;
}

sCrewRecord* crew_with_callsign(std::string_view callsign)
{
    if (callsign.empty())
        return nullptr;
    for (sCrewRecord& crew : loaded_team().crews) {
        if (!crew_is_empty_place(crew) && team_screens_same_text(crew.call_sign.view(), callsign))
            return &crew;
    }
    return nullptr;
}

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

Handle name_column()
{
    return find_region_handle(named(NAME_COLUMN));
}

void fill_list(i32 row, const std::vector<std::string>& texts)
{
    const Handle list = find_mode_region_handle(row);
    handle_send(list, MSG_LIST_CLEAR);
    for (const std::string& text : texts)
        screens_add_item(list, text);
    handle_send(list, MSG_WIDGET_INIT);
}

void fill_heli_pool()
{
    heli_pool_changed = false;
    std::vector<std::string> names;
    for (const sFlightMember& member : flight_roster.stable) {
        if (in_the_pool(member))
            names.emplace_back(member.name.view());
    }
    fill_list(HELI_POOL, names);
}

void fill_crew_pool()
{
    std::vector<std::string> callsigns;
    for (const sCrewRecord& crew : loaded_team().crews) {
        if (crew_is_free(crew))
            callsigns.emplace_back(crew.call_sign.view());
    }
    fill_list(CREW_POOL, callsigns);
}

// A pool gains an item at its end, or loses its selected one; the selection of the others stays.
void add_to_pool(i32 row, std::string_view text)
{
    const Handle pool = find_mode_region_handle(row);
    screens_add_item(pool, text);
    handle_send(pool, MSG_WIDGET_INIT);
}

void remove_pool_selection(i32 row)
{
    const sListbox* pool = list_of(row);
    if (!pool || pool->selected < 0)
        return;
    handle_send(pool->handle, MSG_LIST_REMOVE_ITEM, pool->selected);
    handle_send(pool->handle, MSG_WIDGET_INIT);
}

void show_mode_region(i32 row, bool shown)
{
    screens_show(get_mode_region_name(row), shown);
}

// In a campaign the hub's own buttons fly.
void apply_fly_rule()
{
    if (campaign_is_active())
        update_campaign_hub_buttons();
    else
        set_region_flags_by_name(FLY_BUTTON, REGION_DISABLED, !flight_roster_set_player());
}

std::string seat_text(const sCrewRecord* crew)
{
    return crew ? std::string(crew->call_sign.view()) : std::string(screens_string(STRING_EMPTY_SEAT));
}

// The rows of one flight: its stable helicopters with their crews, then its other helicopters, at most six in all.
// The flight's rows are picked in their own column, under the names, which only show: a row that is on shows its
// picture across the line.
size_t teamflights_show_flight(const sFlight& flight, bool select_first)
{
    const std::array<Handle, 4> columns = {find_mode_region_handle(FLIGHT_ROWS), name_column(),
                                           find_mode_region_handle(PILOTS), find_mode_region_handle(GUNNERS)};
    for (const Handle column : columns)
        handle_send(column, MSG_LIST_CLEAR);
    const Handle rows = columns[0];
    Handle first = 0;
    size_t count = 0;
    for (const sFlightMember* member : flight.members) {
        const Handle row = handle_send(rows, MSG_LIST_ADD_ITEM, -1);  // without a text, so that its picture shows
        first = first ? first : row;
        screens_add_item(name_column(), member->name.view());
        screens_add_item(find_mode_region_handle(PILOTS), seat_text(member->pilot));
        screens_add_item(find_mode_region_handle(GUNNERS), seat_text(member->gunner));
        ++count;
    }
    for (const CommonType type : others_of(flight)) {
        if (count == FLIGHT_MOST_ROWS)
            break;
        const Handle row = screens_add_item(rows, fmt::format("[{}]", classes_get_type_name(type)));
        if (sOnOff* item = onoff_get(row))
            item->always_off = true;
        ++count;
    }
    for (const Handle column : columns)
        handle_send(column, MSG_WIDGET_INIT);
    if (flight.members.empty()) {
        for (const i32 row : {REMOVE_HELI, ADD_CREW, REMOVE_CREW})
            show_mode_region(row, false);
    } else if (select_first) {
        handle_send(first, MSG_ONOFF_SET_STATE, 1);
        show_mode_region(REMOVE_HELI, true);
    } else
        show_mode_region(REMOVE_HELI, false);
    return count;
}

void show_current_flight(bool select_first)
{
    if (const sFlight* flight = current_flight())
        teamflights_show_flight(*flight, select_first);
}

void fill_flight_list()
{
    std::vector<std::string> labels;
    for (const sFlight& flight : flights())
        labels.push_back(flight.label);
    fill_list(FLIGHT_LIST, labels);
}

sFlightMember* selected_member()
{
    const sListbox* rows = list_of(FLIGHT_ROWS);
    const sFlight* flight = current_flight();
    if (!rows || !flight || rows->selected < 0 || static_cast<size_t>(rows->selected) >= flight->members.size())
        return nullptr;
    return flight->members[static_cast<size_t>(rows->selected)];
}

void show_popup(i32 string)
{
    screens_popup(MESSAGE_POPUP, screens_string(string));
}

void add_heli()
{
    sFlight* flight = current_flight();
    sFlightMember* member = member_named(selected_text(list_of(HELI_POOL)));
    if (!flight || !member || !in_the_pool(*member))
        return;
    const sGuiPlayerHeli* place = free_place(*flight);
    if (flight->members.size() + others_of(*flight).size() >= FLIGHT_MOST_ROWS) {
        show_popup(STRING_FLIGHT_FULL);
        return;
    }
    // Every helicopter of the flight flies one of its group's in the mission, and the group has no more.
    if (!place) {
        show_popup(STRING_NO_PLACE);
        return;
    }
    member->entry = place;
    member->heli_name = place->object_name;
    if (member->loadout.empty())
        member->loadout = place->weapon_system;
    flight->members.push_back(member);
    remove_pool_selection(HELI_POOL);
    teamflights_show_flight(*flight, false);
    const sListbox* list = list_of(FLIGHT_ROWS);
    const std::vector<Handle> rows = list ? listbox_items(*list) : std::vector<Handle>{};
    if (flight->members.size() <= rows.size())
        handle_send(rows[flight->members.size() - 1], MSG_ONOFF_SET_STATE, 1);
    show_mode_region(ADD_HELI, false);
}

void teamflights_return_crew(sCrewRecord* crew)
{
    if (!crew)
        return;
    add_to_pool(CREW_POOL, crew->call_sign.view());
    flight_member_unlink(*crew);
}

void remove_heli()
{
    sFlight* flight = current_flight();
    sFlightMember* member = selected_member();
    if (!flight || !member)
        return;
    std::erase(flight->members, member);
    add_to_pool(HELI_POOL, member->name.view());
    teamflights_return_crew(member->pilot);
    teamflights_return_crew(member->gunner);
    teamflights_show_flight(*flight, true);
    if (const sListbox* pilots = list_of(PILOTS); !pilots || pilots->selected < 0) {
        show_mode_region(ADD_CREW, false);
        show_mode_region(REMOVE_CREW, false);
    }
}

// The seat selected, in the pilots' column or else the gunners'.
struct sSeat {
    sFlightMember* member;
    CrewSeat seat;
    Handle item;
};

std::optional<sSeat> selected_seat()
{
    const sFlight* flight = current_flight();
    for (const i32 row : {PILOTS, GUNNERS}) {
        const sListbox* list = list_of(row);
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

void add_crew()
{
    const std::optional<sSeat> seat = selected_seat();
    sCrewRecord* crew = crew_with_callsign(selected_text(list_of(CREW_POOL)));
    if (!seat || !crew || !crew_is_free(*crew) || seat_crew(*seat))
        return;
    remove_pool_selection(CREW_POOL);
    flight_member_link(*seat->member, seat->seat, *crew);
    set_item_text(seat->item, crew->call_sign.view());
    show_mode_region(ADD_CREW, false);
    show_mode_region(REMOVE_CREW, true);
}

void remove_crew()
{
    const std::optional<sSeat> seat = selected_seat();
    if (!seat || !seat_crew(*seat))
        return;
    teamflights_return_crew(seat_crew(*seat));
    set_item_text(seat->item, screens_string(STRING_EMPTY_SEAT));
    show_mode_region(REMOVE_CREW, false);
    const sListbox* pool = list_of(CREW_POOL);
    show_mode_region(ADD_CREW, pool && pool->selected >= 0);
}

std::string ratings_text(sCrewRecord& crew)
{
    crew_recalc_ratings(crew);
    const auto line = [](i32 string, float value) {
        return fmt::format("{} {}\n", screens_string(string), std::lrint(value));
    };
    return line(STRING_RATING_ACCURACY, crew.ratings[CREW_GUNNER_RATING].derived)
           + line(STRING_RATING_REACTIONS, crew.ratings[CREW_REACTIONS_RATING].derived)
           + line(STRING_RATING_FLYING, crew.ratings[CREW_PILOT_RATING].derived)
           + line(STRING_EXPERIENCE, crew.experience);
}

// How fit it is to fly.
std::string_view state_text(const sFlightMember& member)
{
    switch (member.damage_score) {
    case HeliFitness::Full: return screens_string(STRING_READY);
    case HeliFitness::Partial: return screens_string(STRING_PARTLY_FIT);
    default: return screens_string(STRING_UNFIT);
    }
}

std::string seat_details(i32 title, sCrewRecord* crew)
{
    if (!crew)
        return fmt::format("{}\n{}\n", screens_string(title), team_screens_empty_seat());
    return fmt::format("{}\n{}\n{}", screens_string(title), crew->call_sign.view(), ratings_text(*crew));
}

void teamflights_show_heli_details(const sFlightMember& member)
{
    screens_set_text(named("gentxtlab"), screens_string(STRING_HELI_TITLE));
    screens_show(named("tfcrwface"), false);
    const sLoadout* loadout = member.loadout.empty() ? nullptr : find_heli_loadout(member.loadout.view());
    const std::string loadout_text = loadout ? loadout->display_name : std::string(screens_string(STRING_NONE));
    screens_set_text(get_mode_region_name(DETAILS),
                     fmt::format("{} {}\n[{}]\n\n{}\n  {}\n\n{}\n{}", screens_string(STRING_NAME), member.name.view(),
                                 state_text(member), screens_string(STRING_LOADOUT), loadout_text,
                                 seat_details(STRING_PILOT, member.pilot), seat_details(STRING_GUNNER, member.gunner)));
}

void teamflights_show_crew_details(sCrewRecord& crew)
{
    screens_set_text(named("gentxtlab"), screens_string(STRING_CREW_TITLE));
    screens_show(named("tfcrwface"), true);
    screens_show_picture_at(named("tfcrwface"), crew.face.view());
    crew_recalc_ratings(crew);
    screens_set_text(get_mode_region_name(DETAILS),
                     fmt::format("{} {}\n{} {}\n\n{} {}\n{} {}\n{}", screens_string(STRING_NAME), crew.name.view(),
                                 screens_string(STRING_CALLSIGN), crew.call_sign.view(), screens_string(STRING_MORALE),
                                 std::lrint(crew.spirit), screens_string(STRING_FATIGUE),
                                 std::lrint(CREW_DEFAULT_FITNESS - crew.fitness), ratings_text(crew)));
}

bool team_flights_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    main_menu_grey_buttons();
    apply_fly_rule();
    fill_heli_pool();
    fill_crew_pool();
    fill_flight_list();
    show_current_flight(true);
    for (const i32 row : {ADD_HELI, ADD_CREW, REMOVE_CREW})
        show_mode_region(row, false);
    for (const std::string_view arrow : {"tfflightup", "tfflightdn"})
        set_region_flags_by_name(named(arrow), REGION_DISABLED, flights().size() < 2);
    return entered;
}

// In a campaign a repaired helicopter joins the pool on the next frame.
void team_flights_update(sScreen& screen)
{
    if (campaign_is_active() && std::exchange(heli_pool_changed, false))
        fill_heli_pool();
    campaign_screen_update(screen);
}

bool team_flights_leave(sScreen& screen)
{
    for (const i32 row : {HELI_POOL, CREW_POOL, FLIGHT_LIST, FLIGHT_ROWS, PILOTS, GUNNERS})
        handle_send(find_mode_region_handle(row), MSG_LIST_CLEAR);
    handle_send(name_column(), MSG_LIST_CLEAR);
    return screen_leave(screen);
}

void team_flights_command(sScreen&, i32 argument)
{
    switch (argument) {
    case AddHeli: add_heli(); break;
    case RemoveHeli: remove_heli(); break;
    case AddCrew: add_crew(); break;
    case RemoveCrew: remove_crew(); break;
    default: break;
    }
    apply_fly_rule();
}

// Only one seat is selected at a time.
void deselect(i32 row)
{
    sListbox* list = list_of(row);
    if (!list || list->selected < 0)
        return;
    if (sOnOff* item = onoff_get(listbox_get_selected_data(list->handle)))
        onoff_quiet_off(*item, HighlightMode::Idle);
    list->selected = -1;
}

void seat_chosen(i32 other)
{
    deselect(other);
    const std::optional<sSeat> seat = selected_seat();
    const bool filled = seat && seat_crew(*seat);
    const sListbox* pool = list_of(CREW_POOL);
    show_mode_region(REMOVE_CREW, filled);
    show_mode_region(ADD_CREW, !filled && pool && pool->selected >= 0);
}

void selection_changed(Handle region, const sListbox& list)
{
    const std::string_view name = obj_get<sRegion>(region)->name.view();
    if (name == get_mode_region_name(FLIGHT_ROWS))
        show_mode_region(REMOVE_HELI, list.selected >= 0);
    else if (name == get_mode_region_name(HELI_POOL))
        show_mode_region(ADD_HELI, list.selected >= 0);
    else if (name == get_mode_region_name(CREW_POOL)) {
        const std::optional<sSeat> seat = selected_seat();
        show_mode_region(ADD_CREW, list.selected >= 0 && seat && !seat_crew(*seat));
    } else if (name == get_mode_region_name(PILOTS))
        seat_chosen(GUNNERS);
    else if (name == get_mode_region_name(GUNNERS))
        seat_chosen(PILOTS);
}

// An item of one of the lists was switched, by a click or by the screen: the details of what it names. A flight's row
// names its helicopter by its place in the flight; an empty seat names nobody.
void item_switched(const sRegion& item)
{
    const sRegion* list = obj_as<sRegion>(item.parent, form_Listbox);
    const std::string_view text = item.text ? item.text : "";
    if (!list)
        return;
    const std::string_view name = list->name.view();
    if (name == get_mode_region_name(FLIGHT_ROWS)) {
        if (const sFlightMember* member = selected_member())
            teamflights_show_heli_details(*member);
    } else if (name == get_mode_region_name(HELI_POOL)) {
        if (const sFlightMember* member = member_named(text))
            teamflights_show_heli_details(*member);
    } else if (name == get_mode_region_name(PILOTS) || name == get_mode_region_name(GUNNERS)
               || name == get_mode_region_name(CREW_POOL)) {
        if (sCrewRecord* crew = text == screens_string(STRING_EMPTY_SEAT) ? nullptr : crew_with_callsign(text))
            teamflights_show_crew_details(*crew);
    }
}

// The flight list has scrolled: its first visible flight is shown.
void flight_scrolled()
{
    const sListbox* list = list_of(FLIGHT_LIST);
    if (list && list->offset >= 0 && listbox_item_count(*list) > 0) {
        show_current_flight(true);
        const sListbox* pool = list_of(HELI_POOL);
        if (pool && pool->selected >= 0)
            show_mode_region(ADD_HELI, true);
    } else {
        show_mode_region(ADD_HELI, false);
        show_mode_region(REMOVE_HELI, false);
    }
    show_mode_region(ADD_CREW, false);
    show_mode_region(REMOVE_CREW, false);
}

void team_flights_inform(sScreen&, Handle region, GuiNotice notice)
{
    if (const sListbox* list = listbox_get(region); list && notice == GuiNotice::SelectionChanged)
        selection_changed(region, *list);
    else if (const sRegion* item = obj_get<sRegion>(region); item && notice == GuiNotice::ToggleSet)
        item_switched(*item);
    else if (notice == GuiNotice::ButtonPressed
             && (screens_region_is(region, named("tfflightup")) || screens_region_is(region, named("tfflightdn"))))
        flight_scrolled();
}

}  // namespace

void flightscreen_set_changed()
{
    heli_pool_changed = true;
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
