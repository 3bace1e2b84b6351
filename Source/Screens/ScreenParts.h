// Small helpers that the screens share.
#pragma once

#include <string>
#include <string_view>

#include "Source/Gui/GuiMethods.h"
#include "Source/Gui/Region.h"

// Asks the GUI controller to end the front end for the flight, the network session or a movie.
void screens_request(GuiRequest request);

// Sets the text of the named region; a missing region is passed over.
void screens_set_text(std::string_view region, std::string_view text);

// A GUI string by its number; empty when there is none.
std::string_view screens_string(i32 number);

// The region's name is exactly this, and it is a region.
bool screens_region_is(Handle region, std::string_view name);

// A new last item of the list with the text; the caller lays the list out.
Handle screens_add_item(Handle list, std::string_view text);
// The same for the list of that name.
Handle screens_add_row(std::string_view list, std::string_view text);
// The same, its text cut to what fits on one line of the row, so that it never runs into the column beside it.
Handle screens_add_fitted_row(std::string_view list, std::string_view text);
// Shows or hides the region and, for a button with a face of its own, the face.
void screens_show(std::string_view region, bool shown);
// Gives the pop-up its text and opens it.
void screens_popup(std::string_view popup, std::string_view text);
// The region's picture: a file of the GUI's "regions" folder; none for an empty name.
void screens_show_picture(std::string_view region, std::string_view file);
// The same for a path from the game's folder, with either slash, such as a crew member's portrait.
void screens_show_picture_at(std::string_view region, std::string_view path);
