// The fixed vocabulary of the GUI's description files: the names that the game's tables hold, which a screen source
// may use and nothing else.
#pragma once

#include <array>
#include <string_view>

inline constexpr int GUI_STRING_SLOTS = 438;
inline constexpr int GUI_STRING_LENGTH = 512;
inline constexpr int GUI_FONT_ENTRIES = 20;
inline constexpr int GUI_ICON_SETS = 11;
inline constexpr int GUI_AMBIENT_GROUPS = 9;
inline constexpr int GUI_NAME_LENGTH = 25;    // region and object names
inline constexpr int GUI_LINK_LENGTH = 24;    // names that a screen, list or button keeps for later
inline constexpr int GUI_PICTURE_LENGTH = 8;  // a picture's file name, without ".ace"
inline constexpr int GUI_SOUND_FILE_LENGTH = 16;
inline constexpr int GUI_WIDGET_FILE_LENGTH = 15;
inline constexpr int GUI_FOLDER_LENGTH = 32;
inline constexpr int GUI_WIDTH = 640, GUI_HEIGHT = 480;

// The object that stands in the name table before any file loads.
inline constexpr std::string_view GUI_CONTROLLER_NAME = "gui_controller";

inline constexpr std::array<std::string_view, 23> GUI_CALLBACKS = {
    "CB_ON_OK",          "CB_ON_ABORT",      "CB_SCREEN_SHOW",     "CB_SHOW_LAST_SCREEN", "CB_SHOW_OLD_SCREEN",
    "CB_POPUP_SHOW",     "CB_POPUP_EXIT",    "CB_LIST_DN",         "CB_LIST_UP",          "CB_LIST_SCROLL_DN",
    "CB_LIST_SCROLL_UP", "CB_FLY_MISSION",   "CB_REPLAY",          "CB_SLOW_TIME",        "CB_FAST_TIME",
    "CB_QUIT_GAME",      "CB_SELECT_AREA",   "CB_INFORM_SCREEN",   "CB_SETTING_CHANGE",   "CB_LOAD_CAMPAIGN",
    "CB_SAVE_CAMPAIGN",  "CB_QUIT_CAMPAIGN", "CB_SCREEN_SPECIFIC",
};

// In the order that "gui_snds.dat" must give them; 0 is no sound and has no file.
inline constexpr std::array<std::string_view, 26> GUI_SOUNDS = {
    "NO_SOUND", "CLICK1",        "SCREEN_CHANGE", "SCROLL_BTN_PRESS", "TIME_SLOW",   "TIME_FAST", "ICON_FOCUS",
    "FACTORY1", "FACTORY2",      "MAINTENANCE",   "WARNING",          "FUZZ1",       "RADIO1",    "ERROR",
    "WEAPONS1", "WEAPONS2",      "COMROOM1",      "POWERSTATION",     "ELEC_WARMUP", "CONNECT1",  "OFFICE1",
    "PULSE1",   "MORNING_ATMOS", "DAY_ATMOS",     "EVENING_ATMOS",    "NIGHT_ATMOS",
};

inline constexpr std::array<std::string_view, 8> GUI_COLOUR_NAMES = {
    "WHITE", "WHITE_ALPHA", "RED", "RED_ALPHA", "GREEN", "GREEN_ALPHA", "BLUE", "BLUE_ALPHA",
};

inline constexpr std::array<std::string_view, 4> GUI_TEXT_POSITIONS = {"NO_POSITIONING", "CENTRE", "LCENTRE",
                                                                       "RCENTRE"};

// A region's mouse events as the sources name them, with the keyword of each.
struct sGuiEvent {
    std::string_view name;
    std::string_view keyword;
};
inline constexpr std::array<sGuiEvent, 9> GUI_EVENTS = {{
    {"LUp", "KR_Mouse_LUp"},
    {"LDn", "KR_Mouse_LDn"},
    {"LDblClick", "KR_Mouse_LDblClick"},
    {"LHeld", "KR_Mouse_LHeld"},
    {"RUp", "KR_Mouse_RUp"},
    {"RDn", "KR_Mouse_RDn"},
    {"RDblClick", "KR_Mouse_RDblClick"},
    {"RHeld", "KR_Mouse_RHeld"},
    {"Focus", "KR_Mouse_Focus"},
}};

// Whether a name is one of a table's.
template <size_t N>
constexpr bool gui_table_has(const std::array<std::string_view, N>& table, std::string_view name)
{
    for (const std::string_view entry : table) {
        if (entry == name)
            return true;
    }
    return false;
}
