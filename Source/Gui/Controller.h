// The GUI controller, the one object that runs the front end: the GUI's database, the current screen, the hit test,
// mouse events into callbacks, keys, the navigation bar, and the frame's drawing.
#pragma once

#include "Source/Gui/Region.h"
#include "Source/World/WorldDb.h"

constexpr std::string_view GUI_CONTROLLER_NAME = "gui_controller";
constexpr std::string_view MAIN_MENU_SCREEN = "mainmenu";
constexpr std::string_view QUIT_POPUP = "quitpopup";
constexpr std::string_view OPTIONS_SCREEN = "options";
constexpr std::string_view OPTIONS2_SCREEN = "options2";
constexpr std::string_view FLIGHT_MAP_SCREEN = "flightmapscreen";

constexpr float GUI_FRAME_TIME = 0.01f;  // seconds of game time; frames in between only add up their time

struct sGuiController : sBase {
    FixedText<GUI_NAME_LENGTH> name;
    Handle current_screen;      // 0 while the quit question stands over a flight
    sList<Handle>* navigation;  // the widgets over every screen, the newest first
    bool navigation_enabled;
    Handle hover;           // the region under the pointer
    Handle previous_hover;  // before the last hit test
    Handle input_root;      // what the hit test searches: a screen, or a pop-up or box that holds the input
    Handle saved_input_root;
    GuiRequest request;
};

inline Handle form_Gui_Controller = 0;
bool gui_controller_register();
// At the end of the program: the form, the start-up picture, and what the GUI loaded for the screens.
void gui_controller_tidy();

// The controller, and the database of every screen, widget, bitmap and cursor. Both live from the first `gui_init`
// to the end of the program.
inline Handle gui_controller = 0;
inline sWorldDb* gui_db = nullptr;

// The first call loads every GUI file; later ones only set the pointer up. False names the file that failed.
bool gui_init();
sGuiController* gui_get_controller();

sRegion* gui_get_hover_region();

// While a switch of screens gives the new hover region its focus event, regions play no sound.
bool gui_sounds_suppressed();

// Set while a network game is being started from a front-end screen and its loading picture is on the display: the
// GUI takes no clicks and draws nothing over the picture.
inline bool gui_network_launch = false;

// Stretches the screen's loading picture, or else "Startup.ace", over the display while something long loads.
void gui_show_loading_picture(Handle screen);

// Whether the content holds a main menu, so that the game can open on the front end.
bool gui_has_main_menu();
