// The readers of the blocks of a mission file that the front end shows. Each is called inside its block.
#pragma once

#include "Shared/Token/TokenFile.h"
#include "Source/Mission/GuiWorld.h"

// The record, or none when the block does not hold what it must.
std::unique_ptr<sGuiHeliGroup> mission_read_heligroup(sTokenFile& file);
void mission_read_waypoint(sGuiHeliGroup& group, sTokenFile& file);
std::unique_ptr<sGuiSargeWaypoint> mission_read_sarge_waypoint(sTokenFile& file);
std::unique_ptr<sGuiSargeGroup> mission_read_sarge_group(sTokenFile& file);
std::unique_ptr<sGuiRallyPoint> mission_read_rally_point(sTokenFile& file);

// A name of at most that many characters.
bool mission_read_name(sTokenFile& file, std::string& name, size_t most = GUI_MISSION_NAME_LENGTH - 1);
