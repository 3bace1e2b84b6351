// Mission sets: the lists of missions that a screen offers, one token file each in the GUI folder
// (docs/formats/mission-sets.md). The combat sets also keep which missions are done.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Types.h"

constexpr size_t MISSION_SET_MOST = 100;  // entries that a set holds; more are cut off
constexpr size_t MISSION_DISPLAY_LENGTH = 31;
constexpr size_t MISSION_FILE_LENGTH = 15;
constexpr char MISSION_SET_FILE_TYPE = 1, MISSION_SET_FILE_VERSION = 1;

// Instant action's lists of Bel and Taj, without done flags. The combat sets are COMBAT_SET_FILES.
constexpr std::array<std::string_view, 2> INSTANT_SET_FILES = {"iab_miss.dat", "iat_miss.dat"};

enum class MissionWeather : i32 { Clear, Rain, Snow };
enum class MissionDifficulty : i32 { Easy, Medium, Hard };

struct sMissionSetEntry {
    std::string display_name;
    MissionWeather weather;
    MissionDifficulty difficulty;
    i32 best_level;            // the best result flown so far, 0 never
    float time_of_day;         // seconds since midnight
    float ambient;             // light level
    std::string world_file;    // ".w" appended
    std::string mission_file;  // ".mis" appended
    std::string terrain;       // the area's name
    i32 area;
    bool done;  // flown with success, so offered
};

using MissionSet = std::vector<std::unique_ptr<sMissionSetEntry>>;

std::string_view mission_weather_name(MissionWeather weather);
std::string_view mission_difficulty_name(MissionDifficulty difficulty);

// "gui\<name>". Without done flags in the file every entry is done. A file that cannot be opened gives none.
MissionSet mission_set_read(std::string_view name, bool with_done);
// Replaces the file only when it was written whole.
bool mission_set_write(std::string_view name, const MissionSet& entries, bool with_done);
