// The objects of the GUI's description files, written from their statements: regions and every widget form, screens,
// pop-ups, cursors, bitmaps and groups. A region's nested regions follow it in the same file, as its children; a
// screen's and a pop-up's go into their widget file.
#pragma once

#include <map>
#include <set>
#include <string>

#include "UTILS/Forge/Screens/GuiNames.h"
#include "UTILS/Forge/Screens/GuiResources.h"
#include "UTILS/Forge/Screens/GuiStrings.h"
#include "UTILS/Forge/Screens/GuiText.h"

struct sGuiContext {
    GuiNames names;
    GuiStrings strings;
    sGuiFonts fonts;
    std::string cursor;                               // every region's, unless it names its own
    std::set<std::string, std::less<>> templates;     // a list's template serves no other list
    std::map<std::string, const sStatement*> owners;  // a widget file's screen or pop-up
};

struct sGuiArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// Writes a region or widget statement and its nested regions. `parent` is "nil" for none.
void gui_write_region(GuiText& text, const sStatement& region, sGuiContext& context, const std::string& parent);

// Writes the nested regions of a screen or pop-up, whose widget file this is.
void gui_write_children(GuiText& text, const sStatement& owner, sGuiContext& context);

// The objects that start-up loads, each into its own file.
void gui_write_bitmap(GuiText& text, const sStatement& bitmap, sGuiContext& context);
void gui_write_cursor(GuiText& text, const sStatement& cursor, sGuiContext& context);
void gui_write_popup(GuiText& text, const sStatement& popup, sGuiContext& context);
void gui_write_screen(GuiText& text, const sStatement& screen, sGuiContext& context);

// The widget file that a screen or pop-up names, with ".dat".
std::string gui_widget_file(const sStatement& owner);
