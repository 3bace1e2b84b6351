// The team crew screen. Outside a campaign it picks a new team's 16 crew from the roster, and OK writes the team
// file, reads it back and makes it the team. In a campaign it fills the team's dead members' places from the
// recruits who are neither killed nor in the team, each pick at once.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CrewRoster.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/Kia.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Toggle.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Team/TeamScreens.h"

namespace {

// Rows of the mode-dependent region names: "t" names outside a campaign, "kia" names in one.
constexpr i32 CANDIDATES = 20, COUNT_TEXT = 21, FACE = 22, CALLSIGN = 23, RANK = 24, NAME = 25;
constexpr i32 RATINGS[] = {26, 27, 28};
constexpr i32 EXPERIENCE = 29;
constexpr std::string_view DONE_BUTTON = "tsdone", FAILURE_POPUP = "timoutdlg", NOBODY = "noman.ace";
constexpr i32 STRING_CREW = 401, STRING_TO_PICK = 66, STRING_PLACES = 162, STRING_WRITE_FAILED = 409;

struct sTeamCrewState {
    std::vector<sCrewRecord> candidates;
    std::vector<bool> chosen;        // parallel to the candidates
    std::vector<std::string> slots;  // the callsigns of the team: in a campaign its living members first
};

sTeamCrewState state;

std::string_view region(i32 row)
{
    return get_mode_region_name(row);
}

std::string slot_name(size_t slot)
{
    return fmt::format("{}{}", campaign_is_active() ? "kiacrew" : "tscrew", slot);
}

std::string_view awards()
{
    return campaign_is_active() ? "kiaawards" : "tcrewawards";
}

void show_slots()
{
    for (size_t slot = 0; slot < TEAM_CREW_PLACES; ++slot) {
        const bool used = slot < state.slots.size();
        screens_set_text(slot_name(slot), used ? state.slots[slot] : std::string());
        set_region_flags_by_name(slot_name(slot), REGION_SHOWN, used);
    }
    const size_t remaining = TEAM_CREW_PLACES - state.slots.size();
    if (campaign_is_active())
        screens_set_text(region(COUNT_TEXT), fmt::format("{} [ {}: {} ]", screens_string(STRING_CREW),
                                                         screens_string(STRING_PLACES), remaining));
    else {
        screens_set_text(region(COUNT_TEXT), fmt::format("{} [ {} {} ]", screens_string(STRING_CREW), remaining,
                                                         screens_string(STRING_TO_PICK)));
        set_region_flags_by_name(DONE_BUTTON, REGION_DISABLED, state.slots.size() != TEAM_CREW_PLACES);
    }
}

void teamcrew_show_details(sCrewRecord& crew)
{
    crew_recalc_ratings(crew);
    screens_show_picture_at(region(FACE), crew.face.view());
    screens_set_text(region(CALLSIGN), crew.call_sign.view());
    screens_set_text(region(RANK), crew_rank_text(crew.rank).value_or(""));
    screens_set_text(awards(), crew_morale_text(crew.award_grade).value_or(""));
    screens_set_text(region(NAME), team_screens_upper(crew.name.view()));
    const auto whole = [](float value) { return fmt::format("{}", std::lrint(value)); };
    for (size_t rating = 0; rating < std::size(RATINGS); ++rating)
        screens_set_text(region(RATINGS[rating]), whole(crew.ratings[rating].derived));
    screens_set_text(region(EXPERIENCE), whole(crew.experience));
}

void clear_details()
{
    for (const i32 row : {CALLSIGN, RANK, NAME, RATINGS[0], RATINGS[1], RATINGS[2], EXPERIENCE})
        screens_set_text(region(row), {});
    screens_set_text(awards(), {});
    screens_show_picture(region(FACE), NOBODY);
}

bool team_crew_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    const bool campaign = campaign_is_active();
    state.candidates = campaign ? crew_file_read_available() : crew_file_read_all();
    state.chosen.assign(state.candidates.size(), false);
    state.slots.clear();
    if (campaign) {
        for (const sCrewRecord& crew : loaded_team().crews) {
            if (!crew_place_vacant(crew))
                state.slots.emplace_back(crew.call_sign.view());
        }
    }
    const Handle list = find_mode_region_handle(CANDIDATES);
    handle_send(list, MSG_LIST_CLEAR);
    for (const sCrewRecord& crew : state.candidates)
        screens_add_item(list, crew.call_sign.view());
    if (sListbox* box = listbox_get(list); box && campaign)
        box->on_limit = static_cast<i32>(TEAM_CREW_PLACES - state.slots.size());
    handle_send(list, MSG_WIDGET_INIT);
    show_slots();
    clear_details();
    team_screens_grey_navigation();
    return entered;
}

bool team_crew_leave(sScreen& screen)
{
    handle_send(find_mode_region_handle(CANDIDATES), MSG_LIST_CLEAR);
    return screen_leave(screen);
}

// The recruit takes the first free place of the campaign's team, rested and free, from the campaign's time.
void fill_free_place(const sCrewRecord& recruit)
{
    for (sCrewRecord& place : loaded_team().crews) {
        if (!crew_place_vacant(place))
            continue;
        flight_member_unlink(place);
        place = recruit;
        team_reset_place(place);
        place.fitness_time = camp_get_clock();
        place.missing = place.killed = 0;
        return;
    }
}

// A pick counts only for a candidate not chosen yet, and never past the 16 places.
void pick(i32 index)
{
    if (index < 0 || static_cast<size_t>(index) >= state.candidates.size() || state.chosen[index]
        || state.slots.size() == TEAM_CREW_PLACES)
        return;
    state.chosen[index] = true;
    sCrewRecord& crew = state.candidates[index];
    state.slots.emplace_back(crew.call_sign.view());
    teamcrew_show_details(crew);
    show_slots();
    if (campaign_is_active())
        fill_free_place(crew);
}

