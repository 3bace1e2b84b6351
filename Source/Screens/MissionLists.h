// The GUI world-object lists of a mission that a screen looks at, with the flight roster that they give.
#pragma once

#include "Source/Mission/MissionSet.h"

// Reads the mission's objects and helicopters, and builds the roster of its flights.
void mission_lists_load(const sMissionSetEntry& entry);
// Forgets a mission that was looked at earlier.
void mission_lists_free();
