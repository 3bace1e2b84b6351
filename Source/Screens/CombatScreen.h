// The combat mission screen's parts that are worth naming apart: its texts and its settings.
#pragma once

#include <string>

#include "SDK/GEN/Base/TimeUnits.h"
#include "Source/Mission/MissionSet.h"

constexpr float TIME_OF_DAY_STEP = 1800.0f;  // seconds

// "hh:mm" of a time of day in seconds after midnight.
std::string combat_time_text(float time_of_day);
// The GUI string that names a best result level, 0 to 7; another shows the one for missions never flown.
i32 combat_result_string(i32 level);
i32 combat_weather_string(MissionWeather weather);
// The mission whose row is selected in the combat screen's list becomes the selected mission: none without a row.
void combat_mission_sync_selection();
// Settings 0 to 5: weather up and down, time of day up and down, difficulty up and down. Others change nothing.
void combat_change_setting(sMissionSetEntry& entry, i32 setting);
