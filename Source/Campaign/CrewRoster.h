// "team\crew.crw": the crew members a new team may take on. The game only reads it.
#pragma once

#include <vector>

#include "Source/Campaign/Crew.h"

constexpr std::string_view CREW_ROSTER_FILE = "team\\crew.crw";
constexpr u32 CREW_ROSTER_MOST = 1000;

// In file order. A roster that cannot be read whole gives none.
std::vector<sCrewRecord> crew_file_read_all();
// Those that are neither killed in the campaign nor already in the loaded team.
std::vector<sCrewRecord> crew_file_read_available();
