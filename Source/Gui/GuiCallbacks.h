// The names of the callbacks that descriptions give for mouse events, and the text callbacks that fill a region's
// text from the game's state.
#pragma once

#include <string_view>

#include "SDK/GEN/Objects/Method.h"

constexpr size_t TEXT_CALLBACK_LENGTH = 32;  // what a text callback may write

// 0 for a name that is not in the table: such an event sends nothing.
MethodId gui_callback_number(std::string_view name);

// Replaces the owned text with what the callback of that name wrote, and answers whether it wrote any. An unknown name
// is a fault in the content, and ends the program.
bool find_text_callback(char*& text, std::string_view name);

// "AvailableTeams": a text when there is no team file to choose from.
bool text_available_teams(char (&buffer)[TEXT_CALLBACK_LENGTH + 1]);
