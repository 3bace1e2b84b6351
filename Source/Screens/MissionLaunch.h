// Hands a mission of a set to the flight: what the game's start-up settings take from the entry.
#pragma once

#include "Source/Core/Settings.h"
#include "Source/Mission/MissionSet.h"

enum class LaunchLight { Kept, FromEntry };

// Area 1 Bel or 2 Taj; false for another, and nothing is set. Instant action keeps the light that the game has.
bool mission_launch(const sMissionSetEntry& entry, i32 area, LaunchLight light);
