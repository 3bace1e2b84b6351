// The training screen: the lessons of "trn_miss.dat" in the GUI folder, each open once the one before is done, the
// briefing of the chosen one, and its flight.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Source/Gui/Screen.h"

constexpr size_t TRAINING_MOST = 9;  // lessons that the list holds; more are reported and left out
constexpr std::string_view TRAINING_FILE = "trn_miss.dat";

struct sTrainingMission {
    std::string title;  // in the list
    float time_of_day;  // seconds since midnight
    float ambient;
    std::string environment_file;  // ".w" appended
    std::string mission_file;      // ".mis" appended
    std::string terrain_area;
    i32 area;  // 1 Bel, 2 Taj, 3 Sib
};

std::vector<sTrainingMission> training_missions_read();

inline Handle form_Screen_Training = 0;
bool training_screen_register();
void training_screen_tidy();
