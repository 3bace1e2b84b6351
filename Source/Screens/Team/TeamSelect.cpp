// The team screen: the team files of the "team\" folder, the one the player picks loaded as the team, its crew with
// each member's details, and the deletion of a team other than the default one after a question.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "Platform/Files.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/Listbox.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Team/TeamScreens.h"

namespace {

constexpr std::string_view TEAM_LIST = "teamsellb", CREW_LIST = "crewsellb";
constexpr std::string_view DELETE_BUTTON = "tmdelete", MAKE_BUTTON = "maketeam";
constexpr std::string_view MESSAGE_POPUP = "timoutdlg", QUESTION_POPUP = "yesnodialog";
constexpr i32 STRING_TEAM = 402, STRING_DELETE = 407, STRING_NO_DELETE = 408;
constexpr size_t MOST_LISTED = 100;
constexpr i32 DELETE_CONFIRMED = 1;  // the question's yes button

struct sTeamSelectState {
    std::vector<std::string> team_file_names;  // base names, parallel to the team list's items
};

sTeamSelectState state;

bool loaded_is_default()
{
    return team_screens_same_text(loaded_team().name, TEAM_DEFAULT);
}

void update_delete_button()
{
    set_region_flags_by_name(DELETE_BUTTON, REGION_DISABLED, !team_state.loaded || loaded_is_default());
}

void teamselect_fill_team_list()
{
    state.team_file_names.clear();
    std::vector<std::string> shown;
    for (const std::string& name : team_list_files()) {
        if (state.team_file_names.size() == MOST_LISTED)
            break;
        sTeam read = team_empty();
        if (!team_read_file(team_file_path(name), read))
            continue;
        state.team_file_names.push_back(name);
        shown.push_back(team_screens_upper(read.title.view()));
    }
    handle_send(find_region_handle(TEAM_LIST), MSG_LIST_CLEAR);
    Handle chosen = 0, first = 0;
    const std::string loaded = team_screens_upper(loaded_team().title.view());
    for (size_t index = 0; index < shown.size(); ++index) {
        const Handle row = screens_add_row(TEAM_LIST, shown[index]);
        first = first ? first : row;
        if (!chosen && !loaded.empty() && team_screens_same_text(state.team_file_names[index], loaded_team().name))
            chosen = row;
    }
    handle_send(find_region_handle(TEAM_LIST), MSG_WIDGET_INIT);
    handle_send(chosen ? chosen : first, MSG_ONOFF_SET_STATE, 1);
}

void show_crew_member(size_t index)
{
    sCrewRecord& crew = loaded_team().crews[index];
    crew_recalc_ratings(crew);
    screens_show_picture_at("crewface", crew.face.view());
    screens_set_text("crewcallsign", crew.call_sign.view());
    screens_set_text("crewname", team_screens_upper(crew.name.view()));
    screens_set_text("crewrank", crew_rank_text(crew.rank).value_or(""));
    screens_set_text("crewmor", crew_morale_text(crew.award_grade).value_or(""));
    const auto rating = [&](size_t which) { return fmt::format("{}", std::lrint(crew.ratings[which].derived)); };
    screens_set_text("crewflyskill", rating(0));
    screens_set_text("crewcomreac", rating(1));
    screens_set_text("crewacc", rating(2));
    screens_set_text("crewfat", fmt::format("{}", std::lrint(crew.experience)));
}

void show_loaded_team()
{
    const sTeam& team = loaded_team();
    handle_send(find_region_handle(CREW_LIST), MSG_LIST_CLEAR);
    Handle first = 0;
    for (const sCrewRecord& crew : team.crews) {
        const Handle row = screens_add_row(CREW_LIST, crew.call_sign.view());
        first = first ? first : row;
    }
    handle_send(find_region_handle(CREW_LIST), MSG_WIDGET_INIT);
    handle_send(first, MSG_ONOFF_SET_STATE, 1);
    screens_set_text("thisteamname",
                     fmt::format("{} [ {} ]", screens_string(STRING_TEAM), team_screens_upper(team.title.view())));
    screens_set_text("thisdivname", team.unit.view());
    screens_show_picture("tgregbadge", team.badge.view());
}

void pick_team(i32 index)
{
    if (index < 0 || static_cast<size_t>(index) >= state.team_file_names.size())
        return;
    if (!team_read_file(team_file_path(state.team_file_names[index]), loaded_team()))
        return;
    team_state.loaded = true;
    team_screens.team_chosen = true;
    show_loaded_team();
    update_delete_button();
}

void ask_delete()
{
    if (loaded_is_default())
        screens_popup(MESSAGE_POPUP, screens_string(STRING_NO_DELETE));
    else
        screens_popup(QUESTION_POPUP,
                      fmt::format("{}: {}?", screens_string(STRING_DELETE), loaded_team().title.view()));
}

bool team_select_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    teamselect_fill_team_list();
    team_screens_grey_navigation();
    set_region_flags_by_name(MAKE_BUTTON, REGION_DISABLED, false);
    update_delete_button();
    return entered;
}

bool team_select_leave(sScreen& screen)
{
    handle_send(find_region_handle(TEAM_LIST), MSG_LIST_CLEAR);
    handle_send(find_region_handle(CREW_LIST), MSG_LIST_CLEAR);
    return screen_leave(screen);
}

void team_select_inform(sScreen&, Handle region, GuiNotice notice)
{
    const sListbox* list = listbox_get(region);
    if (notice == GuiNotice::SelectionChanged && list && screens_region_is(region, TEAM_LIST))
        pick_team(list->selected);
    else if (notice == GuiNotice::SelectionChanged && list && screens_region_is(region, CREW_LIST)) {
        if (list->selected >= 0 && static_cast<size_t>(list->selected) < TEAM_CREW_PLACES)
            show_crew_member(static_cast<size_t>(list->selected));
    } else if (notice == GuiNotice::ButtonPressed && screens_region_is(region, DELETE_BUTTON))
        ask_delete();
}

// The file deleted is the one that was loaded, under its whole name.
void team_select_specific(sScreen&, i32 argument)
{
    handle_send(find_region_handle(QUESTION_POPUP), CB_POPUP_EXIT, 0);
    if (argument != DELETE_CONFIRMED || !team_state.loaded || loaded_is_default())
        return;
    if (!files_delete(team_file_path(loaded_team().name)))
        report_failure("Unable to delete team file {}", team_file_path(loaded_team().name));
    teamselect_fill_team_list();
}

}  // namespace

void team_file_list_add(std::string_view name)
{
    state.team_file_names.emplace_back(name);
}

bool team_select_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_Team_Select, "Screen_Team_Select", form_Screen,
               {method<team_select_enter>(MSG_SCREEN_ENTER), method<team_select_leave>(MSG_SCREEN_LEAVE),
                method<team_select_inform>(CB_INFORM_SCREEN), method<team_select_specific>(CB_SCREEN_SPECIFIC),
                method<team_screens_last_screen>(CB_SHOW_LAST_SCREEN)});
}
