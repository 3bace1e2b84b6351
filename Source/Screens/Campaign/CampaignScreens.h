// The campaign's screens around the hub: the hub itself, where the campaign's time passes and its missions are
// offered; the new campaign; the two load screens and the save and load screen; the newspaper; and the end. Each is a
// form derived from `Screen`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Source/Gui/Screen.h"

inline Handle form_Screen_Greenroom = 0;
inline Handle form_Screen_New_Campaign = 0;
inline Handle form_Screen_Campaign_End = 0;
inline Handle form_Screen_Load_Game = 0;
inline Handle form_Screen_Campaign_Load = 0;
inline Handle form_Screen_Campaign_Save_Load = 0;
inline Handle form_Screen_Newspaper = 0;

bool greenroom_register();
void greenroom_tidy();
bool new_campaign_register();
bool campaign_end_register();
bool load_game_register();
bool campaign_load_register();
bool campaign_save_load_register();
void campaign_save_load_tidy();
bool newspaper_register();
void newspaper_tidy();

// What a helicopter away from the base is, in the GUI strings.
constexpr i32 HELI_RECOVERING_STRING = 288, HELI_LOST_STRING = 287;

// The screens' names in the description files.
constexpr std::string_view HUB_SCREEN = "campaign";
constexpr std::string_view NEW_CAMPAIGN_SCREEN = "newcamp";
constexpr std::string_view SAVE_LOAD_SCREEN = "campsvld";
constexpr std::string_view CAMPAIGN_END_SCREEN = "campend";
constexpr std::string_view CAMPAIGN_OVER_NOTICE = "campoverok";
constexpr std::string_view COURT_MARTIAL_DIALOG = "courtsmartialdlg";
constexpr std::string_view FLY_CAMPAIGN_BUTTON = "flycampicon";
constexpr std::string_view CAMPAIGN_DEBRIEF_SCREEN = "cdebrief";
constexpr std::string_view MAIN_MENU_SCREEN_NAME = "mainmenu";

// The front end's notice that closes by itself, and what it says when a campaign's files refuse it: the reason is
// reported as every other problem is, and the screen stays where it was.
constexpr std::string_view CAMPAIGN_NOTICE = "timoutdlg";
constexpr i32 CAMPAIGN_UNREADABLE_SAVE_STRING = 395, CAMPAIGN_CANNOT_START_STRING = 398;

// Once a GUI frame while a campaign screen is up: the clock runs, missions are offered, warned of and lapse, the
// court martial and the campaign's end are raised, and the crews tire and rest.
void campaign_hub_refresh();
// The hub's one-line message; the clock waits while it shows.
void campaign_show_popup(std::string_view text);
// The offered mission to the flight; false when none is offered or the area is neither Bel nor Taj.
bool campaign_fly_mission();
// The MSG_UPDATE of the campaign screens: the hub's refresh, then the screen's own.
void campaign_shared_update(sScreen& screen);

// The team that the front end falls back on when a campaign ends.
void campaign_read_default_team();
// The debriefing after a campaign flight has come up.
void campaign_debriefing_reached();
// The debriefing's campaign lists, on its entry.
void campaign_debrief_fill();
// The save and load screen is the way out of the campaign: its back button leads to the main menu.
void campaign_save_load_quitting();
// Whether it is, so that the campaign ends as the screen is left.
bool campaign_save_load_is_quitting();
// What the campaign's state and the repairs ask of its screens: greying, the news, the end. Once at start-up.
bool campaign_screens_connect();

// The news that waits for the newspaper: empty for none.
void set_news_text(std::string_view text);
const std::string& news_text();
bool read_news_text(std::string_view file, std::string_view dir);
bool write_news_text(std::string_view file, std::string_view dir);
// Where the newspaper's needle rests for the campaign's average rating: 112 the best, 312 the worst.
i32 newspaper_barometer_target();

// The slot model of the load and save screens: "[B] name" or "[T] name", and its clock.
struct sSlotSummary {
    std::string name, time;
};
std::vector<sSlotSummary> campaign_slot_summaries();
