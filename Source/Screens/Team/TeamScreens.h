// The team screens: choosing the team to fly with, making a new one and picking its 16 crew from the roster. They
// share the new team's texts, the way back and the greying of the main navigation.
#pragma once

#include <string>

#include "Source/Gui/Screen.h"
#include "Source/Screens/Screens.h"

inline Handle form_Screen_Team_Select = 0;
inline Handle form_Screen_New_Team = 0;
inline Handle form_Screen_Team_Crew = 0;
inline Handle form_Screen_Groups = 0;
inline Handle form_Screen_Team_Flights = 0;
inline Handle form_Screen_Weapons_Loadout = 0;
inline Handle form_Screen_Supplies = 0;
inline Handle form_Screen_Plain_A = 0;
inline Handle form_Screen_Crew_Person = 0;

struct sTeamScreensState {
    bool team_chosen;  // a team was loaded on the team screen
};

inline sTeamScreensState team_screens{};

// True: the team screens go back the ordinary way, with the main navigation. False: they were reached from the new
// campaign screen to choose a team, so the navigation is greyed and the way back leads there, once, which sets it
// true again. True at start; the new campaign screen clears it.
inline bool team_screens_return_to_new_campaign = true;

// What the new team screen chose, for the team crew screen to write.
inline std::string new_team_name;      // shown
inline std::string new_team_file;      // the file's base name: the team is written to team_file_path(new_team_file)
inline std::string new_team_regiment;  // kept as the team's division
inline std::string new_team_badge;     // a picture of the GUI's regions folder

// A file's base name holds 1 to 19 characters, no dot, no folder separator, no blank at either end, and is not the
// default team's, which no new team may overwrite.
bool team_base_name_is_valid(std::string_view name);
// Not empty and not the default team's name.
bool team_display_name_is_valid(std::string_view name);

std::string team_screens_upper(std::string_view text);
bool team_screens_same_text(std::string_view a, std::string_view b);
// What an empty seat of a flight shows: "NONE", or "NONE AWAKE" while only sleepers of the campaign could fill it.
std::string team_screens_empty_seat();

// "team\<name>.tea".
std::string team_file_path(std::string_view name);

// The eight main navigation buttons greyed while the team screens were reached from the new campaign screen, and
// then the buttons that the main menu greys.
void team_screens_grey_navigation();
// The MSG_UPDATE of the screens that serve both front ends: in a campaign the hub's refresh first.
void campaign_screen_update(sScreen& screen);
// In a campaign, the hub's buttons brought up to date.
void team_screens_update_hub();

// Back: to the new campaign screen once, when it sent the player here; otherwise the screen's parent.
Handle team_screens_last_screen(sScreen& screen, i32 argument);

bool team_select_register();
bool new_team_register();
void new_team_tidy();
bool team_crew_register();
bool groups_register();
bool team_flights_register();
// The team screen's list of team files, parallel to its rows, takes a file that the team crew screen wrote.
void team_file_list_add(std::string_view name);
// The repairs tell the flight screen that a helicopter is back in service.
void flightscreen_set_changed();
bool loadout_screen_register();
bool supplies_register();
bool plain_a_register();
bool crew_person_register();
