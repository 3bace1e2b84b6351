// `Vorlak_Data`, a group's formation focus: a point that trails the group's leader and smooths its path, so that the
// wingmen keep station on it rather than on the leader himself.
#pragma once

#include "Source/Mission/Formations.h"
#include "Source/Mission/GroupMethods.h"

constexpr float FOCUS_TRAIL_BEHIND_PLAYER = 20.0f;  // metres
constexpr float FOCUS_TRAIL_BEHIND_OTHERS = 2.0f;

// Its first fields are those that a `Flier` in formation reads.
struct sFormationFocus : sFollowPoint {
    Handle leader;
    Vec3 trail_point;  // always the trail distance behind the leader
};

// Set_Leader_Id takes the leader's handle here. False, with nothing changed, for a leader that does not exist.

// In the world database, when there is one, following nobody yet. 0 when it cannot be made.
Handle formation_focus_create();

inline Handle form_Vorlak_Data = 0;
bool vorlak_data_register();
