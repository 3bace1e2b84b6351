// What the set-up and the tidy-up of a mission share.
#pragma once

#include "Source/World/WorldDb.h"

struct sMissionRecord {
    bool started;
    bool flown;             // its set-up was completed, so it has a result
    Handle permanent_mark;  // what lies above it is the mission's
    sWorldDb* reference_db;
};
inline sMissionRecord mission_record{};

// Undoes what a restart does again. Every step must bear being run when the set-up did not reach its counterpart.
void mission_subsystems_tidyup();

// Puts back the folders in which the loaders looked before the mission's area set its own.
void mission_leave_area_folders();
