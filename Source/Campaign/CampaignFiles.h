// What the campaign's own files and slots share inside the campaign code.
#pragma once

#include <string_view>
#include <vector>

#include "Source/Campaign/CampGroups.h"

// "counters.lst": counters, objectives' results and groups' state. The check reads without changing anything.
bool camp_counters_read(std::string_view dir);
bool camp_counters_check(std::string_view dir);
bool camp_counters_write(std::string_view dir);
void camp_counters_free();

// An objective symbol's result, which the campaign keeps.
void camp_objective_set(std::string_view name, i32 value);
void camp_objectives_free();

// A folder of campaign files. A new campaign's initial folder need not hold the files that a save adds.
bool camp_read_dir(std::string_view dir, bool whole_slot);
