// The combat record that a campaign keeps from mission to mission, and its file "campsco.dat"
// (docs/formats/score-files.md).
#pragma once

#include <string_view>

#include "Platform/Types.h"

struct sCombatRecord {
    i32 missions_flown;
    i32 rating_total;
    i32 last_rating;       // the level of the last mission, 0 to 4
    i32 last_mission;      // the name code of the campaign's last mission
    i32 priority_mission;  // the name code of the mission that the campaign offered first
};
inline sCombatRecord combat_record;

// After the mission's rating is known.
void combat_record_add_mission();

// Failures are reported. A failed read leaves the record as it was.
bool campsco_read(std::string_view file_name, std::string_view directory);
bool campsco_write(std::string_view file_name, std::string_view directory);
