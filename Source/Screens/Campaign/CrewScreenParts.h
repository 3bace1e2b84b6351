// What the stable's and the crew's screens share: rows of lists, greying and showing regions by name, and the
// campaign's per-frame refresh that each of them runs.
#pragma once

#include <string_view>

#include "Source/Campaign/Crew.h"
#include "Source/Gui/Region.h"

void crew_list_clear(Handle list);
void crew_list_add(Handle list, std::string_view text);
// Lays the rows out, as a list is shown.
void crew_list_init(Handle list);
// The index of the list's selected row, or -1.
i32 crew_list_selected(Handle list);

void crew_set_disabled(std::string_view region, bool disabled);
void crew_set_shown(std::string_view region, bool shown);
