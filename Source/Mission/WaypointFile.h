// A waypoint's values as files hold them: the one reader and the one writer that the world's waypoints and the front
// end's view of a mission share (docs/formats/groups.md). Private to this folder.
#pragma once

#include "Shared/Editor/WaypointValues.h"
#include "Shared/Token/TokenFile.h"

// Files give speeds in km/h. They have always been read with this factor, a little under MS_PER_KMH (by 3 m/s in a
// million): a file's 360 km/h is a speed just under 100 m/s, which is what the missions were made for. They are written
// back by the same factor, so that a mission saved again keeps its speeds rather than losing three in a million each
// time.
constexpr float WAYPOINT_KMH_TO_MS = 0.277777f;

// Reads an item of a waypoint's block, whose id the caller has read, into the values; answers false for an item that
// is none of them (the orders, and what is skipped). A value that cannot be read is reported and left as it was.
bool waypoint_values_read(sTokenFile& file, TokenId id, sWaypointValues& values);

// After the block: no faster than its height level allows.
void waypoint_values_cap_speed(sWaypointValues& values);

// The place, the values that differ from `previous` (all for the first) and the flags. A value outside its range is
// reported and fails.
bool waypoint_values_write(sTokenFile& file, const sWaypointValues& values, const sWaypointValues* previous);
