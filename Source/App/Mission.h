// Starting and ending a mission: a world file and a mission file, over an area's terrain and an environment.
#pragma once

#include <string_view>

#include "SDK/GEN/Objects/ObjectTable.h"
#include "Source/Core/Settings.h"

// The files are named within the data folder, and the mission's may be empty. Objects are numbered from `first_handle`
// or from beyond the highest handle in use, so machines that agree on it get the same handles.
// A failure is reported, and leaves nothing behind.
bool game_start_mission(std::string_view world_file, std::string_view mission_file, Area area, Handle first_handle = 1);

// The same files again, or those that the settings name by now, over the same terrain. A failure ends the mission.
bool game_restart_mission();

// Does nothing without a mission.
void game_tidy_mission();
