// The new team screen: the team's name, the name of its file and one of five regiments with its badge. The team crew
// screen makes the file from what is chosen here.
#include <array>
#include <string>

#include "Shared/Token/TokenFile.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/Folders.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/Editbox.h"
#include "Source/Screens/ScreenParts.h"
#include "Source/Screens/Team/TeamScreens.h"

namespace {

constexpr std::string_view NAME_BOX = "newteamnameedit", FILE_BOX = "newfilenameedit";
constexpr std::string_view REGIMENT_NAME = "tcregname", REGIMENT_BADGE = "tcregbadge";
constexpr std::string_view NEXT_REGIMENT = "tcregup", PREVIOUS_REGIMENT = "tcregdn";
constexpr std::string_view ABORT_BUTTON = "abort", DONE_BUTTON = "done";
constexpr std::string_view REGIMENTS_FILE = "regiments.dat";
constexpr size_t REGIMENT_COUNT = 5;

struct sRegiment {
    std::string name, badge;
};

struct sNewTeamScreenState {
    std::array<sRegiment, REGIMENT_COUNT> regiments;
    bool regiments_read;
    size_t regiment_index;  // shown; kept between visits
    bool name_valid, file_valid;
};

sNewTeamScreenState state;

// Ten strings outside any block: a name and a badge for each regiment. Those that the file lacks stay empty.
void read_regiments()
{
    state.regiments = {};
    const TokenFilePtr file = stoken_open(game_folders.gui + std::string(REGIMENTS_FILE));
    if (!file)
        return;
    for (sRegiment& regiment : state.regiments) {
        if (!file->read_string8(regiment.name) || !file->read_string8(regiment.badge))
            break;
    }
}

void show_regiment()
{
    const sRegiment& regiment = state.regiments[state.regiment_index];
    new_team_regiment = regiment.name;
    new_team_badge = regiment.badge;
    screens_set_text(REGIMENT_NAME, regiment.name);
    screens_show_picture(REGIMENT_BADGE, regiment.badge);
}

void update_done()
{
    set_region_flags_by_name(DONE_BUTTON, REGION_DISABLED, !(state.name_valid && state.file_valid));
}

void set_box(std::string_view name, const std::string& text)
{
    if (sEditbox* box = editbox_get(find_region_handle(name)))
        editbox_set_text(*box, text.c_str());
}

bool new_team_enter(sScreen& screen)
{
    const bool entered = screen_enter(screen);
    if (!std::exchange(state.regiments_read, true))
        read_regiments();
    show_regiment();
    state.name_valid = team_display_name_is_valid(new_team_name);
    state.file_valid = team_base_name_is_valid(new_team_file);
    update_done();
    set_box(NAME_BOX, new_team_name);
    set_box(FILE_BOX, new_team_file);
    team_screens_grey_navigation();
    return entered;
}

std::string box_text(Handle region)
{
    const sRegion* box = obj_get<sRegion>(region);
    return box && box->text ? box->text : "";
}

void take_name(Handle region)
{
    new_team_name = box_text(region);
    state.name_valid = team_display_name_is_valid(new_team_name);
    if (team_screens_same_text(new_team_name, TEAM_DEFAULT)) {
        new_team_name.clear();
        set_box(NAME_BOX, {});
    }
}

// The typed base name: a name that cannot be a team file's, or the default team's, is refused and emptied.
void take_file(Handle region)
{
    new_team_file = box_text(region);
    state.file_valid = team_base_name_is_valid(new_team_file);
    if (!state.file_valid) {
        new_team_file.clear();
        set_box(FILE_BOX, {});
    }
}

void step_regiment(bool next)
{
    state.regiment_index = (state.regiment_index + (next ? 1 : REGIMENT_COUNT - 1)) % REGIMENT_COUNT;
    show_regiment();
}

void new_team_inform(sScreen&, Handle region, GuiNotice notice)
{
    if (notice == GuiNotice::EditEnded && screens_region_is(region, NAME_BOX))
        take_name(region);
    else if (notice == GuiNotice::EditEnded && screens_region_is(region, FILE_BOX))
        take_file(region);
    else if (notice == GuiNotice::ButtonPressed && screens_region_is(region, NEXT_REGIMENT))
        step_regiment(true);
    else if (notice == GuiNotice::ButtonPressed && screens_region_is(region, PREVIOUS_REGIMENT))
        step_regiment(false);
    else if (notice == GuiNotice::ButtonPressed && screens_region_is(region, ABORT_BUTTON)) {
        new_team_name.clear();
        new_team_file.clear();
        handle_send(gui_controller, CB_SHOW_LAST_SCREEN, 0);
        return;
    }
    update_done();
}

}  // namespace

void new_team_tidy()
{
    state = {};
    new_team_name.clear();
    new_team_file.clear();
    new_team_regiment.clear();
    new_team_badge.clear();
    team_screens = {};
    team_screens_return_to_new_campaign = true;
}

bool new_team_register()
{
    return screen_register()
           && form_define<sScreen>(
               form_Screen_New_Team, "Screen_New_Team", form_Screen,
               {method<new_team_enter>(MSG_SCREEN_ENTER), method<new_team_inform>(CB_INFORM_SCREEN)});
}
