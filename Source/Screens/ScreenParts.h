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