// In a campaign the place that the recruit took is free again.
void free_place_of(std::string_view callsign)
{
    for (sCrewRecord& place : loaded_team().crews) {
        if (!crew_place_vacant(place) && team_screens_same_text(place.call_sign.view(), callsign)) {
            place.killed = 1;
            return;
        }
    }
}

// An unpick counts only for a chosen candidate; the later slots move up.
void unpick(std::string_view callsign)
{
    for (size_t index = 0; index < state.candidates.size(); ++index) {
        if (!state.chosen[index] || !team_screens_same_text(state.candidates[index].call_sign.view(), callsign))
            continue;
        state.chosen[index] = false;
        const auto slot = std::find_if(state.slots.begin(), state.slots.end(),
                                       [&](const std::string& text) { return team_screens_same_text(text, callsign); });
        if (slot != state.slots.end())
            state.slots.erase(slot);
        if (campaign_is_active())
            free_place_of(callsign);
        show_slots();
        return;
    }
}

bool is_place(Handle region_handle)
{
    for (size_t slot = 0; slot < TEAM_CREW_PLACES; ++slot) {
        if (screens_region_is(region_handle, slot_name(slot)))
            return true;
    }
    return false;
}

// A place clicked: the details of the recruit with its callsign, or in a campaign of the member who holds it.
void show_place(Handle region_handle)
{
    const sRegion* place = obj_get<sRegion>(region_handle);
    const std::string_view callsign = place && place->text ? place->text : "";
    if (callsign.empty())
        return;
    const auto named = [&](const sCrewRecord& crew) { return team_screens_same_text(crew.call_sign.view(), callsign); };
    if (const auto recruit = std::ranges::find_if(state.candidates, named); recruit != state.candidates.end())
        return teamcrew_show_details(*recruit);
    if (!campaign_is_active())
        return;
    const auto member = std::ranges::find_if(
        loaded_team().crews, [&](const sCrewRecord& crew) { return !crew_place_vacant(crew) && named(crew); });
    if (member != loaded_team().crews.end())
        teamcrew_show_details(*member);
}

void team_crew_inform(sScreen&, Handle region_handle, GuiNotice notice)
{
    if (notice == GuiNotice::ButtonPressed && is_place(region_handle))
        return show_place(region_handle);
    if (const sListbox* list = listbox_get(region_handle);
        list && notice == GuiNotice::SelectionChanged && screens_region_is(region_handle, region(CANDIDATES))) {
        const std::vector<Handle> items = listbox_items(*list);
        const sOnOff* item = list->selected >= 0 && static_cast<size_t>(list->selected) < items.size()
                                 ? onoff_get(items[list->selected])
                                 : nullptr;
        if (item && item->state)
            pick(list->selected);
        return;
    }
    const sOnOff* toggle = onoff_get(region_handle);
    const sRegion* item = obj_get<sRegion>(region_handle);
    if (notice == GuiNotice::ToggleSet && toggle && !toggle->state && item && item->text
        && obj_as<sListbox>(item->parent, form_Listbox))
        unpick(item->text);
}

void show_message(i32 string)
{
    screens_popup(FAILURE_POPUP, screens_string(string));
}

// The new team becomes the one loaded: no flight member keeps a seat for a member of the old.
void take_new_team(sTeam&& team)
{
    kia_list_free();
    for (sCrewRecord& crew : loaded_team().crews)
        flight_member_unlink(crew);
    loaded_team() = std::move(team);
    team_state.loaded = true;
    team_screens.team_chosen = true;
}

// A team that cannot be written, or read back whole, changes nothing and is reported. In a campaign the picks are
// in the team already, and OK only goes back.
void team_crew_ok(sScreen&, i32)
{
    if (campaign_is_active()) {
        handle_send(gui_controller, CB_SHOW_LAST_SCREEN, 0);
        return;
    }
    if (state.slots.size() != TEAM_CREW_PLACES)
        return;
    sTeam team = team_empty();
    team.name = new_team_file;
    team.title = new_team_name;
    team.unit = new_team_regiment;
    team.badge = new_team_badge;
    size_t place = 0;
    for (size_t index = 0; index < state.candidates.size(); ++index) {
        if (state.chosen[index])
            team.crews[place++] = state.candidates[index];
    }
    sTeam read = team_empty();
    if (!team_base_name_is_valid(new_team_file) || !team_save(team)
        || !team_read_file(team_file_path(new_team_file), read)) {
        show_message(STRING_WRITE_FAILED);
        return;
    }
    take_new_team(std::move(read));
    team_file_list_add(new_team_file);
    new_team_name.clear();
    new_team_file.clear();
    handle_send(gui_controller, CB_SHOW_LAST_SCREEN, 0);
}

void team_crew_abort(sScreen&, i32)
{
    new_team_name.clear();
    new_team_file.clear();
    handle_send(gui_controller, CB_SHOW_LAST_SCREEN, 0);
}

}  // namespace

bool team_crew_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Team_Crew, "Screen_Team_Crew", form_Screen,
               {method<team_crew_enter>(MSG_SCREEN_ENTER), method<team_crew_leave>(MSG_SCREEN_LEAVE),
                method<team_crew_inform>(CB_INFORM_SCREEN), method<team_crew_ok>(CB_ON_OK),
                method<team_crew_abort>(CB_ON_ABORT), method<campaign_screen_update>(MSG_UPDATE),
                method<team_screens_last_screen>(CB_SHOW_LAST_SCREEN)});
}
