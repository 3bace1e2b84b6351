// The team screens: choosing the team to fly with, making a new one and picking its 16 crew from the roster. They
// share the new team's texts, the way back and the greying of the main navigation.
#pragma once

#include <string>

#include "Source/Gui/Screen.h"

inline Handle form_Screen_Team_Select = 0;

struct sTeamScreensState {
    bool team_chosen;             // a team was loaded on the team screen
    bool return_to_new_campaign;  // the team screens were reached from the new campaign screen
};

inline sTeamScreensState team_screens{};

// "team\<name>.tea".
std::string team_file_path(std::string_view name);

// The eight main navigation buttons greyed while the team screens were reached from the new campaign screen, and
// then the buttons that the main menu greys.
void team_screens_grey_navigation();
// Greys the training, instant action, campaign and network buttons.
void main_menu_grey_buttons();
// Back: to the new campaign screen once, when it sent the player here; otherwise the screen's parent.
Handle team_screens_last_screen(sScreen& screen, i32 argument);

bool team_select_register();
