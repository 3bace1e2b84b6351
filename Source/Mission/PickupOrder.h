// `Pickup_Order`, which also holds the squads that a group carries from the start of a mission.
#pragma once

#include "SDK/GEN/Objects/ObjectTable.h"

struct sTokenFile;

// Writes the order's names as the group's squads in transit.
bool pickup_save_transit(Handle order, sTokenFile& file);
