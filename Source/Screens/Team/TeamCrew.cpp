// The team crew screen: outside a campaign the new team's 16 crew picked from the roster; OK writes the team file,
// reads it back and makes it the team.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "Source/Campaign/CrewRoster.h"
#include "Source/Campaign/Kia.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Listbox.h"
#include "Source/Gui/Toggle.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Team/TeamScreens.h"

namespace {

constexpr std::string_view CANDIDATES = "tcrewsellb", COUNT_TEXT = "tnumselsofar", DONE_BUTTON = "tsdone";
constexpr std::string_view FAILURE_POPUP = "timoutdlg", FACE = "tcrewface", NOBODY = "noman.ace";
constexpr i32 STRING_CREW = 401, STRING_TO_PICK = 66, STRING_WRITE_FAILED = 409;

struct sTeamCrewState {
    std::vector<sCrewRecord> candidates;
    std::vector<bool> chosen;        // parallel to the candidates
    std::vector<std::string> slots;  // the chosen callsigns, in the order picked
};

sTeamCrewState state;

std::string slot_name(size_t slot)
{
    return fmt::format("tscrew{}", slot);
}

void show_slots()
{
    for (size_t slot = 0; slot < TEAM_CREW_PLACES; ++slot) {
        const bool used = slot < state.slots.size();
        screens_set_text(slot_name(slot), used ? state.slots[slot] : std::string());
        set_region_flags_by_name(slot_name(slot), REGION_SHOWN, used);
    }
    const size_t remaining = TEAM_CREW_PLACES - state.slots.size();
    screens_set_text(COUNT_TEXT, fmt::format("{} [ {} {} ]", screens_string(STRING_CREW), remaining,
                                             screens_string(STRING_TO_PICK)));
    set_region_flags_by_name(DONE_BUTTON, REGION_DISABLED, state.slots.size() != TEAM_CREW_PLACES);
}

void show_details(sCrewRecord& crew)
{
    crew_recalc_ratings(crew);
    screens_show_picture(FACE, crew.text2.view());
    screens_set_text("tcrewcallsign", crew.text3.view());
    screens_set_text("tcrewrank", crew_rank_text(crew.rank).value_or(""));
    screens_set_text("tcrewawards", crew_morale_text(crew.level).value_or(""));
    screens_set_text("tcrewname", team_screens_upper(crew.name.view()));
    const auto whole = [](float value) { return fmt::format("{}", std::lrint(value)); };
    screens_set_text("tcrewflyskill", whole(crew.ratings[0].derived));
    screens_set_text("tcrewcomreac", whole(crew.ratings[1].derived));
    screens_set_text("tcrewacc", whole(crew.ratings[2].derived));
    screens_set_text("tcrewexp", whole(crew.experience));
}

void clear_details()
{
    for (const std::string_view name : {"tcrewcallsign", "tcrewrank", "tcrewawards", "tcrewname", "tcrewflyskill",
                                        "tcrewcomreac", "tcrewacc", "tcrewexp"})
        screens_set_text(name, {});
    screens_show_picture(FACE, NOBODY);
}

bool team_crew_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    state.candidates = crew_file_read_all();
    state.chosen.assign(state.candidates.size(), false);
    state.slots.clear();
    const Handle list = find_region_handle(CANDIDATES);
    handle_send(list, MSG_LIST_CLEAR);
    for (const sCrewRecord& crew : state.candidates)
        screens_add_item(list, crew.text3.view());
    handle_send(list, MSG_WIDGET_INIT);
    show_slots();
    clear_details();
    team_screens_grey_navigation();
    return entered;
}

bool team_crew_leave(sScreen& screen)
{
    handle_send(find_region_handle(CANDIDATES), MSG_LIST_CLEAR);
    return screen_leave(screen);
}

// A pick counts only for a candidate not chosen yet, and never past the 16 places.
void pick(i32 index)
{
    if (index < 0 || static_cast<size_t>(index) >= state.candidates.size() || state.chosen[index]
        || state.slots.size() == TEAM_CREW_PLACES)
        return;
    state.chosen[index] = true;
    sCrewRecord& crew = state.candidates[index];
    state.slots.emplace_back(crew.text3.view());
    show_details(crew);
    show_slots();
}

// An unpick counts only for a chosen candidate; the later slots move up.
void unpick(std::string_view callsign)
{
    for (size_t index = 0; index < state.candidates.size(); ++index) {
        if (!state.chosen[index] || !team_screens_same_text(state.candidates[index].text3.view(), callsign))
            continue;
        state.chosen[index] = false;
        const auto slot = std::find_if(state.slots.begin(), state.slots.end(),
                                       [&](const std::string& text) { return team_screens_same_text(text, callsign); });
        if (slot != state.slots.end())
            state.slots.erase(slot);
        show_slots();
        return;
    }
}

void team_crew_inform(sScreen&, Handle region, GuiNotice notice)
{
    if (const sListbox* list = listbox_get(region);
        list && notice == GuiNotice::SelectionChanged && screens_region_is(region, CANDIDATES)) {
        const std::vector<Handle> items = listbox_items(*list);
        const sOnOff* item = list->selected >= 0 && static_cast<size_t>(list->selected) < items.size()
                                 ? onoff_get(items[list->selected])
                                 : nullptr;
        if (item && item->state)
            pick(list->selected);
        return;
    }
    const sOnOff* toggle = onoff_get(region);
    const sRegion* item = obj_get<sRegion>(region);
    if (notice == GuiNotice::ToggleSet && toggle && !toggle->state && item && item->text
        && obj_as<sListbox>(item->parent, form_Listbox))
        unpick(item->text);
}

void show_message(i32 string)
{
    screens_popup(FAILURE_POPUP, screens_string(string));
}

// A team that cannot be written, or read back whole, changes nothing and is reported.
void team_crew_ok(sScreen&, i32)
{
    if (state.slots.size() != TEAM_CREW_PLACES)
        return;
    sTeam team = team_empty();
    team.name = new_team.file;
    team.text1 = new_team.name;
    team.text2 = new_team.regiment;
    team.text3 = new_team.badge;
    size_t place = 0;
    for (size_t index = 0; index < state.candidates.size(); ++index) {
        if (state.chosen[index])
            team.crews[place++] = state.candidates[index];
    }
    sTeam read = team_empty();
    if (!team_base_name_is_valid(new_team.file) || !team_save(team)
        || !team_read_file(team_file_path(new_team.file), read)) {
        show_message(STRING_WRITE_FAILED);
        return;
    }
    kia_list_free();
    loaded_team() = std::move(read);
    team_state.loaded = true;
    team_screens.team_chosen = true;
    new_team.name.clear();
    new_team.file.clear();
    handle_send(gui_controller, CB_SHOW_LAST_SCREEN, 0);
}

void team_crew_abort(sScreen&, i32)
{
    new_team.name.clear();
    new_team.file.clear();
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
                method<team_crew_abort>(CB_ON_ABORT), method<team_screens_last_screen>(CB_SHOW_LAST_SCREEN)});
}
