// The front end's screens that have code of their own: the main menu, instant action, the single combat missions,
// the debriefing and the two pages of options. Each is a form derived from `Screen`.
#pragma once

#include "Source/Gui/Screen.h"

inline Handle form_Screen_Main_Menu = 0;
inline Handle form_Screen_Instant_Action = 0;
inline Handle form_Screen_Combat_Missions = 0;
inline Handle form_Screen_Debrief = 0;
inline Handle form_Screen_Options_Display = 0;
inline Handle form_Screen_Options_Flight = 0;

bool main_menu_register();
// Greys the main menu's training, instant action, campaign and network buttons while the team and flight screens
// are open; the menu offers them again when it is entered.
void main_menu_grey_buttons();
bool instant_action_register();
bool combat_screen_register();
bool debrief_register();
bool options_display_register();
bool options_flight_register();

// At the end of the program: what the screens kept beside their forms.
void instant_action_tidy();
void combat_screen_tidy();
