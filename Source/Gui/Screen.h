// `Screen`: one page of the front end. Its own widgets stand in a widget file of its own, loaded at its first entry;
// its links to other screens are names until `screen_resolve_links` turns them into handles.
#pragma once

#include "Source/Gui/Region.h"

constexpr i32 NO_AMBIENT_GROUP = -1;

struct sScreen : sRegion {
    char* widget_file;             // owned, with ".dat"; null for none
    sList<char*>* inactive_icons;  // owned names of navigation icons greyed while the screen is current
    sList<char*>* lit_icons;       // and of those lit
    i32 icon_set;                  // 0 to 10
    bool widgets_loaded;
    bool first_entry_done;    // for the screens that derive from this one; others may clear it to reset them
    i32 ambient_group;        // or NO_AMBIENT_GROUP
    Handle start_screen;      // current instead of this one when the front end is entered again
    Handle loading_picture;   // a Bitmap shown while a mission loads from here
    Handle parent_screen;     // where going back leads
    char* start_screen_name;  // owned, until the links are resolved
    char* loading_picture_name;
    char* parent_screen_name;
};

inline Handle form_Screen = 0;
bool screen_register();

// For the screens that derive from it: they run these first (enter) or last (destroy).
bool screen_enter(sScreen& screen);
bool screen_leave(sScreen& screen);
void screen_destroy_own(sScreen& screen);

// Once, after the screens' files have loaded, for every screen of the GUI's database.
void screen_resolve_links();

// Shows the screen of that name, if there is one.
void screen_show_by_name(std::string_view name);
